// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"

#include <QString>
#include <chrono>
#include <functional>
#include <sys/types.h>

namespace kalventor::app {

/// `kalventor.ini` in one folder: read once at start, written once at quit.
///
/// A write never puts the previous file at risk: the new content goes completely to
/// `kalventor.~in` beside it, is flushed to the disk, and only then renamed over
/// `kalventor.ini` in one step, so a crash or a failure at any point leaves either the old
/// or the new file in place, never none. The new file keeps the old one's permissions, and
/// stays writable by its owner. Two programs that write at once take turns.
/// When `kalventor.ini` is a symbolic link, the file it leads to is the one replaced, in
/// its own folder, and the link stays.
///
///     SettingsFile file(folder);
///     const SettingsFile::ReadResult read = file.read();
///     ...
///     if (const auto result = file.write(settings); !result) { /* result.failureLine() */ }
class SettingsFile {
public:
    static constexpr const char* fileName = "kalventor.ini";
    static constexpr const char* newFileName = "kalventor.~in";
    /// Far beyond any file the program writes; a larger file is not taken for settings.
    static constexpr qint64 maxFileBytes = qint64{16} * 1024 * 1024;

    enum class ReadOutcome {
        Read,      ///< the file was read
        Missing,   ///< there is no file: a first start
        Unreadable ///< there is something that cannot be read; it must not be overwritten
    };

    struct ReadResult {
        ReadOutcome outcome = ReadOutcome::Missing;
        Settings settings;   ///< the defaults unless the file was read
        int errorNumber = 0; ///< errno of the failed call when unreadable
        [[nodiscard]] QString errorText() const;
    };

    enum class WriteStep { Create, Write, Sync, BeforeReplace, Replace };

    struct WriteResult {
        bool ok = true;
        WriteStep failedStep = WriteStep::Create;
        int errorNumber = 0; ///< errno of the failed call; 0 when no call failed
        QString path;        ///< the file that was to be written
        [[nodiscard]] QString errorText() const;
        /// "path: reason", the second line of the warning shown when the write failed.
        [[nodiscard]] QString failureLine() const;
        explicit operator bool() const { return ok; }
    };

    /// Runs on the caller's thread once the new file is complete and on the disk, just
    /// before it replaces the old one. Returning false abandons the write as failed.
    using BeforeReplace = std::function<bool()>;

    explicit SettingsFile(QString folder);

    /// `kalventor.ini` in the folder, as the user knows it.
    [[nodiscard]] QString path() const;
    /// The file a write replaces: the path itself, or where its symbolic links lead.
    [[nodiscard]] QString targetPath() const;
    /// The new file a write builds beside the target.
    [[nodiscard]] QString newFilePath() const;

    /// The settings of the file, the defaults where it says nothing. A vocabulary file that
    /// no longer exists is forgotten.
    [[nodiscard]] ReadResult read() const;
    /// Replaces the file with `settings`; on failure the previous file is left as it was.
    [[nodiscard]] WriteResult write(const Settings& settings) const;

    void setBeforeReplace(BeforeReplace hook);
    /// How long a write waits for another program's write in the same folder to finish
    /// before it gives up as failed.
    void setLockPatience(std::chrono::milliseconds patience);

private:
    [[nodiscard]] static WriteResult writeNewFile(const QString& newPath, const QByteArray& bytes,
                                                  mode_t mode);

    QString m_folder;
    BeforeReplace m_beforeReplace;
    std::chrono::milliseconds m_lockPatience{2000};
};

} // namespace kalventor::app
