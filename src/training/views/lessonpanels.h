// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <memory>

class QWidget;

namespace kalventor::training {

class LessonBook;
class LessonChoicePanel;
class LessonChooser;
class LessonSettingsEditor;
class LessonSettingsPanel;
class LessonHelpWindow;

/// The two settings panels of the lessons as the main window shows them: the chosen
/// characters with their list of lessons, and the lesson settings, each filling a frame
/// that opens over the mode panels, plus the lesson help window. Opening one closes the
/// other the way its own button would; what the rest of the window must follow is announced.
class LessonPanels : public QObject {
    Q_OBJECT
public:
    static constexpr int helpTopic = 31;

    struct Frames {
        QWidget* choice = nullptr;   ///< PanelChoixRandom
        QWidget* settings = nullptr; ///< PanelLocalLesson
        QWidget* window = nullptr;   ///< the main window: the help window is centred on it
    };

    LessonPanels(LessonChooser& chooser, LessonSettingsEditor& editor, const LessonBook& book,
                 const Frames& frames, QObject* parent = nullptr);
    ~LessonPanels() override;

    [[nodiscard]] bool choiceOpen() const;
    [[nodiscard]] bool settingsOpen() const;
    /// Shows the lessons, the chosen characters and the Koch order again.
    void refresh();

    /// The chosen characters: "&Chosen characters", the change button.
    void MenuChoixCaracteresClick();
    /// The chosen characters without Cancel: a set must be chosen (the quiz entered while
    /// the vocabulary or the exam was the set). Cancel comes back when the panel closes.
    void chooseCharactersWithoutCancel();
    /// The lesson settings, with `lessonNumber` (1..60) in the number field when not 0.
    void MenuLocallessonClick(int lessonNumber = 0);
    /// Stop or Quit: the lesson settings close as with Exit, the chosen characters as with
    /// Cancel (not while Cancel is taken away); false when neither is open.
    bool closeOpenPanel();

    [[nodiscard]] LessonChoicePanel& choicePanel() { return *m_choicePanel; }
    [[nodiscard]] LessonSettingsPanel& settingsPanel() { return *m_settingsPanel; }
    [[nodiscard]] LessonHelpWindow& helpWindow() { return *m_help; }

Q_SIGNALS:
    /// The quiz's PLAY button is given back (true) or taken away while a panel is open.
    void quizPlayEnabled(bool enabled);
    void choicePanelOpened();
    void choicePanelClosed();
    /// The lesson settings closed: the keyboard goes back to the text entry.
    void settingsPanelClosed();
    void helpRequested(int topic);
    void beepRequested();

private:
    void connectChoicePanel();
    void connectSettingsPanel();
    void ButtonChoixCaractereOKClick();
    void ButtonCancelChoixClick();
    void hideChoicePanel();
    void ButtonLocalLessonExitClick();
    void BitBtnCancelKOCHClick();
    void hideSettingsPanel();

    LessonChooser& m_chooser;
    LessonSettingsEditor& m_editor;
    Frames m_frames;
    std::unique_ptr<LessonChoicePanel> m_choicePanel;
    std::unique_ptr<LessonSettingsPanel> m_settingsPanel;
    std::unique_ptr<LessonHelpWindow> m_help;
};

} // namespace kalventor::training
