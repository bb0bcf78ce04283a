// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace kalventor::app {

namespace {

// Reads the live process's inputs; a folder counts as writable only when it is an existing
// directory this user may write to, so a missing folder is never chosen.
SettingsFolderInputs runningProgram() {
    SettingsFolderInputs inputs;
    inputs.executableFolder = QCoreApplication::applicationDirPath();
    inputs.installedDataFolder = installedDataFolder(inputs.executableFolder);
    inputs.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    inputs.homeFolder = QDir::homePath();
    inputs.isWritable = [](const QString& folder) {
        const QFileInfo info(folder);
        return info.isDir() && info.isWritable();
    };
    return inputs;
}

} // namespace

// Joins the build-time relative path to the executable's folder and cleans it; an empty result
// means no such directory exists there, as in a build tree or a portable copy.
QString installedDataFolder(const QString& executableFolder) {
    const QString folder =
        QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(KALVENTOR_BIN_TO_DATA)));
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString userSettingsFolder(const QString& xdgConfigHome, const QString& homeFolder) {
    // An empty or relative variable is ignored: "cfg" gives "<home>/.config/kalventor".
    const QString configHome = QDir::isAbsolutePath(xdgConfigHome)
                                   ? xdgConfigHome
                                   : QDir(homeFolder).filePath(QStringLiteral(".config"));
    return QDir::cleanPath(QDir(configHome).filePath(QStringLiteral("kalventor")));
}

QString userStateFolder(const QString& xdgStateHome, const QString& homeFolder) {
    const QString stateHome = QDir::isAbsolutePath(xdgStateHome)
                                  ? xdgStateHome
                                  : QDir(homeFolder).filePath(QStringLiteral(".local/state"));
    return QDir::cleanPath(QDir(stateHome).filePath(QStringLiteral("kalventor")));
}

QString chooseSettingsFolder(const SettingsFolderInputs& inputs) {
    // The executable's folder is used only when all three hold: it is known, the program is not
    // installed, and it is writable.
    if (!inputs.executableFolder.isEmpty() && inputs.installedDataFolder.isEmpty() &&
        inputs.isWritable(inputs.executableFolder)) {
        return inputs.executableFolder;
    }
    QString folder = userSettingsFolder(inputs.xdgConfigHome, inputs.homeFolder);
    // Creates any missing parents too; an existing folder is left as it is.
    QDir().mkpath(folder);
    return folder;
}

QString settingsFolder() {
    return chooseSettingsFolder(runningProgram());
}

// The copies into programFolder and userFolder run before noteFolder takes the move, because
// members are initialized in declaration order and noteFolder is declared last.
SettingsFolders::SettingsFolders(QString folder)
    : programFolder(folder), programFolderWritable(true), userFolder(folder),
      noteFolder(std::move(folder)) {}

// userFolder copies `user` before noteFolder moves it, by the same declaration order.
SettingsFolders::SettingsFolders(QString program, bool programWritable, QString user)
    : programFolder(std::move(program)), programFolderWritable(programWritable), userFolder(user),
      noteFolder(std::move(user)) {}

SettingsFolders settingsFolders() {
    const SettingsFolderInputs inputs = runningProgram();
    QString user = userSettingsFolder(inputs.xdgConfigHome, inputs.homeFolder);
    // An installed program's data folder is always marked read-only, whatever its permissions.
    SettingsFolders folders =
        inputs.installedDataFolder.isEmpty()
            ? SettingsFolders(inputs.executableFolder, inputs.isWritable(inputs.executableFolder),
                              std::move(user))
            : SettingsFolders(inputs.installedDataFolder, false, std::move(user));
    // Replaces the noteFolder the constructor set, so notes go to the state folder.
    folders.noteFolder = userStateFolder(qEnvironmentVariable("XDG_STATE_HOME"), inputs.homeFolder);
    return folders;
}

} // namespace kalventor::app
