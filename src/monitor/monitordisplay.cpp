// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/monitordisplay.h"

#include "morse/ansicodec.h"

#include <QSaveFile>
#include <algorithm>
#include <array>

namespace kalventor::monitor {

namespace {

constexpr qsizetype maxNameLength = 100;

// Maps the 8-bit code through the ANSI codec to one Unicode code point and wraps it in a
// one-character string.
QString characterText(std::uint8_t c) {
    return QString::fromUcs4(std::array{morse::ansi::toUnicode(c)}.data(), 1);
}

// Spaces and line ends count as blank for erasure and for the word check.
bool isLineBlank(QChar c) {
    return c == u' ' || c == u'\r' || c == u'\n';
}

} // namespace

MonitorDisplay::MonitorDisplay(base::LocalizedTexts texts) : m_texts(std::move(texts)) {}

void MonitorDisplay::setText(const QString& text, qsizetype caret) {
    m_text = text;
    // The caret is clamped into the text. Example: with a 5-character text, caret 9 becomes 5 and
    // -1 becomes 0.
    m_caret = std::clamp<qsizetype>(caret, 0, m_text.size());
}

void MonitorDisplay::insertAtCaret(const QString& text) {
    m_text.insert(m_caret, text);
    m_caret += text.size();
}

void MonitorDisplay::writeCharacter(std::uint8_t c) {
    // Codes 1 to 5 are prosigns; they are written as prosignText gives them, without case
    // conversion.
    if (c >= 1 && c <= 5) {
        insertAtCaret(prosignText(c));
        return;
    }
    // Local lines are searched only when asked for and present. When no name is found, the
    // character is written plainly below.
    if (m_options.localCharactersAsText && !m_localLines.isEmpty()) {
        if (const QString name = localCharacterName(c); !name.isEmpty()) {
            insertAtCaret(u'[' + name + u']');
            return;
        }
    }
    const QString text = characterText(c);
    insertAtCaret(m_options.lowerCase ? text.toLower() : text.toUpper());
}

QString MonitorDisplay::prosignText(std::uint8_t c) const {
    static const std::array<QString, 5> brackets = {QStringLiteral("[AS]"), QStringLiteral("[HH]"),
                                                    QStringLiteral("[KN]"), QStringLiteral("[SK]"),
                                                    QStringLiteral("[VE]")};
    static const std::array<QString, 5> ansi = {QStringLiteral("&"), QStringLiteral("<"),
                                                QStringLiteral("("), QStringLiteral(">"),
                                                QStringLiteral("[VE]")};
    // c is 1 to 5 here, so the index is 0 to 4. Example: code 3 gives index 2, which is "[KN]" in
    // Brackets mode and "(" in Ansi mode.
    const auto index = static_cast<std::size_t>(c - 1);
    switch (m_options.specialCharacters) {
    case SpecialCharacterDisplay::Brackets:
        return brackets.at(index);
    case SpecialCharacterDisplay::Ansi:
        return ansi.at(index);
    case SpecialCharacterDisplay::Text:
        // Text mode breaks out to the localized words below, which are also put in brackets.
        break;
    }
    const std::array<const QString*, 5> words = {&m_texts.prosignWait, &m_texts.prosignError,
                                                 &m_texts.prosignTransmit, &m_texts.prosignEnd,
                                                 &m_texts.prosignUnderstood};
    return u'[' + *words.at(index) + u']';
}

QString MonitorDisplay::localCharacterName(std::uint8_t c) const {
    const QString wanted = characterText(c);
    for (const QString& line : m_localLines) {
        // A line matches when its second character equals the wanted character, ignoring case; a
        // line shorter than two characters is skipped.
        if (line.size() < 2 || line.at(1).toLower() != wanted.at(0).toLower()) {
            continue;
        }
        // The name follows the first double space at or after position 4, past the code. Example:
        // " e  .  letter e" finds the gap at 5 and yields "letter e". The first matching line
        // decides, so a match without a gap gives no name and later lines are not tried.
        const qsizetype gap = line.indexOf(QStringLiteral("  "), 4);
        if (gap < 0) {
            return {};
        }
        // The name is trimmed and cut to at most 100 characters.
        return line.mid(gap + 2).trimmed().left(maxNameLength);
    }
    return {};
}

void MonitorDisplay::eraseLastCharacter() {
    qsizetype end = m_text.size();
    // Trailing blanks are skipped before deciding what to erase; a text made only of blanks is
    // cleared.
    while (end > 0 && isLineBlank(m_text.at(end - 1))) {
        --end;
    }
    if (end == 0) {
        m_text.clear();
        m_caret = 0;
        return;
    }
    qsizetype start = end - 1;
    // A trailing ']' erases back to the last '[', so a prosign or named local character goes as
    // one. Without a '[' only the ']' goes.
    if (m_text.at(start) == u']') {
        const qsizetype open = m_text.lastIndexOf(u'[', start);
        if (open >= 0) {
            start = open;
        }
    }
    // Truncating drops the trailing blanks too, and the caret moves to the new end wherever it
    // was.
    m_text.truncate(start);
    m_caret = m_text.size();
}

void MonitorDisplay::clear() {
    m_text.clear();
    m_caret = 0;
}

void MonitorDisplay::setLowerCase(bool lower) {
    m_options.lowerCase = lower;
    // The whole text is converted, bracketed names included, and the caret stays where it was.
    m_text = lower ? m_text.toLower() : m_text.toUpper();
}

WordCheck MonitorDisplay::checkWord(const QString& target) const {
    if (target.isEmpty() || m_text.isEmpty()) {
        return WordCheck::Nothing;
    }
    const QString text = m_text.toLower();
    // A trailing space gives StopAnimation at once, before any letters are compared.
    if (text.back() == u' ') {
        return WordCheck::StopAnimation;
    }
    if (text.size() < target.size()) {
        return WordCheck::Nothing;
    }
    QString collected;
    // Walks back from the end, gathering non-blank characters until there are as many as in the
    // target; blanks and line ends between letters are skipped. Example: text "c a t" with target
    // "cat" collects "cat" and gives Success, while "cot" gives StopAnimation.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (isLineBlank(text.at(i))) {
            continue;
        }
        collected.prepend(text.at(i));
        if (collected.size() == target.size()) {
            return collected == target ? WordCheck::Success : WordCheck::StopAnimation;
        }
    }
    // There were fewer non-blank characters than the target has.
    return WordCheck::Nothing;
}

MonitorDisplay::SaveResult MonitorDisplay::save(const QString& path, QString* error) const {
    if (m_text.isEmpty()) {
        return SaveResult::NothingToRecord;
    }
    QString unified = m_text;
    // CR LF is folded to LF first, so splitting leaves no stray CR and each line gets exactly one
    // CR LF. A trailing line end gives an empty last line, so "abc\n" is written as "abc\r\n\r\n".
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = unified.split(u'\n');
    std::string bytes;
    for (const QString& line : lines) {
        // Each line is converted from UTF-8 to ANSI on its own.
        bytes += morse::ansi::fromUtf8(line.toStdString());
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // unbuffered: a buffered write that fails at the commit's flush (a full disk) would go
    // unnoticed, and a cut file would replace the old one
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                    file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                        static_cast<qint64>(bytes.size()) &&
                    file.commit();
    if (!ok) {
        if (error != nullptr) {
            *error = file.errorString();
        }
        // When the write fails, the QSaveFile is never committed, so the file at `path` is not
        // replaced.
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

} // namespace kalventor::monitor
