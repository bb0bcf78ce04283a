// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonpanels.h"

#include "training/lessonchooser.h"
#include "training/lessonsettingseditor.h"
#include "training/views/lessonchoicepanel.h"
#include "training/views/lessonhelpwindow.h"
#include "training/views/lessonsettingspanel.h"

#include <QLayout>
#include <QWidget>

namespace kalventor::training {

namespace {

// The panel is shown, then raised above its siblings.
void open(QWidget* frame) {
    frame->show();
    frame->raise();
}

} // namespace

// The help window gets frames.window as its parent, while the two panels are put into the frames'
// layouts below, so those frames must already have layouts.
LessonPanels::LessonPanels(LessonChooser& chooser, LessonSettingsEditor& editor,
                           const LessonBook& book, const Frames& frames, QObject* parent)
    : QObject(parent), m_chooser(chooser), m_editor(editor), m_frames(frames),
      m_choicePanel(std::make_unique<LessonChoicePanel>(chooser, book)),
      m_settingsPanel(std::make_unique<LessonSettingsPanel>(editor, book)),
      m_help(std::make_unique<LessonHelpWindow>(frames.window)) {
    // The frames are what is shown and hidden; their visibility is what choiceOpen and
    // settingsOpen read.
    m_frames.choice->layout()->addWidget(m_choicePanel.get());
    m_frames.settings->layout()->addWidget(m_settingsPanel.get());
    connectChoicePanel();
    connectSettingsPanel();
}

LessonPanels::~LessonPanels() = default;

bool LessonPanels::choiceOpen() const {
    // isHidden tells whether the frame was hidden explicitly, whether or not its window is on
    // screen.
    return !m_frames.choice->isHidden();
}

bool LessonPanels::settingsOpen() const {
    return !m_frames.settings->isHidden();
}

void LessonPanels::refresh() {
    m_choicePanel->refresh();
    m_settingsPanel->refresh();
}

void LessonPanels::connectChoicePanel() {
    LessonChoicePanel* choice = m_choicePanel.get();
    connect(choice, &LessonChoicePanel::okClicked, this,
            &LessonPanels::ButtonChoixCaractereOKClick);
    connect(choice, &LessonChoicePanel::cancelClicked, this, &LessonPanels::ButtonCancelChoixClick);
    connect(choice, &LessonChoicePanel::lessonSettingsRequested, this,
            &LessonPanels::MenuLocallessonClick);
    connect(choice, &LessonChoicePanel::helpClicked, this,
            [this] { m_help->toggle(*m_frames.window); });
    connect(choice, &LessonChoicePanel::beepRequested, this, &LessonPanels::beepRequested);
    connect(m_help.get(), &LessonHelpWindow::moreHelpClicked, this,
            [this] { Q_EMIT helpRequested(helpTopic); });
}

void LessonPanels::connectSettingsPanel() {
    LessonSettingsPanel* settings = m_settingsPanel.get();
    LessonChoicePanel* choice = m_choicePanel.get();
    // A stored lesson can change the list, so the choice panel reads the chooser again.
    connect(settings, &LessonSettingsPanel::lessonStored, choice, &LessonChoicePanel::refresh);
    // When a set is ticked, the page buttons go back to those of the first page; the set label is
    // renewed in every case.
    connect(settings, &LessonSettingsPanel::lessonSetChanged, choice, [choice](bool checkedOne) {
        if (checkedOne) {
            choice->showPageButtonsOfFirstPage();
        }
        choice->showLessonSet();
    });
    connect(settings, &LessonSettingsPanel::exitClicked, this,
            &LessonPanels::ButtonLocalLessonExitClick);
    connect(settings, &LessonSettingsPanel::cancelClicked, this,
            &LessonPanels::BitBtnCancelKOCHClick);
    connect(settings, &LessonSettingsPanel::helpClicked, this,
            [this] { Q_EMIT helpRequested(helpTopic); });
    connect(settings, &LessonSettingsPanel::beepRequested, this, &LessonPanels::beepRequested);
}

void LessonPanels::MenuChoixCaracteresClick() {
    // When the panel is already open, it only takes the keyboard; the chooser is not reopened.
    if (choiceOpen()) {
        m_choicePanel->comboBox()->setFocus();
        return;
    }
    if (settingsOpen()) {
        // The settings panel is left through its exit path, which the editor may refuse; the
        // choice panel opens either way.
        ButtonLocalLessonExitClick();
    }
    open(m_frames.choice);
    // The chooser is opened before the refresh, so the panel shows the chooser's opening state.
    m_chooser.open();
    m_choicePanel->refresh();
    m_choicePanel->comboBox()->setFocus();
    // Quiz play stays off while the panel is open; hideChoicePanel turns it back on.
    Q_EMIT quizPlayEnabled(false);
    Q_EMIT choicePanelOpened();
}

void LessonPanels::ButtonChoixCaractereOKClick() {
    // When the chooser refuses the choice, a beep follows and the panel stays open.
    if (!m_chooser.ButtonChoixCaractereOKClick()) {
        Q_EMIT beepRequested();
        return;
    }
    hideChoicePanel();
}

void LessonPanels::chooseCharactersWithoutCancel() {
    MenuChoixCaracteresClick();
    // Cancel is turned off after opening; hideChoicePanel turns it back on, so only this opening
    // lacks it.
    m_choicePanel->setCancelEnabled(false);
}

void LessonPanels::ButtonCancelChoixClick() {
    if (!m_choicePanel->cancelEnabled()) {
        return; // Esc as well: a set must be chosen
    }
    m_chooser.cancel();
    hideChoicePanel();
}

void LessonPanels::hideChoicePanel() {
    m_help->hide();
    m_frames.choice->hide();
    // Cancel is turned back on so that the next ordinary opening has it, then the panel is
    // refreshed from the chooser.
    m_choicePanel->setCancelEnabled(true);
    m_choicePanel->refresh();
    Q_EMIT quizPlayEnabled(true);
    Q_EMIT choicePanelClosed();
}

void LessonPanels::MenuLocallessonClick(int lessonNumber) {
    // The choice is left through Cancel, so the chooser reverts; while Cancel is off, the choice
    // panel stays open as well.
    if (choiceOpen()) {
        ButtonCancelChoixClick();
    }
    // The editor is opened only when the settings panel is closed, so a second request keeps what
    // was being edited and only changes the number.
    if (!settingsOpen()) {
        open(m_frames.settings);
        m_editor.open();
        m_settingsPanel->refresh();
    }
    // 0, from ButtonSetLesson or from a right click with no selection, leaves the number field as
    // it was.
    if (lessonNumber > 0) {
        m_settingsPanel->setLessonNumber(lessonNumber);
    }
    m_settingsPanel->focusNumberField();
    Q_EMIT quizPlayEnabled(false);
}

bool LessonPanels::closeOpenPanel() {
    // Settings are closed first; the choice panel only when Cancel is allowed. false tells the
    // caller that nothing was closed.
    if (settingsOpen()) {
        ButtonLocalLessonExitClick();
        return true;
    }
    if (choiceOpen() && m_choicePanel->cancelEnabled()) {
        ButtonCancelChoixClick();
        return true;
    }
    return false;
}

void LessonPanels::ButtonLocalLessonExitClick() {
    if (!m_editor.ButtonLocalLessonExitClick()) {
        return; // Koch lessons without a Koch order: the panel stays
    }
    hideSettingsPanel();
}

void LessonPanels::BitBtnCancelKOCHClick() {
    // Unlike exit, cancel always hides the panel after the editor has run its cancel.
    m_editor.BitBtnCancelKOCHClick();
    hideSettingsPanel();
}

void LessonPanels::hideSettingsPanel() {
    m_frames.settings->hide();
    // Both panels are refreshed, since the lessons or the active set may have changed while
    // editing.
    refresh();
    Q_EMIT quizPlayEnabled(true);
    Q_EMIT settingsPanelClosed();
}

} // namespace kalventor::training
