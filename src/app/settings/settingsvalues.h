// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QStringView>
#include <optional>

namespace kalventor::app::settingsvalues {

/// A plain decimal integer with an optional sign and nothing else around it; a value the
/// file cannot have been written with, or one out of range of int, gives nothing.
[[nodiscard]] std::optional<int> parseInteger(QStringView text);
/// Hexadecimal digits only, as typed in a port address box.
[[nodiscard]] std::optional<int> parseHex(QStringView text);

} // namespace kalventor::app::settingsvalues
