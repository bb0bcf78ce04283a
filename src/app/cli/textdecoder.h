// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalventor::app::cli {

/// Turns the bytes of a text into the program's 8-bit codes piece by piece, as typed text
/// is converted: UTF-8, or Windows-1252 taken as it is; line breaks (CR, LF, CR LF) and tabs
/// become spaces so that lines stay separate words. A UTF-8 sequence or a CR LF cut between
/// two pieces is joined again.
class TextDecoder {
public:
    enum class Encoding { Utf8, Windows1252 };

    /// UTF-8 when `sample` is valid UTF-8, else Windows-1252. A sequence cut at the end of
    /// a sample that is not the whole text counts as valid.
    [[nodiscard]] static Encoding detect(std::string_view sample, bool wholeText);

    explicit TextDecoder(Encoding encoding) : m_encoding(encoding) {}

    /// Appends the codes of `bytes` to `out`. In UTF-8, a byte that is not part of a valid
    /// sequence is taken as a Windows-1252 character on its own.
    void decode(std::string_view bytes, std::string& out);
    /// The end of the text: what was held back for the next piece.
    void finish(std::string& out);

    [[nodiscard]] Encoding encoding() const { return m_encoding; }

private:
    void decodeUtf8(std::string_view bytes, std::string& out);
    void put(std::uint8_t code, std::string& out);

    Encoding m_encoding;
    std::string m_cutSequence; ///< the start of a UTF-8 sequence the next piece completes
    bool m_carriageReturn = false;
};

} // namespace kalventor::app::cli
