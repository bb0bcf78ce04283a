// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kalventor::sources {

/// The text boxes' text as the 8-bit codes the play queue holds, and back.
[[nodiscard]] std::string toBytes(const QString& text);
[[nodiscard]] QString fromBytes(std::string_view bytes);

} // namespace kalventor::sources
