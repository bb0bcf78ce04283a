// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <functional>

namespace kalventor::app {

/// What the choice of the settings folder depends on.
struct SettingsFolderInputs {
    QString executableFolder;
    QString xdgConfigHome; ///< the variable's value, possibly empty
    QString homeFolder;
    std::function<bool(const QString& folder)> isWritable;
};

/// The executable's folder when it is writable (a portable install keeps its settings
/// beside the program), else `$XDG_CONFIG_HOME/kalventor` (`~/.config/kalventor` when the
/// variable is unset or not absolute), created when missing. A folder that cannot be
/// created is still returned: the settings are then read as defaults, and the write
/// reports the failure.
[[nodiscard]] QString chooseSettingsFolder(const SettingsFolderInputs& inputs);

/// The settings folder of the running program; needs the application object.
[[nodiscard]] QString settingsFolder();

} // namespace kalventor::app
