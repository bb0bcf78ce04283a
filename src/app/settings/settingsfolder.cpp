// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kalventor::app {

QString chooseSettingsFolder(const SettingsFolderInputs& inputs) {
    if (!inputs.executableFolder.isEmpty() && inputs.isWritable(inputs.executableFolder)) {
        return inputs.executableFolder;
    }
    const QString configHome = QDir::isAbsolutePath(inputs.xdgConfigHome)
                                   ? inputs.xdgConfigHome
                                   : QDir(inputs.homeFolder).filePath(QStringLiteral(".config"));
    QString folder = QDir::cleanPath(QDir(configHome).filePath(QStringLiteral("kalventor")));
    QDir().mkpath(folder);
    return folder;
}

QString settingsFolder() {
    SettingsFolderInputs inputs;
    inputs.executableFolder = QCoreApplication::applicationDirPath();
    inputs.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    inputs.homeFolder = QDir::homePath();
    inputs.isWritable = [](const QString& folder) {
        const QFileInfo info(folder);
        return info.isDir() && info.isWritable();
    };
    return chooseSettingsFolder(inputs);
}

} // namespace kalventor::app
