// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/lessonsettingseditor.h"

namespace kalventor::training {

LessonSettingsEditor::LessonSettingsEditor(LessonBook& book, LessonChooser& chooser)
    : m_book(book), m_chooser(chooser) {}

// The snapshot is taken with the edit flags cleared, so Exit and Cancel compare against the state
// at opening.
void LessonSettingsEditor::open() {
    m_open = true;
    m_kochEdited = false;
    m_choiceChanged = false;
    m_kochAtOpen = kochChecked();
    m_kochOrderAtOpen = m_book.kochOrder();
    m_chooserAtOpen = m_chooser.state();
}

LessonSettingsEditor::NumberCheck
LessonSettingsEditor::EditNumeroLessonChange(const QString& text) {
    // Every change clears the number and the lesson text first. "12a" is refused and its text
    // cleared, while "0" or a number above lessonCount is refused but stays shown.
    m_numberText = text;
    m_numero = 0;
    m_lessonText.clear();
    if (text.isEmpty()) {
        return NumberCheck::Empty;
    }
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber) {
        m_numberText.clear();
        return NumberCheck::Refused;
    }
    if (number < 1 || number > LessonBook::lessonCount) {
        return NumberCheck::Refused;
    }
    m_numero = number;
    const QString lesson = m_book.localLesson(number);
    // The empty lesson shows as an empty field.
    m_lessonText = lesson == LessonBook::emptyLesson() ? QString() : lesson;
    return NumberCheck::Accepted;
}

void LessonSettingsEditor::EditCaractereLessonChange(const QString& text) {
    QString lesson = text.toLower();
    lesson.remove(QLatin1Char(' '));
    m_lessonText = lesson.left(LessonBook::maxLessonLength);
}

bool LessonSettingsEditor::ButtonLocalLessonEnterClick() {
    if (m_numero == 0) {
        return false;
    }
    m_book.setLocalLesson(m_numero, m_lessonText);
    // Reselecting and reapplying the unchanged chooser text lets the selection and caption follow
    // the stored lesson. For example, a caption that named this lesson becomes Chosen once the
    // lesson no longer matches the text.
    const QString text = m_chooser.text();
    m_chooser.selectItemMatchingText();
    if (!text.isEmpty() && text != LessonBook::emptyLesson()) {
        m_chooser.ButtonChoixCaractereOKClick();
    }
    return true;
}

void LessonSettingsEditor::changeKochOrder(const QString& order) {
    // Marks the order as edited, so Exit reapplies the first lesson and Cancel restores the order.
    m_kochEdited = true;
    m_book.setKochOrder(order);
}

void LessonSettingsEditor::BitBtnDefaultKochClick() {
    changeKochOrder(LessonBook::defaultKochOrder());
}

void LessonSettingsEditor::setKochChecked(bool koch) {
    m_book.setActiveSet(koch ? LessonSetKind::Koch : LessonSetKind::Local);
}

bool LessonSettingsEditor::ButtonLocalLessonExitClick() {
    // Recorded before the possible refusal, so a later Cancel still sees the changed set.
    m_choiceChanged = kochChecked() != m_kochAtOpen;
    if (kochChecked() && m_book.kochLesson(1) == LessonBook::emptyLesson()) {
        return false;
    }
    // Koch kept with an untouched order leaves nothing to apply.
    if (kochChecked() && !m_kochEdited && !m_choiceChanged) {
        close();
        return true;
    }
    // a new set, or a new Koch order: its first lesson becomes the chosen characters
    if (m_choiceChanged || kochChecked()) {
        // Page 1, item 0 puts the first lesson into the edit text. With Local unchanged, the
        // current text is reapplied instead, picking up lessons stored with Enter.
        m_chooser.showFirstPage();
    }
    close();
    m_chooser.ButtonChoixCaractereOKClick();
    return true;
}

void LessonSettingsEditor::BitBtnCancelKOCHClick() {
    // Besides the Koch check, only a changed set or order brings back the whole chooser state.
    // Otherwise just its pages come back, so a text or selection changed since opening stays.
    const bool changed = m_kochEdited || m_choiceChanged || kochChecked() != m_kochAtOpen;
    setKochChecked(m_kochAtOpen);
    if (changed) {
        m_book.setKochOrder(m_kochOrderAtOpen);
        m_chooser.restore(m_chooserAtOpen);
    } else {
        LessonChooser::State state = m_chooser.state();
        state.page = m_chooserAtOpen.page;
        state.selectionPage = m_chooserAtOpen.selectionPage;
        m_chooser.restore(state);
    }
    close();
}

void LessonSettingsEditor::close() {
    m_open = false;
    m_kochEdited = false;
    m_choiceChanged = false;
}

} // namespace kalventor::training
