// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/quiz/quizsession.h"

#include <QWidget>
#include <memory>

namespace Ui {
class QuizPanel;
}

namespace kalventor::training {

/// The Quiz mode's panel: PLAY and Stop, the series length, the answer delay and its
/// options, the answer box and the report group with its faces and mark. It shows the
/// quiz's state and forwards the user's clicks and keys to it; what the quiz does about
/// them is the quiz's own business.
class QuizPanel : public QWidget {
    Q_OBJECT
public:
    explicit QuizPanel(QuizSession& quiz, QWidget* parent = nullptr);
    ~QuizPanel() override;

    /// The options of the panel's own controls, shown as `options` holds them.
    void showOptions(const QuizOptions& options);
    /// EditCaractersQuiz: the lesson caption of the active character set.
    void setLessonCaption(const QString& caption);
    /// LabelOccurence: "(Equal occurrence)" or nothing.
    void setOccurrenceText(const QString& text);
    /// The quiz panel as entered: PLAY usable and the focus in the answer box.
    void showIdle();
    /// Types `text` into the answer box as the user would.
    void typeAnswer(const QString& text);
    void pressPlay();
    /// PLAY is taken away while a panel that changes the characters asked is open.
    void setPlayEnabled(bool enabled);

Q_SIGNALS:
    /// PLAY at the start of a series: the wiring takes the playback first.
    void playRequested();
    void detailedReportRequested();
    void lessonClicked();
    void helpRequested();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void connectQuiz();
    void showRunning(bool running);
    void showFace(QuizSession::Face face);
    void changeOptions(void (*change)(QuizOptions&, int), int value);
    void toggleMarkHidden();

    std::unique_ptr<Ui::QuizPanel> m_ui;
    QuizSession& m_quiz;
    bool m_markHidden = false;
    bool m_playAllowed = true;
};

} // namespace kalventor::training
