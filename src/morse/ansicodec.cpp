// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "morse/ansicodec.h"

#include <array>

namespace kalventor::morse::ansi {

namespace {

// Bytes 0x80..0x9F; every other byte is the code point of the same value.
constexpr std::array<char32_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Sentinel that lookup returns for a code point with no byte; it is negative, so it cannot clash
// with any byte 0..255.
constexpr int noByte = -1;

// Inverse of toUnicode. Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Any other
// code point is searched in highControls, and a match at index i gives byte 0x80 + i.
int lookup(char32_t codePoint) {
    // Code points 0x80..0x9F are not taken as themselves here. They reach a byte only if the table
    // holds them.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        if (highControls.at(i) == codePoint) {
            return static_cast<int>(0x80 + i);
        }
    }
    return noByte;
}

// Writes at most three bytes, which is enough because every value comes from toUnicode and stays
// below 0x10000. For example, 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
    const auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0U | (cp >> 6U));
        put(0x80U | (cp & 0x3FU));
    } else {
        put(0xE0U | (cp >> 12U));
        put(0x80U | ((cp >> 6U) & 0x3FU));
        put(0x80U | (cp & 0x3FU));
    }
}

// Decodes one UTF-8 sequence at `pos`, advancing it; returns U+FFFD for malformed input.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    // pos moves past the lead byte first, so even a rejected lead is consumed and the caller's
    // loop always progresses.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The high bits of the lead give the count of continuation bytes and its own payload bits;
    // lead 0xC3 gives extra = 1, cp = 3.
    if ((lead & 0xE0U) == 0xC0U) {
        extra = 1;
        cp = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        extra = 2;
        cp = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        extra = 3;
        cp = lead & 0x07U;
    } else {
        // A stray continuation byte or a lead of 0xF8 or above is rejected after consuming that
        // one byte.
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) {
            return 0xFFFD;
        }
        const auto next = static_cast<unsigned char>(text[pos]);
        // A byte that is not of the form 10xxxxxx is left unconsumed, so it starts the next
        // sequence.
        if ((next & 0xC0U) != 0x80U) {
            return 0xFFFD;
        }
        // Continuing 0xC3 0xA9: (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6U) | (next & 0x3FU);
        ++pos;
    }
    return cp;
}

} // namespace

char32_t toUnicode(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return highControls.at(byte - 0x80U);
    }
    return byte;
}

std::uint8_t fromUnicode(char32_t codePoint) {
    const int byte = lookup(codePoint);
    // Any code point that lookup cannot place becomes defaultCharacter; this is how fromUtf8 turns
    // characters outside the code page into '?'.
    return byte == noByte ? defaultCharacter : static_cast<std::uint8_t>(byte);
}

bool isRepresentable(char32_t codePoint) {
    return lookup(codePoint) != noByte;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    // Each code point yields exactly one byte from no fewer input bytes, so the input size is
    // always enough.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        out.push_back(static_cast<char>(fromUnicode(nextCodePoint(utf8, pos))));
    }
    return out;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    // One or two UTF-8 bytes cover most code points; three-byte ones grow the string as needed.
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        appendUtf8(out, toUnicode(static_cast<std::uint8_t>(byte)));
    }
    return out;
}

} // namespace kalventor::morse::ansi
