// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kalventor::morse {

/// The character table: for each 8-bit character code, its Morse code as a string of '.'
/// and '-', empty when the character has none. The program keeps the built-in table
/// (standardTable()) and a working copy that local characters are written into.
class MorseTable {
public:
    static constexpr int size = 256;
    static constexpr std::uint8_t space = 32;

    /// An empty table.
    MorseTable() = default;

    /// The built-in codes: letters of both cases, figures, punctuation and the prosign
    /// control codes 1..5. Never changes at run time.
    static const MorseTable& standardTable();

    [[nodiscard]] const std::string& code(std::uint8_t c) const { return m_codes.at(c); }
    /// Sets an entry; every character other than '.' and '-' is dropped.
    void setCode(std::uint8_t c, std::string_view code);
    void clearCode(std::uint8_t c) { m_codes.at(c).clear(); }

    /// A character is playable when it is the space (a word gap) or has a code.
    [[nodiscard]] bool isPlayable(std::uint8_t c) const {
        return c == space || !m_codes.at(c).empty();
    }

    /// Reverse lookup used by the decoders: the first code point, from 0 upward, whose
    /// entry equals the received signs; `skip` may pass over entries (local characters
    /// shadowed by a later built-in one).
    [[nodiscard]] std::optional<std::uint8_t>
    findCharacter(std::string_view signs, const std::function<bool(std::uint8_t)>& skip = {}) const;

    bool operator==(const MorseTable&) const = default;

private:
    std::array<std::string, size> m_codes{};
};

} // namespace kalventor::morse
