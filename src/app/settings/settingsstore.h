// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"
#include "app/settings/settingsfolder.h"
#include "base/localizedtexts.h"

#include <QList>
#include <QString>
#include <optional>

namespace kalventor::app {

/// Something about the settings file the user is told once the window shows.
struct SettingsNotice {
    enum class Kind {
        Unreadable,        ///< a settings file is there but could not be read
        FromProgramFolder, ///< a read-only install's file was taken; the user's folder keeps them
        NotSavedLastTime   ///< the last run ended by a signal could not save its settings
    };
    Kind kind;
    QString path;    ///< the file the notice is about
    QString reason;  ///< why it could not be read (Unreadable), or be saved ("path: reason")
    QString savedIn; ///< the file the quit writes; empty when nothing is saved

    /// The warning the user reads, in the language of `texts`.
    [[nodiscard]] QString text(const base::LocalizedTexts& texts) const;
};

/// The settings of one run: which file they come from, which file the quit writes, and
/// what the user must be told about either.
///
/// Only a missing file means a first start. A file that is there but cannot be read is
/// reported and never written over, so the settings it holds survive until it is readable
/// again. Where the program folder is read-only, the settings live in the user's folder;
/// until that has a file of its own, the program folder's file (a preconfigured install)
/// is the starting point.
///
///     SettingsStore store(settingsFolders());
///     Settings settings = store.load();
///     for (const SettingsNotice& notice : store.notices()) { /* warn(notice.text(texts)) */ }
///     ...
///     if (const auto failure = store.save(settings)) { /* warn(text + "\n" + *failure) */ }
class SettingsStore {
public:
    explicit SettingsStore(SettingsFolders folders);

    /// Reads this run's settings; call it once, at start.
    [[nodiscard]] Settings load();
    [[nodiscard]] const QList<SettingsNotice>& notices() const { return m_notices; }
    /// The folder whose `kalventor.ini` the quit writes; empty when this run saves nothing.
    [[nodiscard]] const QString& saveFolder() const { return m_saveFolder; }

    /// Writes the settings where load() decided, creating the user's folder when needed.
    /// Nothing when they were written or are to be saved nowhere, else the failed file's
    /// path and the system's reason, "path: reason".
    [[nodiscard]] std::optional<QString> save(const Settings& settings) const;
    /// Leaves `failure` ("path: reason" of a save) for the next start to show, when the run
    /// ends with nobody to read a warning.
    void noteUnsaved(const QString& failure) const;

private:
    [[nodiscard]] Settings loadFromProgramFolder();
    [[nodiscard]] Settings loadFromUserFolder();
    [[nodiscard]] QString notePath() const;
    void takeNote();
    void noteUnreadable(const QString& path, const QString& reason, const QString& savedIn);

    SettingsFolders m_folders;
    QString m_saveFolder;
    QList<SettingsNotice> m_notices;
};

} // namespace kalventor::app
