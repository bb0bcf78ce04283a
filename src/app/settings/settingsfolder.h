// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <functional>

namespace kalventor::app {

/// What the choice of the settings folder depends on.
struct SettingsFolderInputs {
    QString executableFolder;
    /// The install's data folder when the executable runs from an installed tree, else
    /// empty. An installed program's folder belongs to the system even where this user may
    /// write to it (root), so the program's files never go there.
    QString installedDataFolder;
    QString xdgConfigHome; ///< the variable's value, possibly empty
    QString homeFolder;
    std::function<bool(const QString& folder)> isWritable;
};

/// The install's data folder (`<prefix>/share/kalventor`) when `executableFolder` is the
/// `<prefix>/bin` of an installed tree, else empty (a build tree or a portable folder).
[[nodiscard]] QString installedDataFolder(const QString& executableFolder);

/// The user's own folder for the program's files: `$XDG_CONFIG_HOME/kalventor`, or
/// `~/.config/kalventor` when the variable is unset or not absolute. Not created here.
[[nodiscard]] QString userSettingsFolder(const QString& xdgConfigHome, const QString& homeFolder);

/// The executable's folder when it is writable and not installed (a portable copy keeps its
/// files beside the program), else the user's folder, created when missing.
[[nodiscard]] QString chooseSettingsFolder(const SettingsFolderInputs& inputs);

/// The folder for the running program's own files; needs the application object.
[[nodiscard]] QString settingsFolder();

/// The two places a settings file may live: the program's folder, and the user's folder.
/// For an installed program, the program's folder is the install's data folder, read-only,
/// where a settings file would be every user's first settings.
struct SettingsFolders {
    /// One writable folder for everything, as a portable install beside the program.
    SettingsFolders(QString folder); // implicit: a single folder is the common case
    SettingsFolders(QString program, bool programWritable, QString user);

    QString programFolder;
    bool programFolderWritable = true;
    QString userFolder;
    /// Where a save that failed with nobody to tell is noted for the next start; apart
    /// from the settings, whose folder may be the one that failed.
    QString noteFolder;
};

/// The user's folder for the program's state: `$XDG_STATE_HOME/kalventor`, or
/// `~/.local/state/kalventor` when the variable is unset or not absolute. Not created here.
[[nodiscard]] QString userStateFolder(const QString& xdgStateHome, const QString& homeFolder);

/// The settings folders of the running program; needs the application object.
[[nodiscard]] SettingsFolders settingsFolders();

} // namespace kalventor::app
