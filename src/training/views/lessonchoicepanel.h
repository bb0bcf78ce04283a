// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/views/lessoncombobox.h"

#include <QWidget>
#include <memory>

namespace Ui {
class LessonChoicePanel;
}

namespace kalventor::training {

class LessonBook;
class LessonChooser;

/// The content of the chosen-character panel: the chosen characters above the list of 20
/// lessons of the active set, the page buttons and lesson numbers, OK, Cancel and the way
/// to the lesson settings. Typing, picking and paging go to the lesson chooser; applying,
/// cancelling and opening other windows are announced to whoever shows the panel.
class LessonChoicePanel : public QWidget {
    Q_OBJECT
public:
    LessonChoicePanel(LessonChooser& chooser, const LessonBook& book, QWidget* parent = nullptr);
    ~LessonChoicePanel() override;

    /// Shows the chooser's page, items, selection and text, and the active set.
    void refresh();
    /// The page buttons as on the first page, whatever page is shown (a new set was ticked).
    void showPageButtonsOfFirstPage();
    /// LabelCurrentLessonSet names the active set of lessons.
    void showLessonSet();
    [[nodiscard]] LessonComboBox* comboBox() const;
    /// Cancel is taken away while characters must be chosen (the quiz after the vocabulary
    /// or the exam).
    void setCancelEnabled(bool enabled);
    [[nodiscard]] bool cancelEnabled() const;

Q_SIGNALS:
    /// OK, Enter in the field or a double click on a lesson.
    void okClicked();
    /// Cancel or Esc in the field.
    void cancelClicked();
    /// ButtonSetLesson, or a right click on the list with `lessonNumber` the selected
    /// lesson (0 when none is selected).
    void lessonSettingsRequested(int lessonNumber);
    void helpClicked();
    /// A refused key or page button.
    void beepRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectComboBox();
    void connectButtons();
    void textEdited(const QString& text);
    void navigate(LessonComboBox::Key key);
    void wheelTurned(int delta);
    void pageButton(bool moved);

    std::unique_ptr<Ui::LessonChoicePanel> m_ui;
    LessonChooser& m_chooser;
    const LessonBook& m_book;
};

} // namespace kalventor::training
