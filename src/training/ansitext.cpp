// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/ansitext.h"

#include "morse/ansicodec.h"

namespace kalventor::training {

// Iterating a QString yields UTF-16 units, so each unit gives exactly one byte and a surrogate
// pair gives two.
std::string toAnsi(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        bytes.push_back(static_cast<char>(morse::ansi::fromUnicode(c.unicode())));
    }
    return bytes;
}

// The reverse mapping, always a single UTF-16 unit.
QChar fromAnsi(std::uint8_t code) {
    return QChar(static_cast<char16_t>(morse::ansi::toUnicode(code)));
}

} // namespace kalventor::training
