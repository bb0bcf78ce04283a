// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsfile.h"

#include "app/settings/settingsformat.h"
#include "base/filecreationmask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <variant>

namespace kalventor::app {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] bool valid() const { return m_fd >= 0; }
    /// Closes now, so that a late write error shows up here and not in the destructor.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

SettingsFile::WriteResult failure(SettingsFile::WriteStep step, int errorNumber = errno) {
    return {false, step, errorNumber, {}};
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

/// The folder's write lock, held from the new file's creation to its rename: two programs
/// quitting at once (two windows started from the same folder) replace the file one after
/// the other, each with a whole file, instead of one taking the other's new file away.
class FolderLock {
public:
    FolderLock(const QString& folder, std::chrono::milliseconds patience)
        : m_dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!m_dir.valid()) {
            // a folder that cannot be opened for reading may still be written to: the write
            // tells what is wrong, if anything
            return;
        }
        constexpr std::chrono::milliseconds step{10};
        for (auto waited = std::chrono::milliseconds{0};; waited += step) {
            if (::flock(m_dir.get(), LOCK_EX | LOCK_NB) == 0) {
                m_error = 0;
                return;
            }
            m_error = errno;
            if (m_error != EWOULDBLOCK) {
                // a file system without locks: nothing to wait for
                m_error = 0;
                return;
            }
            if (waited >= patience) {
                return;
            }
            const timespec pause{0, std::chrono::nanoseconds(step).count()};
            ::nanosleep(&pause, nullptr);
        }
    }
    /// errno of the failure, 0 when the lock is held or cannot be had at all.
    [[nodiscard]] int error() const { return m_error; }

private:
    FileDescriptor m_dir; // closing it releases the lock
    int m_error = 0;
};

/// The permissions of the new file: the old file's, writable by its owner (an older version
/// left it read-only), or those of any new file of this user's.
mode_t newFileMode(const QString& target) {
    struct stat status {};
    if (::stat(QFile::encodeName(target).constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        return (status.st_mode & 07777) | S_IWUSR;
    }
    return 0666 & ~base::fileCreationMask();
}

/// Makes the rename itself durable. The new file is already in place when this runs, and
/// a crash now leaves the old or the new file, so a folder that refuses it changes nothing.
void syncFolder(const QString& folder) {
    const FileDescriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
}

/// The file `path` leads to through its symbolic links; `path` itself when it is none, or
/// when the links go round in a loop (the file cannot be read then, so it is never written).
QString followLinks(const QString& path) {
    constexpr int maxLinks = 40; // as the kernel allows
    QString current = path;
    for (int i = 0; i < maxLinks; ++i) {
        const QFileInfo info(current);
        if (!info.isSymLink()) {
            return current;
        }
        current = info.symLinkTarget();
    }
    return path;
}

QString systemReason(int errorNumber) {
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

SettingsFile::ReadResult unreadable(int errorNumber) {
    SettingsFile::ReadResult result;
    result.outcome = SettingsFile::ReadOutcome::Unreadable;
    result.errorNumber = errorNumber;
    return result;
}

/// The whole file, or the reason it cannot be had: a missing file is told apart from one
/// that is there but cannot be read, which must never be taken for a first start.
std::variant<QByteArray, SettingsFile::ReadResult> readWhole(const QString& path) {
    // non-blocking, so that a pipe in the file's place cannot hang the start
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) {
        if (errno == ENOENT) {
            return SettingsFile::ReadResult{};
        }
        return unreadable(errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return unreadable(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return unreadable(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return unreadable(0);
    }
    if (status.st_size > SettingsFile::maxFileBytes) {
        return unreadable(EFBIG);
    }
    QByteArray bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return unreadable(errno);
        }
        if (got == 0) {
            return bytes;
        }
        if (bytes.size() + got > SettingsFile::maxFileBytes) {
            return unreadable(EFBIG);
        }
        bytes.append(buffer.data(), got);
    }
}

} // namespace

QString SettingsFile::ReadResult::errorText() const {
    if (outcome != ReadOutcome::Unreadable) {
        return {};
    }
    return errorNumber == 0 ? QStringLiteral("not a regular file") : systemReason(errorNumber);
}

QString SettingsFile::WriteResult::errorText() const {
    if (ok) {
        return {};
    }
    if (errorNumber == 0) {
        return QStringLiteral("the write was abandoned");
    }
    return systemReason(errorNumber);
}

QString SettingsFile::WriteResult::failureLine() const {
    return ok ? QString() : path + QStringLiteral(": ") + errorText();
}

SettingsFile::SettingsFile(QString folder) : m_folder(std::move(folder)) {}

QString SettingsFile::path() const {
    return QDir(m_folder).filePath(QString::fromLatin1(fileName));
}

QString SettingsFile::targetPath() const {
    return followLinks(path());
}

QString SettingsFile::newFilePath() const {
    const QFileInfo target(targetPath());
    if (target.fileName() == QLatin1StringView(fileName)) {
        return target.dir().filePath(QString::fromLatin1(newFileName));
    }
    return target.filePath() + QStringLiteral(".~in");
}

void SettingsFile::setBeforeReplace(BeforeReplace hook) {
    m_beforeReplace = std::move(hook);
}

SettingsFile::ReadResult SettingsFile::read() const {
    auto whole = readWhole(path());
    if (auto* failed = std::get_if<ReadResult>(&whole)) {
        return *failed;
    }
    ReadResult result;
    result.outcome = ReadOutcome::Read;
    Settings& settings = result.settings;
    settings = SettingsFormat::parse(std::get<QByteArray>(whole));
    if (!settings.vocabulary.file.isEmpty() && !QFileInfo::exists(settings.vocabulary.file)) {
        settings.vocabulary.file.clear();
    }
    // the vocabulary set cannot be in force without its file
    if (settings.window.lastChoice == 4 && settings.random.set() == 9 &&
        settings.vocabulary.file.isEmpty()) {
        settings.random.sets = {6};
    }
    return result;
}

void SettingsFile::setLockPatience(std::chrono::milliseconds patience) {
    m_lockPatience = patience;
}

SettingsFile::WriteResult SettingsFile::write(const Settings& settings) const {
    const QString target = targetPath();
    const QString newFile = newFilePath();
    const QByteArray newPath = QFile::encodeName(newFile);
    const FolderLock lock(QFileInfo(newFile).path(), m_lockPatience);
    if (lock.error() != 0) {
        WriteResult result = failure(WriteStep::Create, lock.error());
        result.path = target;
        return result;
    }
    WriteResult result =
        writeNewFile(newFile, SettingsFormat::serialize(settings), newFileMode(target));
    if (result && m_beforeReplace && !m_beforeReplace()) {
        result = failure(WriteStep::BeforeReplace, 0);
    }
    if (result && std::rename(newPath.constData(), QFile::encodeName(target).constData()) != 0) {
        result = failure(WriteStep::Replace);
    }
    result.path = target;
    if (!result) {
        ::unlink(newPath.constData());
        return result;
    }
    syncFolder(QFileInfo(target).path());
    return result;
}

SettingsFile::WriteResult SettingsFile::writeNewFile(const QString& newFile,
                                                     const QByteArray& bytes, mode_t mode) {
    const QByteArray newPath = QFile::encodeName(newFile);
    // a copy left by an earlier run that died may be read-only
    if (::unlink(newPath.constData()) != 0 && errno != ENOENT) {
        return failure(WriteStep::Create);
    }
    FileDescriptor file(::open(newPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file.valid()) {
        return failure(WriteStep::Create);
    }
    // set outright: the creation mode would go through the umask
    if (!writeAll(file.get(), bytes) || ::fchmod(file.get(), mode) != 0) {
        return failure(WriteStep::Write);
    }
    if (::fsync(file.get()) != 0 || !file.close()) {
        return failure(WriteStep::Sync);
    }
    return {};
}

} // namespace kalventor::app
