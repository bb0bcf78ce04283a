// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/textdecoder.h"

#include "morse/ansicodec.h"

namespace kalventor::app::cli {

namespace {

// Cut means the bytes so far are valid but the text ends before the sequence does.
enum class Utf8Status { Valid, Invalid, Cut };

struct Utf8Sequence {
    Utf8Status status = Utf8Status::Invalid;
    // The default is Invalid with length 1, so a caller skips just the bad lead byte.
    std::size_t length = 1;
    char32_t codePoint = 0;
};

/// The sequence starting at `pos`, checked as RFC 3629 says: no overlong forms, no
/// surrogates, nothing past U+10FFFF.
Utf8Sequence sequenceAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) {
        return {Utf8Status::Valid, 1, lead};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // Only the second byte's range changes: E0 needs A0..BF (no overlong), ED needs 80..9F (no
    // surrogates), F0 needs 90..BF, and F4 needs 80..8F (nothing past U+10FFFF).
    std::uint8_t low = 0x80; // bounds of the second byte
    std::uint8_t high = 0xBF;
    // C0 and C1 are left out as overlong two-byte leads; F5..FF and stray continuation bytes
    // 80..BF fall through to Invalid.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) {
            // The length covers the rest of the text: "E2 82" at the end gives Cut with length 2.
            return {Utf8Status::Cut, text.size() - pos, 0};
        }
        const auto next = static_cast<std::uint8_t>(text[pos + i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return {};
        }
        // Example: E2 82 AC starts at 0x2, becomes (0x2<<6)|0x02 = 0x82, then (0x82<<6)|0x2C =
        // 0x20AC.
        codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    return {Utf8Status::Valid, length, codePoint};
}

} // namespace

// Any invalid sequence picks Windows-1252; a cut at the end counts against UTF-8 only when the
// sample is the whole text, since otherwise the rest may follow.
TextDecoder::Encoding TextDecoder::detect(std::string_view sample, bool wholeText) {
    std::size_t pos = 0;
    while (pos < sample.size()) {
        const auto sequence = sequenceAt(sample, pos);
        if (sequence.status == Utf8Status::Invalid ||
            (sequence.status == Utf8Status::Cut && wholeText)) {
            return Encoding::Windows1252;
        }
        pos += sequence.length;
    }
    return Encoding::Utf8;
}

void TextDecoder::decode(std::string_view bytes, std::string& out) {
    if (m_encoding == Encoding::Windows1252) {
        // In Windows-1252, each byte goes to put as its own code.
        for (const char c : bytes) {
            put(static_cast<std::uint8_t>(c), out);
        }
        return;
    }
    if (m_cutSequence.empty()) {
        decodeUtf8(bytes, out);
        return;
    }
    // The bytes held from the last call go first, so a sequence split across calls decodes whole.
    std::string joined = std::move(m_cutSequence);
    m_cutSequence.clear();
    joined.append(bytes);
    decodeUtf8(joined, out);
}

void TextDecoder::decodeUtf8(std::string_view bytes, std::string& out) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto sequence = sequenceAt(bytes, pos);
        if (sequence.status == Utf8Status::Cut) {
            // The cut tail is kept for the next decode or for finish.
            m_cutSequence.assign(bytes.substr(pos));
            return;
        }
        // A valid code point is mapped through fromUnicode; an invalid lead byte stands for
        // itself, and decoding resumes at the next byte.
        put(sequence.status == Utf8Status::Valid ? morse::ansi::fromUnicode(sequence.codePoint)
                                                 : static_cast<std::uint8_t>(bytes[pos]),
            out);
        pos += sequence.length;
    }
}

void TextDecoder::finish(std::string& out) {
    // A sequence the text ends in the middle of is not UTF-8: its bytes stand for themselves.
    const std::string cut = std::move(m_cutSequence);
    m_cutSequence.clear();
    for (const char c : cut) {
        put(static_cast<std::uint8_t>(c), out);
    }
    // A carriage return left at the very end still becomes a space.
    if (m_carriageReturn) {
        m_carriageReturn = false;
        out.push_back(' ');
    }
}

void TextDecoder::put(std::uint8_t code, std::string& out) {
    // A carriage return is turned into a space only when the next code arrives, so "a\r\nb" and
    // "a\rb" both give "a b".
    if (m_carriageReturn) {
        m_carriageReturn = false;
        out.push_back(' ');
        if (code == '\n') {
            return; // CR LF is one line break
        }
    }
    if (code == '\r') {
        m_carriageReturn = true;
        return;
    }
    // Line feeds and tabs become spaces as well.
    out.push_back(code == '\n' || code == '\t' ? ' ' : static_cast<char>(code));
}

} // namespace kalventor::app::cli
