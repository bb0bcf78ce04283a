// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

class QLineEdit;

namespace Ui {
class LessonSettingsPanel;
}

namespace kalventor::training {

class LessonBook;
class LessonSettingsEditor;

/// The content of the lesson settings panel: a local lesson edited by its number, the Koch
/// learning order and the choice between the local and the Koch lessons. Typing goes to the
/// lesson settings editor; Exit, Cancel and help are announced to whoever shows the panel.
class LessonSettingsPanel : public QWidget {
    Q_OBJECT
public:
    LessonSettingsPanel(LessonSettingsEditor& editor, const LessonBook& book,
                        QWidget* parent = nullptr);
    ~LessonSettingsPanel() override;

    /// Shows the editor's number and lesson, the Koch order and the chosen set.
    void refresh();
    /// The number field receives `number` as if it was typed (a right click on a lesson).
    void setLessonNumber(int number);
    /// Selects the number field's text and gives it the focus, ready for the next lesson.
    void focusNumberField();

Q_SIGNALS:
    /// Enter stored a lesson: the list of lessons may show it.
    void lessonStored();
    /// The other set of lessons was ticked; `checkedOne` is true when a box was checked
    /// (rather than unchecked).
    void lessonSetChanged(bool checkedOne);
    /// Exit or the Koch group's OK.
    void exitClicked();
    void cancelClicked();
    void helpClicked();
    /// A refused lesson number, or Enter without one.
    void beepRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectLocalLessons();
    void connectKoch();
    void numberChanged(const QString& text);
    void lessonTextEdited(const QString& text);
    void kochOrderEdited(const QString& text);
    void enterClicked();
    void lessonSetClicked(bool koch, bool checked);

    std::unique_ptr<Ui::LessonSettingsPanel> m_ui;
    LessonSettingsEditor& m_editor;
    const LessonBook& m_book;
};

} // namespace kalventor::training
