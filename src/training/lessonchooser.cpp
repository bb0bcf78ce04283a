// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/lessonchooser.h"

#include "morse/ansicodec.h"
#include "training/ansitext.h"
#include "training/randompool.h"

namespace kalventor::training {

namespace {

// Index of the bottom item of a page. keyUp and keyDown change page only when the selection sits
// at 0 or here, and selectItem rejects any index above it.
constexpr int lastItem = LessonBook::lessonsPerPage - 1;

/// `text` without the characters the code page cannot hold: in the pool and in the settings
/// file they would turn into its default character "?", itself a character that is played.
QString withinCodePage(const QString& text) {
    // Keeps the representable characters in their order and drops the rest. A text with one
    // unrepresentable character between "a" and "b" becomes "ab", and a text with nothing left
    // becomes empty.
    QString kept;
    for (const QChar c : text) {
        if (morse::ansi::isRepresentable(c.unicode())) {
            kept += c;
        }
    }
    return kept;
}

} // namespace

LessonChooser::LessonChooser(const LessonBook& book, RandomPool& pool, QObject* parent)
    : QObject(parent), m_book(book), m_pool(pool) {}

void LessonChooser::setPage(int page) {
    // Any page outside 1..pageCount, such as 0, falls back to 1. The selection page follows the
    // shown page, while the selected index stays as it was.
    m_state.page = page >= 1 && page <= LessonBook::pageCount ? page : 1;
    m_state.selectionPage = m_state.page;
}

QString LessonChooser::pageNumbersLabel() const {
    QStringList numbers;
    for (int index = 0; index < LessonBook::lessonsPerPage; ++index) {
        // Width 2, base 10, padded with '0', so lesson 5 reads "#05". The numbers come from the
        // shown page, not the selection page.
        numbers.append(QStringLiteral("#%1").arg(LessonBook::lessonNumber(index, m_state.page), 2,
                                                 10, QLatin1Char('0')));
    }
    return numbers.join(QLatin1Char('\n'));
}

int LessonChooser::selectedLessonNumber() const {
    if (m_state.selected < 0) {
        return 0;
    }
    // The index belongs to selectionPage, which can differ from the shown page after restore.
    return LessonBook::lessonNumber(m_state.selected, m_state.selectionPage);
}

void LessonChooser::setText(const QString& text) {
    // Lower case comes first, then the cut to maxTextLength, so a 75-character paste keeps its
    // first 70.
    m_state.text = text.toLower().left(maxTextLength);
}

void LessonChooser::textTyped(const QString& text) {
    // The copy is needed because remove works in place. Every space goes, not just a leading one,
    // so " ab c" becomes "abc".
    QString typed = text;
    setText(typed.remove(QLatin1Char(' ')));
}

void LessonChooser::selectItem(int index) {
    if (index < 0 || index > lastItem) {
        return;
    }
    m_state.selected = index;
    m_state.selectionPage = m_state.page;
    // The item text is copied as it stands, without the lower-casing and cut of setText.
    m_state.text = items().at(index);
}

void LessonChooser::selectItemMatchingText() {
    const int found = static_cast<int>(items().indexOf(m_state.text));
    if (found >= 0) {
        selectItem(found);
    } else {
        // No match clears only the index; the text and selectionPage stay.
        m_state.selected = -1;
    }
}

void LessonChooser::showPage(int page) {
    m_state.page = page;
}

LessonChooser::Navigation LessonChooser::keyUp() {
    if (m_state.selected != 0) {
        // With no selection (-1) the first item is taken; otherwise the item above.
        selectItem(m_state.selected < 0 ? 0 : m_state.selected - 1);
        return Navigation::Moved;
    }
    if (m_state.page == 1) {
        return Navigation::Refused;
    }
    showPage(m_state.page - 1);
    selectItem(lastItem);
    return Navigation::Moved;
}

LessonChooser::Navigation LessonChooser::keyDown() {
    if (m_state.selected != lastItem) {
        selectItem(m_state.selected + 1);
        return Navigation::Moved;
    }
    if (m_state.page == LessonBook::pageCount) {
        return Navigation::Refused;
    }
    showPage(m_state.page + 1);
    selectItem(0);
    return Navigation::Moved;
}

LessonChooser::Navigation LessonChooser::altUp() {
    // Unlike keyUp, the first page gives Ignored, not Refused. A move always lands on item 0 of
    // the new page.
    if (m_state.page == 1) {
        return Navigation::Ignored;
    }
    showPage(m_state.page - 1);
    selectItem(0);
    return Navigation::Moved;
}

LessonChooser::Navigation LessonChooser::altDown() {
    if (m_state.page == LessonBook::pageCount) {
        return Navigation::Ignored;
    }
    showPage(m_state.page + 1);
    selectItem(0);
    return Navigation::Moved;
}

bool LessonChooser::SpeedButtonChoixMoinsClick() {
    // Ignored at the first page becomes false, which asks for a beep.
    return altUp() == Navigation::Moved;
}

bool LessonChooser::SpeedButtonChoixPlusClick() {
    return altDown() == Navigation::Moved;
}

void LessonChooser::showFirstPage() {
    showPage(1);
    selectItem(0);
}

bool LessonChooser::hasApplicableText() const {
    return !m_state.text.isEmpty() && m_state.text != LessonBook::emptyLesson();
}

int LessonChooser::itemToName(const QStringList& shown) const {
    // lessons 7 and 15 are the same text: the item the user picked names it
    const int picked = m_state.selected;
    // The picked item wins only while it is on the shown page and still equals the text. Otherwise
    // the last equal item is used, or -1 when none matches. So when two items hold the same text
    // and neither was picked, the later one names the set.
    if (picked >= 0 && m_state.selectionPage == m_state.page && shown.at(picked) == m_state.text) {
        return picked;
    }
    return static_cast<int>(shown.lastIndexOf(m_state.text));
}

bool LessonChooser::ButtonChoixCaractereOKClick() {
    if (!hasApplicableText()) {
        return false;
    }
    // The text is filtered first, so no character reaches the pool as the code page's "?".
    m_pool.applyChosenCharacters(toAnsi(withinCodePage(m_state.text)));
    const int named = itemToName(items());
    if (named >= 0) {
        m_state.selected = named;
        m_state.selectionPage = m_state.page;
        // The lesson number uses the shown page, which has just become the selection page.
        m_caption = LessonCaption::forLesson(LessonBook::lessonNumber(named, m_state.page),
                                             m_book.activeSet());
    } else {
        m_caption = LessonCaption::forSet(CharacterSet::Chosen);
    }
    // Emitted after the caption is set, so a listener reading caption() sees the new name.
    Q_EMIT chosenCharactersApplied();
    return true;
}

QString LessonChooser::chosenCharSetting() const {
    if (m_state.text.isEmpty() || m_state.text.startsWith(QLatin1Char(' '))) {
        return {};
    }
    // what OK applies, so that the next start applies the same
    return withinCodePage(m_state.text);
}

void LessonChooser::applyAfterStartUp() {
    // Selecting first lets itemToName keep that item when OK names the set.
    selectItemMatchingText();
    if (hasApplicableText()) {
        ButtonChoixCaractereOKClick();
    }
}

} // namespace kalventor::training
