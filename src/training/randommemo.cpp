// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/randommemo.h"

namespace kalventor::training {

namespace {

// Caps the replayed last line: after each cut only this many characters are kept past the mark.
constexpr qsizetype maxReplayLength = 1000;
// Five spaces stand for a line break inside replaySource, so breaks can be found with an ordinary
// substring search.
const QString lineBreakMark(5, QLatin1Char(' '));

// Takes the text by value, so the caller's string is left as it is; a "\r\n" pair becomes two
// copies of `by`.
QString withBreaksReplaced(QString text, const QString& by) {
    text.replace(QLatin1Char('\n'), by);
    text.replace(QLatin1Char('\r'), by);
    return text;
}

} // namespace

RandomMemo::RandomMemo(QObject* parent) : QObject(parent) {}

void RandomMemo::setText(const QString& text) {
    m_text = text;
}

void RandomMemo::clear() {
    m_text.clear();
    // Emits the now empty text so views drop what they show; setText, by contrast, emits nothing.
    Q_EMIT textReplaced(m_text);
}

QChar RandomMemo::shownCase(QChar c) const {
    // one character each way, so the text keeps one character per character sent
    return m_lowercase ? c.toLower() : c.toUpper();
}

// Every addition goes through here, so m_text and the textAppended listeners get the same pieces
// in the same order.
void RandomMemo::append(const QString& piece) {
    m_text += piece;
    Q_EMIT textAppended(piece);
}

void RandomMemo::appendCharacter(QChar c) {
    append(QString(shownCase(c)));
}

void RandomMemo::startNewLineIfNeeded() {
    // On an empty text, or one ending in "\n", the last line is empty and nothing is added, so
    // blank lines do not pile up.
    if (!lastLine().isEmpty()) {
        append(QStringLiteral("\n"));
    }
}

QString RandomMemo::lastLine() const {
    // lastIndexOf gives -1 without a break, so the +1 makes mid start at 0 and return the whole
    // text; "ab\ncd" gives "cd".
    return m_text.mid(m_text.lastIndexOf(QLatin1Char('\n')) + 1);
}

bool RandomMemo::isBlank() const {
    // Examples: "" and "\n" are blank; "ab" and "\nab" are not.
    const qsizetype firstBreak = m_text.indexOf(QLatin1Char('\n'));
    if (firstBreak < 0) {
        return m_text.isEmpty();
    }
    // a final line break opens no line of its own
    return firstBreak == 0 && m_text.size() == 1;
}

QString RandomMemo::replaySource(const QString& selection) const {
    if (isBlank()) {
        return {};
    }
    if (!selection.isEmpty()) {
        // A selection is sent as one line: "ab\ncd" becomes "ab cd".
        return withBreaksReplaced(selection, QStringLiteral(" ")).trimmed();
    }
    QString source = withBreaksReplaced(m_text, lineBreakMark);
    // Each pass drops everything up to and including the first mark and keeps at most 1000
    // characters after it; "ab\ncd" becomes "ab     cd", then "cd".
    for (qsizetype mark = source.indexOf(lineBreakMark); mark >= 0;
         mark = source.indexOf(lineBreakMark)) {
        source = source.mid(mark + lineBreakMark.size(), maxReplayLength);
    }
    return source.trimmed();
}

void RandomMemo::setLowercase(bool on, bool convertText) {
    const bool changed = on != m_lowercase;
    m_lowercase = on;
    // Conversion rewrites every character and emits textReplaced even when the case did not
    // change; lowercaseChanged fires only on a real change.
    if (convertText) {
        for (QChar& c : m_text) {
            c = shownCase(c);
        }
        Q_EMIT textReplaced(m_text);
    }
    if (changed) {
        Q_EMIT lowercaseChanged(on);
    }
}

void RandomMemo::setHidden(bool hidden) {
    if (hidden != m_hidden) {
        m_hidden = hidden;
        Q_EMIT hiddenChanged(hidden);
    }
}

void RandomMemo::ButtonHideClick() {
    // While the instructor masks the text the button does nothing, so the text stays hidden.
    if (!m_masked) {
        setHidden(!m_hidden);
    }
}

void RandomMemo::hideText() {
    setHidden(true);
}

void RandomMemo::setMaskedByInstructor(bool masked) {
    if (masked == m_masked) {
        return;
    }
    m_masked = masked;
    // Lifting the mask also shows the text, whatever its state was before the mask.
    Q_EMIT hideButtonEnabledChanged(!masked);
    setHidden(masked);
}

} // namespace kalventor::training
