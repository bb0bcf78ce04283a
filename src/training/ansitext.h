// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <string>

namespace kalventor::training {

/// Text of the panels as the 8-bit codes the pool and the play queue hold; a character
/// the code page cannot represent becomes "?".
[[nodiscard]] std::string toAnsi(const QString& text);
/// One 8-bit code as the character the text boxes show.
[[nodiscard]] QChar fromAnsi(std::uint8_t code);

} // namespace kalventor::training
