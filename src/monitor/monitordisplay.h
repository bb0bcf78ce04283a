// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/localizedtexts.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kalventor::monitor {

/// How the prosigns (codes 1 to 5) are written.
enum class SpecialCharacterDisplay {
    Brackets, ///< "[AS]", "[HH]", ...
    Text,     ///< "[wait]", "[error]", ... in the user's language
    Ansi,     ///< "&", "<", "(", ">", and "[VE]"
};

/// The monitor's settings, as the settings file's monitoring keys give them.
struct MonitorDisplayOptions {
    SpecialCharacterDisplay specialCharacters = SpecialCharacterDisplay::Brackets;
    bool errorCodeActive = false;       ///< the error code erases the last character
    bool localCharactersAsText = false; ///< local characters shown by their comment
    bool lowerCase = false;             ///< the case button is down
};

/// What the kids' word check found after a decoded character.
enum class WordCheck { Nothing, Success, StopAnimation };

/// The monitor text and what the decoders and the user do to it: characters inserted at the
/// caret in the chosen case and display of prosigns, the error code's erasure, the case
/// switch, the kids' word check and saving. The window's text box only shows this.
class MonitorDisplay {
public:
    explicit MonitorDisplay(base::LocalizedTexts texts = {});

    void setOptions(const MonitorDisplayOptions& options) { m_options = options; }
    /// The names of the prosigns in another language, for the text still to come.
    void setTexts(base::LocalizedTexts texts) { m_texts = std::move(texts); }
    [[nodiscard]] const MonitorDisplayOptions& options() const { return m_options; }
    /// The alphabet list's local-character lines (" c  code  comment"), for their names.
    void setLocalCharacterLines(QStringList lines) { m_localLines = std::move(lines); }

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] qsizetype caret() const { return m_caret; }
    /// The user edited the text or moved the caret.
    void setText(const QString& text, qsizetype caret);

    /// Inserts `text` at the caret and moves the caret after it.
    void insertAtCaret(const QString& text);
    /// Writes decoded character `c` (an 8-bit code): a prosign by the display setting, a
    /// local character by its name when asked, any other in the chosen case.
    void writeCharacter(std::uint8_t c);
    /// The error code: trailing spaces and line ends go, then one character, or a whole
    /// bracketed name. Nothing on an empty text.
    void eraseLastCharacter();
    void moveCaretToEnd() { m_caret = m_text.size(); }
    void clear();
    /// The case button: converts the text already shown, keeps the caret.
    void setLowerCase(bool lower);

    /// Compares the last keyed letters with `target` (lower case, no spaces).
    [[nodiscard]] WordCheck checkWord(const QString& target) const;

    /// How saving ended.
    enum class SaveResult { Saved, NothingToRecord, Failed };
    /// Writes the lines in Windows-1252 with CR LF ends, replacing `path` only once the whole
    /// file is written. On failure `error` receives the reason.
    SaveResult save(const QString& path, QString* error = nullptr) const;

private:
    [[nodiscard]] QString prosignText(std::uint8_t c) const;
    [[nodiscard]] QString localCharacterName(std::uint8_t c) const;

    base::LocalizedTexts m_texts;
    MonitorDisplayOptions m_options;
    QStringList m_localLines;
    QString m_text;
    qsizetype m_caret = 0;
};

} // namespace kalventor::monitor
