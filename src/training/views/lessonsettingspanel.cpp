// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonsettingspanel.h"

#include "training/lessonbook.h"
#include "training/lessonsettingseditor.h"
#include "ui_lessonsettingspanel.h"

#include <QEvent>
#include <algorithm>

namespace kalventor::training {

namespace {

/// Replaces a field's text by `text` with the caret at `caret`, as typing would leave it.
void showText(QLineEdit* field, const QString& text, int caret) {
    // Setting the text only when it differs leaves the field alone when the editor kept the typed
    // text, since setText also clears the field's undo history.
    if (field->text() != text) {
        field->setText(text);
    }
    // The caret is clamped into 0..length of the new text; for "abc" a caret of 5 becomes 3 and a
    // caret of -1 becomes 0.
    field->setCursorPosition(std::clamp(caret, 0, static_cast<int>(text.size())));
}

} // namespace

LessonSettingsPanel::LessonSettingsPanel(LessonSettingsEditor& editor, const LessonBook& book,
                                         QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::LessonSettingsPanel>()), m_editor(editor),
      m_book(book) {
    // The generated widgets must exist before the connect calls below take their addresses.
    m_ui->setupUi(this);
    connectLocalLessons();
    connectKoch();
    // Fills the fields from the editor and the book so the panel opens on their current state.
    refresh();
}

LessonSettingsPanel::~LessonSettingsPanel() = default;

void LessonSettingsPanel::refresh() {
    // setText does not emit textEdited, so these updates never come back into numberChanged or
    // lessonTextEdited.
    m_ui->EditNumeroLesson->setText(m_editor.numberText());
    m_ui->EditCaractereLesson->setText(m_editor.lessonText());
    // The Koch field is rewritten only when it differs, so a refresh does not move the caret of an
    // unchanged order to its end.
    if (m_ui->editkochlist->text() != m_book.kochOrder()) {
        m_ui->editkochlist->setText(m_book.kochOrder());
    }
    // The two boxes are always set opposite, one from the editor's Koch flag and one from its
    // negation.
    const bool koch = m_editor.kochChecked();
    m_ui->CheckBoxKOCH->setChecked(koch);
    m_ui->CheckBoxLOCAL->setChecked(!koch);
}

// setText alone would not reach the editor, because the number field is connected through
// textEdited; numberChanged is called directly so the number is checked as typing would.
void LessonSettingsPanel::setLessonNumber(int number) {
    const QString text = QString::number(number);
    m_ui->EditNumeroLesson->setText(text);
    numberChanged(text);
}

void LessonSettingsPanel::focusNumberField() {
    m_ui->EditNumeroLesson->selectAll();
    m_ui->EditNumeroLesson->setFocus();
}

void LessonSettingsPanel::connectLocalLessons() {
    // textEdited fires only for user edits, so the panel's own setText calls cannot loop back into
    // the editor.
    connect(m_ui->EditNumeroLesson, &QLineEdit::textEdited, this,
            &LessonSettingsPanel::numberChanged);
    connect(m_ui->EditCaractereLesson, &QLineEdit::textEdited, this,
            &LessonSettingsPanel::lessonTextEdited);
    // Return in the lesson field and the Enter button store the lesson the same way.
    connect(m_ui->EditCaractereLesson, &QLineEdit::returnPressed, this,
            &LessonSettingsPanel::enterClicked);
    connect(m_ui->ButtonLocalLessonEnter, &QPushButton::clicked, this,
            &LessonSettingsPanel::enterClicked);
    connect(m_ui->CheckBoxLOCAL, &QCheckBox::clicked, this,
            [this](bool checked) { lessonSetClicked(false, checked); });
    connect(m_ui->ButtonLocalLessonExit, &QPushButton::clicked, this,
            &LessonSettingsPanel::exitClicked);
    connect(m_ui->ButtonLocalLessonHelp, &QToolButton::clicked, this,
            &LessonSettingsPanel::helpClicked);
}

void LessonSettingsPanel::connectKoch() {
    connect(m_ui->editkochlist, &QLineEdit::textEdited, this,
            &LessonSettingsPanel::kochOrderEdited);
    // The editor restores the default Koch order first; refresh then shows it and the boxes.
    connect(m_ui->BitBtnDefaultKoch, &QToolButton::clicked, this, [this] {
        m_editor.BitBtnDefaultKochClick();
        refresh();
    });
    connect(m_ui->CheckBoxKOCH, &QCheckBox::clicked, this,
            [this](bool checked) { lessonSetClicked(true, checked); });
    // The Koch group's OK and the local Exit raise the same signal.
    connect(m_ui->ButtonKochExit, &QPushButton::clicked, this, &LessonSettingsPanel::exitClicked);
    connect(m_ui->BitBtnCancelKOCH, &QPushButton::clicked, this,
            &LessonSettingsPanel::cancelClicked);
}

void LessonSettingsPanel::numberChanged(const QString& text) {
    // Even a refused number is followed by rewriting the field from the editor, so the field
    // always shows what the editor kept.
    if (m_editor.EditNumeroLessonChange(text) == LessonSettingsEditor::NumberCheck::Refused) {
        Q_EMIT beepRequested();
    }
    if (m_ui->EditNumeroLesson->text() != m_editor.numberText()) {
        m_ui->EditNumeroLesson->setText(m_editor.numberText());
    }
    // The lesson text always follows the number, showing the lesson stored under it.
    m_ui->EditCaractereLesson->setText(m_editor.lessonText());
}

void LessonSettingsPanel::lessonTextEdited(const QString& text) {
    // The caret and the spaces before it are taken before the editor changes the text; the caret
    // is then moved back one place per space, e.g. "a b" with the caret at 3 and one space before
    // it gives caret 2.
    const int caret = m_ui->EditCaractereLesson->cursorPosition();
    const auto spacesBefore = text.left(caret).count(QLatin1Char(' '));
    m_editor.EditCaractereLessonChange(text);
    showText(m_ui->EditCaractereLesson, m_editor.lessonText(),
             caret - static_cast<int>(spacesBefore));
}

void LessonSettingsPanel::kochOrderEdited(const QString& text) {
    const int caret = m_ui->editkochlist->cursorPosition();
    // The field then shows the book's Koch order, which may differ from what was typed; the caret
    // stays at its typed place, clamped by showText.
    m_editor.changeKochOrder(text);
    showText(m_ui->editkochlist, m_book.kochOrder(), caret);
}

void LessonSettingsPanel::enterClicked() {
    // A failed Enter beeps and sends the focus back to the number field without announcing
    // anything.
    if (!m_editor.ButtonLocalLessonEnterClick()) {
        Q_EMIT beepRequested();
        m_ui->EditNumeroLesson->setFocus();
        return;
    }
    // After a stored lesson the number field is selected, ready for the next one.
    Q_EMIT lessonStored();
    focusNumberField();
}

void LessonSettingsPanel::lessonSetClicked(bool koch, bool checked) {
    // the two boxes always disagree: unchecking one checks the other
    m_editor.setKochChecked(koch == checked);
    // refresh ticks the boxes again from the editor, so the box just clicked and its partner end
    // up opposite.
    refresh();
    Q_EMIT lessonSetChanged(checked);
}

void LessonSettingsPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The generated captions are translated again when the application's language changes.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
