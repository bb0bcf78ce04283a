// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/lessonbook.h"
#include "training/lessonchooser.h"

#include <QString>

namespace kalventor::training {

/// The lesson settings panel (PanelLocalLesson): editing local lessons by number, typing
/// the Koch order and choosing which set of lessons is active. Exit makes a newly chosen
/// set's first lesson the chosen characters; Cancel undoes the set and order changes but
/// keeps the lessons stored with Enter.
class LessonSettingsEditor {
public:
    /// How EditNumeroLessonChange took the typed number; Refused asks for a beep.
    enum class NumberCheck { Empty, Accepted, Refused };

    LessonSettingsEditor(LessonBook& book, LessonChooser& chooser);

    /// Opening the panel: remembers what Cancel restores.
    void open();
    [[nodiscard]] bool isOpen() const { return m_open; }

    /// EditNumeroLessonChange.
    NumberCheck EditNumeroLessonChange(const QString& text);
    /// The typed lesson number (`numero`), 0 when invalid.
    [[nodiscard]] int numero() const { return m_numero; }
    [[nodiscard]] const QString& numberText() const { return m_numberText; }
    /// The lesson text field: lower case, spaces removed as typed, at most 55 characters.
    [[nodiscard]] const QString& lessonText() const { return m_lessonText; }
    void EditCaractereLessonChange(const QString& text);
    /// Enter: stores the lesson; false (a beep) without a valid number.
    bool ButtonLocalLessonEnterClick();

    /// A change of the Koch order field (editkochlist).
    void changeKochOrder(const QString& order);
    void BitBtnDefaultKochClick();
    [[nodiscard]] bool kochChecked() const { return m_book.activeSet() == LessonSetKind::Koch; }
    /// CheckBoxKOCH checked (or CheckBoxLOCAL unchecked) for `koch`; the other follows.
    void setKochChecked(bool koch);

    /// Exit: false when the panel must stay open (Koch chosen with an empty order).
    bool ButtonLocalLessonExitClick();
    /// Cancel.
    void BitBtnCancelKOCHClick();

private:
    void close();

    LessonBook& m_book;
    LessonChooser& m_chooser;
    bool m_open = false;
    int m_numero = 0;
    QString m_numberText;
    QString m_lessonText;
    bool m_kochEdited = false;
    bool m_choiceChanged = false;
    bool m_kochAtOpen = false;
    QString m_kochOrderAtOpen;
    LessonChooser::State m_chooserAtOpen;
};

} // namespace kalventor::training
