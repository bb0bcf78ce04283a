// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/characterdecoder.h"

#include "monitor/monitordisplay.h"
#include "morse/morsetable.h"

#include <algorithm>

namespace kalventor::monitor {

namespace {

constexpr std::uint8_t errorCode = 2;

} // namespace

CharacterDecoder::CharacterDecoder(const morse::MorseTable& workingTable, MonitorDisplay& display,
                                   QObject* parent)
    : QObject(parent), m_table(workingTable), m_display(display) {}

void CharacterDecoder::appendSign(char sign) {
    // Recording the sign as the last sign too lets echoLastSign() show it later.
    m_buffer.push_back(sign);
    m_lastSign = sign;
}

void CharacterDecoder::echoLastSign() {
    // The last sign is cleared after its echo, so a second call echoes nothing.
    if (m_lastSign != 0) {
        appendDebug(QString(QChar::fromLatin1(m_lastSign)));
        m_lastSign = 0;
    }
}

void CharacterDecoder::appendDebug(QStringView text) {
    for (const QChar c : text) {
        // The size is checked before each append, so the line can reach debugLineLimit + 1
        // characters: at 100 the next append makes 101, and at 101 one character is dropped before
        // the next goes in.
        if (m_debugLine.size() > debugLineLimit) {
            m_debugLine.remove(0, 1);
        }
        m_debugLine.append(c);
    }
}

void CharacterDecoder::rewriteDebugTail(QStringView text) {
    // Only the rightmost part of text is used when it is longer than the line: replacing into "ab"
    // with "xyz" gives "yz".
    const qsizetype count = std::min(text.size(), m_debugLine.size());
    m_debugLine.replace(m_debugLine.size() - count, count, text.right(count).toString());
}

void CharacterDecoder::discard() {
    m_buffer.clear();
    m_lastSign = 0;
}

std::optional<std::uint8_t> CharacterDecoder::lookup(std::string_view signs) const {
    const auto& standard = morse::MorseTable::standardTable();
    // A local character never hides a built-in character with the same code.
    const auto shadowed = [&standard, signs](std::uint8_t c) {
        if (!standard.code(c).empty()) {
            return false;
        }
        for (int later = c + 1; later < morse::MorseTable::size; ++later) {
            if (standard.code(static_cast<std::uint8_t>(later)) == signs) {
                return true;
            }
        }
        return false;
    };
    return m_table.findCharacter(signs, shadowed);
}

void CharacterDecoder::decodeCharacter(std::string_view signs) {
    // A space on the debug line separates this character's signs from the next one's.
    appendDebug(u" ");
    const auto c = lookup(signs);
    if (!c) {
        // An unknown sequence is shown as its signs in brackets, for example "[..--..--]".
        m_display.insertAtCaret(u'[' + QString::fromLatin1(signs.data(), signs.size()) + u']');
    } else if (*c == errorCode && m_errorCodeActive) {
        m_display.eraseLastCharacter();
        Q_EMIT beepRequested();
        Q_EMIT animationStopRequested();
        m_display.moveCaretToEnd();
        Q_EMIT textChanged();
        return;
    } else {
        m_display.writeCharacter(*c);
    }
    runWordCheck();
    m_display.moveCaretToEnd();
    Q_EMIT textChanged();
}

void CharacterDecoder::runWordCheck() {
    // With no target word, no check is run and no signal is emitted.
    if (m_kidsTarget.isEmpty()) {
        return;
    }
    switch (m_display.checkWord(m_kidsTarget)) {
    case WordCheck::Success:
        Q_EMIT wordMatched();
        break;
    case WordCheck::StopAnimation:
        Q_EMIT animationStopRequested();
        break;
    case WordCheck::Nothing:
        break;
    }
}

void CharacterDecoder::closeCharacter() {
    if (m_buffer.empty()) {
        return;
    }
    // The signs are copied before decoding, so the view given to decodeCharacter does not refer to
    // m_buffer.
    const std::string signs = m_buffer;
    decodeCharacter(signs);
    // The buffer is emptied only after decoding, and the last sign is cleared with it.
    discard();
}

void CharacterDecoder::writeWordSpace() {
    // The space goes in at the caret, with no word check and no move of the caret to the end.
    m_display.insertAtCaret(QStringLiteral(" "));
    if (!m_kidsTarget.isEmpty()) {
        // a word end breaks the word being checked
        Q_EMIT animationStopRequested();
    }
    Q_EMIT textChanged();
}

} // namespace kalventor::monitor
