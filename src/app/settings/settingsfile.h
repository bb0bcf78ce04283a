// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"

#include <QString>
#include <functional>

namespace kalventor::app {

/// `kalventor.ini` in one folder: read once at start, written once at quit.
///
/// A write never puts the previous file at risk: the new content goes completely to
/// `kalventor.~in` beside it, is flushed to the disk, and only then renamed over
/// `kalventor.ini` in one step, so a crash or a failure at any point leaves either the old
/// or the new file in place, never none. Like the old one, the new file is read-only.
///
///     SettingsFile file(settingsFolder());
///     Settings settings = file.read();
///     ...
///     if (!file.write(settings)) { /* warn "Can't create kalventor.ini !" */ }
class SettingsFile {
public:
    static constexpr const char* fileName = "kalventor.ini";
    static constexpr const char* newFileName = "kalventor.~in";

    enum class WriteStep { Create, Write, Sync, BeforeReplace, Replace };

    struct WriteResult {
        bool ok = true;
        WriteStep failedStep = WriteStep::Create;
        int errorNumber = 0; ///< errno of the failed call; 0 when no call failed
        [[nodiscard]] QString errorText() const;
        explicit operator bool() const { return ok; }
    };

    /// Runs on the caller's thread once the new file is complete and on the disk, just
    /// before it replaces the old one. Returning false abandons the write as failed.
    using BeforeReplace = std::function<bool()>;

    explicit SettingsFile(QString folder);

    [[nodiscard]] QString path() const;
    [[nodiscard]] QString newFilePath() const;

    /// The settings of the file, the defaults where it says nothing, all of them when it is
    /// missing or unreadable. A vocabulary file that no longer exists is forgotten.
    [[nodiscard]] Settings read() const;
    /// Replaces the file with `settings`; on failure the previous file is left as it was.
    [[nodiscard]] WriteResult write(const Settings& settings) const;

    void setBeforeReplace(BeforeReplace hook);

private:
    [[nodiscard]] WriteResult writeNewFile(const QByteArray& bytes) const;

    QString m_folder;
    BeforeReplace m_beforeReplace;
};

} // namespace kalventor::app
