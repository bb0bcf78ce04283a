// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"

#include <QByteArray>

namespace kalventor::app {

/// The text of the settings file: a bracketed title line, then one KEY=VALUE line per
/// setting in a fixed order, in Windows-1252 with CR LF line ends. Reading is forgiving: any
/// line order, LF or CR line ends and a byte-order mark are accepted; values that make no
/// sense are ignored line by line, numbers are held to their control's range, control
/// characters are dropped and overlong values cut. Lines of unknown keys are kept and
/// written back after the others. A text written here reads back to the same text.
class SettingsFormat {
public:
    static constexpr const char* titleLine = "[KALVENTOR V5.0.9 DX]";

    [[nodiscard]] static Settings parse(const QByteArray& bytes);
    [[nodiscard]] static QByteArray serialize(const Settings& settings);
};

} // namespace kalventor::app
