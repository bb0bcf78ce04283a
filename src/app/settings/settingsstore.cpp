// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsstore.h"

#include "app/settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <utility>

namespace kalventor::app {

using ReadOutcome = SettingsFile::ReadOutcome;

// Each kind that is neither NotSavedLastTime nor FromProgramFolder falls through to the
// unreadable-file warning, which is built from three parts: the path, the reason, and what happens
// at the quit.
QString SettingsNotice::text(const base::LocalizedTexts& texts) const {
    if (kind == Kind::NotSavedLastTime) {
        return texts.settingsNotSavedLastTime.arg(reason);
    }
    if (kind == Kind::FromProgramFolder) {
        return texts.settingsFromProgramFolder.arg(path, savedIn);
    }
    // An empty savedIn means this run writes nothing, so the warning says the defaults are not
    // saved; otherwise it names the file they go to.
    const QString outcome = savedIn.isEmpty() ? texts.defaultSettingsNotSaved
                                              : texts.defaultSettingsSavedIn.arg(savedIn);
    return texts.cantReadSettings.arg(path, reason, outcome);
}

SettingsStore::SettingsStore(SettingsFolders folders) : m_folders(std::move(folders)) {}

// The last run's note is read before either file, so its notice is listed ahead of any notice the
// read adds. The program folder is used whenever it is writable; otherwise the user's folder is
// used.
Settings SettingsStore::load() {
    m_notices.clear();
    takeNote();
    return m_folders.programFolderWritable ? loadFromProgramFolder() : loadFromUserFolder();
}

// An empty note folder gives an empty path, and both takeNote and noteUnsaved read that as having
// no note at all.
QString SettingsStore::notePath() const {
    return m_folders.noteFolder.isEmpty()
               ? QString()
               : QDir(m_folders.noteFolder).filePath(QStringLiteral("kalventor.unsaved"));
}

void SettingsStore::takeNote() {
    QFile note(notePath());
    if (note.fileName().isEmpty() || !note.open(QIODevice::ReadOnly)) {
        return;
    }
    // Only the first 4096 bytes are read, and trimming drops the newline that noteUnsaved appends.
    const QString failure = QString::fromUtf8(note.read(4096)).trimmed();
    note.close();
    // The note is removed once it is read, so its notice is shown at one start only.
    note.remove();
    m_notices.append({SettingsNotice::Kind::NotSavedLastTime, {}, failure, {}});
}

void SettingsStore::noteUnsaved(const QString& failure) const {
    if (notePath().isEmpty()) {
        return;
    }
    QDir().mkpath(m_folders.noteFolder);
    QFile note(notePath());
    // Truncating keeps only the latest failure; if the file cannot be opened, the note is silently
    // not left.
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        note.write(failure.toUtf8() + '\n');
    }
}

Settings SettingsStore::loadFromProgramFolder() {
    const SettingsFile file(m_folders.programFolder);
    SettingsFile::ReadResult read = file.read();
    // Clearing the save folder makes save() write nothing, so the unreadable file is never written
    // over.
    if (read.outcome == ReadOutcome::Unreadable) {
        noteUnreadable(file.path(), read.errorText(), {});
        m_saveFolder.clear();
        return {};
    }
    m_saveFolder = m_folders.programFolder;
    return std::move(read.settings);
}

Settings SettingsStore::loadFromUserFolder() {
    const SettingsFile userFile(m_folders.userFolder);
    SettingsFile::ReadResult read = userFile.read();
    if (read.outcome == ReadOutcome::Unreadable) {
        noteUnreadable(userFile.path(), read.errorText(), {});
        m_saveFolder.clear();
        return {};
    }
    m_saveFolder = m_folders.userFolder;
    // The user's own file wins once it exists; with no program folder configured, the user's read
    // result is used even when the file is missing.
    if (read.outcome == ReadOutcome::Read || m_folders.programFolder.isEmpty()) {
        return std::move(read.settings);
    }
    // the user's first start with a read-only install: its file, if any, is the start
    const SettingsFile installed(m_folders.programFolder);
    SettingsFile::ReadResult preset = installed.read();
    // The notice names the user's file as the one the quit writes, because m_saveFolder already
    // points at the user's folder.
    if (preset.outcome == ReadOutcome::Unreadable) {
        noteUnreadable(installed.path(), preset.errorText(), userFile.path());
    } else if (preset.outcome == ReadOutcome::Read) {
        m_notices.append(
            {SettingsNotice::Kind::FromProgramFolder, installed.path(), {}, userFile.path()});
    }
    // When the installed file is missing too, its read result is returned and no notice is added.
    return std::move(preset.settings);
}

void SettingsStore::noteUnreadable(const QString& path, const QString& reason,
                                   const QString& savedIn) {
    m_notices.append({SettingsNotice::Kind::Unreadable, path, reason, savedIn});
}

// An empty save folder gives nothing, just as a successful write does, so a caller that needs to
// tell the two apart checks saveFolder().
std::optional<QString> SettingsStore::save(const Settings& settings) const {
    if (m_saveFolder.isEmpty()) {
        return std::nullopt;
    }
    // the user's folder is made at the first save; a failure shows in the write's reason
    QDir().mkpath(m_saveFolder);
    const SettingsFile::WriteResult result = SettingsFile(m_saveFolder).write(settings);
    if (result) {
        return std::nullopt;
    }
    return result.failureLine();
}

} // namespace kalventor::app
