// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsfile.h"

#include "app/settings/settingsformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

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
    return {false, step, errorNumber};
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

/// Makes the rename itself durable. The new file is already in place when this runs, and
/// a crash now leaves the old or the new file, so a folder that refuses it changes nothing.
void syncFolder(const QString& folder) {
    const FileDescriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
}

} // namespace

QString SettingsFile::WriteResult::errorText() const {
    if (ok) {
        return {};
    }
    if (errorNumber == 0) {
        return QStringLiteral("the write was abandoned");
    }
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

SettingsFile::SettingsFile(QString folder) : m_folder(std::move(folder)) {}

QString SettingsFile::path() const {
    return QDir(m_folder).filePath(QString::fromLatin1(fileName));
}

QString SettingsFile::newFilePath() const {
    return QDir(m_folder).filePath(QString::fromLatin1(newFileName));
}

void SettingsFile::setBeforeReplace(BeforeReplace hook) {
    m_beforeReplace = std::move(hook);
}

Settings SettingsFile::read() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    Settings settings = SettingsFormat::parse(file.readAll());
    if (!settings.vocabularyFile.isEmpty() && !QFileInfo::exists(settings.vocabularyFile)) {
        settings.vocabularyFile.clear();
    }
    // the vocabulary set cannot be in force without its file
    if (settings.lastChoice == 4 && settings.randomSet() == 9 &&
        settings.vocabularyFile.isEmpty()) {
        settings.randomSets = {6};
    }
    return settings;
}

SettingsFile::WriteResult SettingsFile::write(const Settings& settings) const {
    const QByteArray newPath = QFile::encodeName(newFilePath());
    WriteResult result = writeNewFile(SettingsFormat::serialize(settings));
    if (result && m_beforeReplace && !m_beforeReplace()) {
        result = failure(WriteStep::BeforeReplace, 0);
    }
    if (result && std::rename(newPath.constData(), QFile::encodeName(path()).constData()) != 0) {
        result = failure(WriteStep::Replace);
    }
    if (!result) {
        ::unlink(newPath.constData());
        return result;
    }
    syncFolder(m_folder);
    return result;
}

SettingsFile::WriteResult SettingsFile::writeNewFile(const QByteArray& bytes) const {
    const QByteArray newPath = QFile::encodeName(newFilePath());
    // a copy left by an earlier run that died may be read-only
    if (::unlink(newPath.constData()) != 0 && errno != ENOENT) {
        return failure(WriteStep::Create);
    }
    FileDescriptor file(::open(newPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.valid()) {
        return failure(WriteStep::Create);
    }
    if (!writeAll(file.get(), bytes) || ::fchmod(file.get(), S_IRUSR | S_IRGRP | S_IROTH) != 0) {
        return failure(WriteStep::Write);
    }
    if (::fsync(file.get()) != 0 || !file.close()) {
        return failure(WriteStep::Sync);
    }
    return {};
}

} // namespace kalventor::app
