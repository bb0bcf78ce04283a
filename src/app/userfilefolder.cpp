// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/userfilefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace kalventor::app {

namespace {
// An empty path never counts as a folder, and the file system is not asked about it.
bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

UserFileFolder::UserFileFolder(QString ownFolder) : m_ownFolder(std::move(ownFolder)) {}

QString UserFileFolder::folder(const QString& remembered) const {
    if (isFolder(remembered)) {
        return remembered;
    }
    if (isFolder(m_last)) {
        return m_last;
    }
    return defaultFolder();
}

// An empty path leaves the last folder unchanged.
void UserFileFolder::used(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo info(path);
    // A file gives its folder and a folder gives itself, both made absolute. Example: a file
    // "/home/u/a.wav" gives "/home/u".
    m_last = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

QString UserFileFolder::defaultFolder() const {
    if (isFolder(m_ownFolder)) {
        return m_ownFolder;
    }
    // The documents location may be empty or missing, and the home folder is used in that case.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

} // namespace kalventor::app
