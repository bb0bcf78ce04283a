// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"

#include <QByteArray>

namespace kalventor::app {

/// The text of the settings file: a bracketed title line, then one KEY=VALUE line per
/// setting in a fixed order, in Windows-1252 with CR LF line ends. Reading is forgiving: any
/// line order, LF or CR line ends, a byte-order mark, unknown keys and values that make no
/// sense are all accepted, the last two by ignoring them line by line.
class SettingsFormat {
public:
    static constexpr const char* titleLine = "[KALVENTOR V5.0.9 DX]";

    [[nodiscard]] static Settings parse(const QByteArray& bytes);
    [[nodiscard]] static QByteArray serialize(const Settings& settings);
};

} // namespace kalventor::app
