// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalventor::morse {

/// The program's 8-bit code page (Windows-1252) as a fixed table, so that the play queue
/// and every text file the program writes round-trip byte for byte. The five bytes that
/// Windows-1252 leaves undefined map to the C1 control characters of the same value.
namespace ansi {

/// The byte a character becomes when the code page cannot represent it.
constexpr std::uint8_t defaultCharacter = '?';

[[nodiscard]] char32_t toUnicode(std::uint8_t byte);
/// The byte for a code point, or defaultCharacter when it has none.
[[nodiscard]] std::uint8_t fromUnicode(char32_t codePoint);
[[nodiscard]] bool isRepresentable(char32_t codePoint);

/// UTF-8 text to 8-bit codes; malformed UTF-8 sequences become defaultCharacter.
[[nodiscard]] std::string fromUtf8(std::string_view utf8);
/// 8-bit codes to UTF-8 text.
[[nodiscard]] std::string toUtf8(std::string_view bytes);

} // namespace ansi
} // namespace kalventor::morse
