// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "morse/morsetable.h"

#include <utility>

namespace kalventor::morse {

namespace {

// Indexed by position in the alphabet; buildStandardTable writes each code to both the capital and
// the small letter.
constexpr std::array<std::string_view, 26> letterCodes = {
    ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
    ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
    "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};

// Indexed by the digit's value.
constexpr std::array<std::string_view, 10> figureCodes = {
    "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----."};

// Prosign control codes 1..5 (AS, HH, KN, SK, VE) and punctuation.
constexpr std::array<std::pair<std::uint8_t, std::string_view>, 25> otherCodes = {{
    {1, ".-..."},    {2, "........"}, {3, "-.--."},     {4, "...-.-"},   {5, "...-."},
    {'!', "-.-.--"}, {'"', ".-..-."}, {'$', "...-..-"}, {'&', ".-..."},  {'\'', ".----."},
    {'(', "-.--."},  {')', "-.--.-"}, {'+', ".-.-."},   {',', "--..--"}, {'-', "-....-"},
    {'.', ".-.-.-"}, {'/', "-..-."},  {':', "---..."},  {';', "-.-.-."}, {'<', "........"},
    {'=', "-...-"},  {'>', "...-.-"}, {'?', "..--.."},  {'@', ".--.-."}, {'_', "..--.-"},
}};

// Several entries share a code: 1 and '&', 2 and '<', 3 and '(', 4 and '>'. findCharacter returns
// the lowest one, so ".-..." decodes as control code 1.
MorseTable buildStandardTable() {
    MorseTable table;
    for (int i = 0; i < 26; ++i) {
        const auto code = letterCodes.at(static_cast<std::size_t>(i));
        table.setCode(static_cast<std::uint8_t>('A' + i), code);
        // The small letters duplicate the capitals, so reverse lookup of ".-" gives 'A' (65)
        // before 'a' (97).
        table.setCode(static_cast<std::uint8_t>('a' + i), code);
    }
    for (int i = 0; i < 10; ++i) {
        table.setCode(static_cast<std::uint8_t>('0' + i),
                      figureCodes.at(static_cast<std::size_t>(i)));
    }
    for (const auto& [c, code] : otherCodes) {
        table.setCode(c, code);
    }
    return table;
}

} // namespace

const MorseTable& MorseTable::standardTable() {
    // A function-local static: it is built once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const MorseTable table = buildStandardTable();
    return table;
}

void MorseTable::setCode(std::uint8_t c, std::string_view code) {
    std::string clean;
    clean.reserve(code.size());
    // Spaces and other signs are filtered out, so ". -" is stored as ".-".
    for (const char sign : code) {
        if (sign == '.' || sign == '-') {
            clean.push_back(sign);
        }
    }
    m_codes.at(c) = std::move(clean);
}

std::optional<std::uint8_t>
MorseTable::findCharacter(std::string_view signs,
                          const std::function<bool(std::uint8_t)>& skip) const {
    // Empty signs would match every character without a code, so they never match.
    if (signs.empty()) {
        return std::nullopt;
    }
    for (int i = 0; i < size; ++i) {
        const auto c = static_cast<std::uint8_t>(i);
        // skip is asked only about matching entries; a default-constructed skip function skips
        // nothing.
        if (m_codes.at(c) == signs && !(skip && skip(c))) {
            return c;
        }
    }
    return std::nullopt;
}

} // namespace kalventor::morse
