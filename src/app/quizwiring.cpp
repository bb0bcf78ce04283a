// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/quizwiring.h"

#include "app/playbackarbiter.h"
#include "app/quizcharactersource.h"
#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "audio/soundcontrols.h"
#include "base/clock.h"
#include "shell/windowparts.h"
#include "shell/zoomtable.h"
#include "training/quiz/quizreportfile.h"
#include "training/quiz/views/quizpanel.h"
#include "training/quiz/views/quizreportwindow.h"
#include "training/views/lessonpanels.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QLayout>

namespace kalventor::app {

using training::QuizOptions;
using training::QuizSession;

namespace {
// The help topic the quiz panel's help button opens.
constexpr int quizHelpTopic = 22;
}

// The quiz's speed is the speed of the program's sound controls: reading and setting it go
// straight to them, with no copy kept here.
int QuizWiring::Speed::speed() const {
    return m_controls.speed();
}

void QuizWiring::Speed::setSpeed(int wpm) {
    m_controls.setSpeed(wpm);
}

// The session draws from the pool of the character source the Random mode fills. The panel, report
// and menus are built and linked before showOptions puts the session's options on them.
QuizWiring::QuizWiring(const FeatureContext& context, Options options)
    : m_context(context), m_options(options), m_parts(context.parts), m_speed(context.controls),
      m_quiz(context.engine, context.workingTable, context.random, context.clock,
             options.characters.pool()) {
    // m_speed is a member of this object, so the pointer stays valid as long as the session does.
    m_quiz.setSpeedControl(&m_speed);
    m_panel = std::make_unique<training::QuizPanel>(m_quiz);
    m_parts.frames.quiz->layout()->addWidget(m_panel.get());
    // a window of the main window's: kept above it, enlarged with it
    m_report =
        std::make_unique<training::QuizReportWindow>(m_quiz.statistics(), &context.frame.widget());
    // As a tool window the report stays above the main window that is its parent.
    m_report->setWindowFlag(Qt::Tool);
    m_report->setTexts(m_context.shell.texts());
    // The caption is set once here; the connection below keeps the panel and the report in step
    // with later lesson changes.
    m_panel->setLessonCaption(m_options.characters.lessonCaption());
    connect(&m_options.characters, &QuizCharacterSource::lessonCaptionChanged, this,
            [this](const QString& caption) {
                m_panel->setLessonCaption(caption);
                m_report->setLessonCaption(caption);
            });
    connectMenus();
    connectQuiz();
    showOptions();
}

QuizWiring::~QuizWiring() = default;

// Every menu option goes through changeOptions, so the session gets a whole options set each time
// and the menus are redrawn from what it then holds.
void QuizWiring::connectMenus() {
    const auto& menus = m_parts.quizMenus;
    connect(menus.equalOccurrence, &QAction::triggered, this,
            [this](bool on) { changeOptions([on](QuizOptions& o) { o.equalOccurrence = on; }); });
    connect(menus.replayWrong, &QAction::triggered, this,
            [this](bool on) { changeOptions([on](QuizOptions& o) { o.replayWrong = on; }); });
    // The action's index is the delay in seconds: the fourth action, index 3, sets a 3-second
    // first-character delay. showOptions maps seconds back to the action the same way.
    for (int i = 0; i < static_cast<int>(menus.firstDelays.size()); ++i) {
        connect(menus.firstDelays.at(i), &QAction::triggered, this, [this, i] {
            changeOptions([i](QuizOptions& o) { o.firstCharacterDelaySeconds = i; });
        });
    }
    for (int i = 0; i < static_cast<int>(menus.resumeDelays.size()); ++i) {
        connect(menus.resumeDelays.at(i), &QAction::triggered, this,
                [this, i] { changeOptions([i](QuizOptions& o) { o.resumeDelaySeconds = i; }); });
    }
    connect(menus.maskReport, &QAction::triggered, this,
            [this](bool on) { changeOptions([on](QuizOptions& o) { o.maskReport = on; }); });
    // The delay position moves one step per menu action, from the session's current position.
    connect(menus.delayUp, &QAction::triggered, this,
            [this] { m_quiz.setDelayPosition(m_quiz.delayPosition() + 1); });
    connect(menus.delayDown, &QAction::triggered, this,
            [this] { m_quiz.setDelayPosition(m_quiz.delayPosition() - 1); });
    // These two options belong to the Random mode; the quiz follows them through the character
    // source.
    connect(&m_options.characters, &QuizCharacterSource::enterStopsChanged, this,
            [this](bool on) { changeOptions([on](QuizOptions& o) { o.enterStops = on; }); });
    connect(&m_options.characters, &QuizCharacterSource::closingSoundChanged, this,
            [this](bool on) { changeOptions([on](QuizOptions& o) { o.closingSound = on; }); });
}

void QuizWiring::connectQuiz() {
    connect(m_panel.get(), &training::QuizPanel::playRequested, this, [this] {
        // The pool window is read at each play, so a lesson chosen since the last play is what the
        // quiz draws from.
        m_quiz.setPoolWindow(m_options.characters.poolWindow());
        m_context.arbiter.take(PlaybackHolder::Quiz, &m_quiz);
    });
    connect(m_panel.get(), &training::QuizPanel::detailedReportRequested, this,
            &QuizWiring::showReport);
    connect(m_panel.get(), &training::QuizPanel::helpRequested, this,
            [this] { m_context.shell.openHelp(quizHelpTopic); });
    connect(m_panel.get(), &training::QuizPanel::lessonClicked, this,
            &QuizWiring::chooseCharacters);
    connect(&m_options.characters, &QuizCharacterSource::playEnabled, m_panel.get(),
            &training::QuizPanel::setPlayEnabled);
    // While the quiz's controls run, equal occurrence is locked and the shared SetItems control is
    // not wanted. When they stop, the playback taken in playRequested is given back.
    connect(&m_quiz, &QuizSession::controlsRunningChanged, this, [this](bool running) {
        m_parts.quizMenus.equalOccurrence->setEnabled(!running);
        m_context.arbiter.setWanted(SharedControl::SetItems, !running);
        if (!running) {
            m_context.arbiter.release(PlaybackHolder::Quiz);
        }
    });
    // A refused quiz never runs, so the playback taken at play is released here before the
    // warning.
    connect(&m_quiz, &QuizSession::quizRefused, this, [this] {
        m_context.arbiter.release(PlaybackHolder::Quiz);
        m_context.shell.warn(m_context.shell.texts().noMorseCharacters);
    });
    connect(&m_quiz, &QuizSession::askingCharacter, this, [this] { m_report->hide(); });
    connect(&m_quiz, &QuizSession::reportCleared, this, [this] {
        m_report->refresh();
        m_report->hide();
    });
    // speedNotes gives the answer-speed line first and the copying-speed line second. value()
    // yields an empty string for a missing line, which clears that text.
    connect(&m_quiz, &QuizSession::answerSpeedChanged, this, [this] {
        const QStringList lines =
            training::QuizReportFile::speedNotes(m_quiz, m_context.shell.texts());
        m_report->setAnswerSpeedText(lines.value(0));
        m_report->setCopyingSpeedText(lines.value(1));
    });
    connect(&m_quiz, &QuizSession::answerSpeedCleared, this, [this] {
        m_report->setAnswerSpeedText({});
        m_report->setCopyingSpeedText({});
    });
    connect(&m_quiz, &QuizSession::beepMuteRequested, this,
            [this](bool mute) { m_context.shell.setBeepMuted(mute); });
    connect(m_report.get(), &training::QuizReportWindow::saveRequested, this,
            &QuizWiring::saveReport);
}

// Changing the characters while a quiz runs would change what is being asked, so the quiz is
// stopped first.
void QuizWiring::chooseCharacters() {
    // the characters asked change: a running quiz ends first
    if (m_quiz.controlsRunning()) {
        m_quiz.ButtonQuizStopClick();
    }
    m_options.characters.chooseCharacters();
}

// An option change copies the session's options, edits the one field, hands the whole set back and
// redraws the menus. For example, ticking Replay wrong sets replayWrong to true in the copy, and
// setOptions then receives every other field unchanged.
void QuizWiring::changeOptions(const std::function<void(QuizOptions&)>& change) {
    QuizOptions options = m_quiz.options();
    change(options);
    m_quiz.setOptions(options);
    showOptions();
}

void QuizWiring::showOptions() {
    const QuizOptions& o = m_quiz.options();
    const auto& menus = m_parts.quizMenus;
    menus.equalOccurrence->setChecked(o.equalOccurrence);
    menus.replayWrong->setChecked(o.replayWrong);
    // The delay seconds index the delay actions directly; at() throws if the seconds reach the
    // number of actions.
    menus.firstDelays.at(static_cast<std::size_t>(o.firstCharacterDelaySeconds))->setChecked(true);
    menus.resumeDelays.at(static_cast<std::size_t>(o.resumeDelaySeconds))->setChecked(true);
    menus.maskReport->setChecked(o.maskReport);
    // With equal occurrence off, the panel's occurrence text is cleared.
    const QString occurrence =
        o.equalOccurrence ? m_context.shell.texts().equalOccurrence : QString();
    m_panel->setOccurrenceText(occurrence);
    m_report->setEqualOccurrence(o.equalOccurrence);
    m_panel->showOptions(o);
}

// showOptions is run again because the occurrence text comes from the language's texts.
void QuizWiring::languageChanged() {
    m_report->setTexts(m_context.shell.texts());
    showOptions();
}

void QuizWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    m_report->setZoomPercent(step.percent);
}

// Texts and statistics are refreshed before showing, so an open report reflects the current
// language and results.
void QuizWiring::showReport() {
    m_report->setTexts(m_context.shell.texts());
    m_report->refresh();
    m_report->show();
    m_report->raise();
}

void QuizWiring::saveReport() {
    const base::LocalizedTexts& texts = m_context.shell.texts();
    const training::QuizReportHeaders headers{texts.reportCharacters, texts.reportCode,
                                              texts.reportPlayed, texts.reportErrors,
                                              texts.reportSuccess};
    // One wall-clock reading gives both the file name and the time saved in the report.
    const QDateTime now = m_context.clock.wallTime();
    // the report has a name of its own: it goes where the user's files go, without asking
    const QString path = QDir(m_context.shell.userFiles().folder())
                             .filePath(training::QuizReportFile::fileName(now));
    const auto result =
        training::QuizReportFile::save(m_quiz.statistics(), headers, now, path,
                                       training::QuizReportFile::speedNotes(m_quiz, texts));
    // Only Saved and Failed are told to the user; any other status passes silently.
    if (result.status == training::QuizReportFile::Result::Status::Saved) {
        m_context.shell.inform(base::LocalizedTexts::reportSavedAs(path));
    } else if (result.status == training::QuizReportFile::Result::Status::Failed) {
        m_context.shell.warn(texts.cantCreateQuizFile);
    }
}

// Mode ------------------------------------------------------------------------------------

void QuizWiring::entered() {
    // If a word series is chosen, it is switched back to a character set, since a quiz asks single
    // characters.
    m_quiz.RadioButtonQuizClick();
    if (m_options.characters.wordSeriesChosen()) {
        // a quiz asks single characters: a character set must be chosen
        m_options.characters.chooseCharactersInstead();
    }
    // the quiz draws from the chosen characters alone
    m_context.arbiter.setWanted(SharedControl::SeriesItems, false);
    m_panel->showIdle();
}

void QuizWiring::left() {
    // The session is told of the mode change before any running quiz is stopped, and the report is
    // hidden whether or not a quiz ran.
    m_quiz.otherModeEntered();
    if (m_quiz.isRunning() || m_quiz.controlsRunning()) {
        m_quiz.stopForModeSwitch();
    }
    m_report->hide();
    m_context.arbiter.setWanted(SharedControl::SeriesItems, true);
}

// The mode counts as busy only while the quiz's controls run.
bool QuizWiring::busy() const {
    return m_quiz.controlsRunning();
}

// Settings --------------------------------------------------------------------------------

void QuizWiring::applySettings(const Settings& settings) {
    // Enter-stops and the closing sound do not come from the quiz's settings: they are read from
    // the character source, that is the Random mode.
    const QuizSettings& s = settings.quiz;
    QuizOptions o = m_quiz.options();
    o.count = s.count;
    o.delayPosition = s.delayStep;
    o.variableSpeed = s.variableSpeed;
    o.variableDelay = s.variableDelay;
    o.shortenDelay = s.shortenDelay;
    o.resumeDelaySeconds = s.resumeDelaySeconds;
    o.replayWrong = s.replayWrongCharacter;
    o.equalOccurrence = s.equalOccurrence;
    o.firstCharacterDelaySeconds = s.okDelaySeconds;
    o.maskReport = s.hideReport;
    o.enterStops = m_options.characters.enterStops();
    o.closingSound = m_options.characters.closingSound();
    m_quiz.setOptions(o);
    // The delay position is also passed through setDelayPosition after the options are set.
    m_quiz.setDelayPosition(o.delayPosition);
    showOptions();
}

void QuizWiring::storeSettings(Settings& settings) const {
    // Enter-stops and the closing sound are not stored here, since applySettings takes them from
    // the character source.
    const QuizOptions& o = m_quiz.options();
    QuizSettings& s = settings.quiz;
    s.count = o.count;
    s.delayStep = o.delayPosition;
    s.variableSpeed = o.variableSpeed;
    s.variableDelay = o.variableDelay;
    s.shortenDelay = o.shortenDelay;
    s.resumeDelaySeconds = o.resumeDelaySeconds;
    s.replayWrongCharacter = o.replayWrong;
    s.equalOccurrence = o.equalOccurrence;
    s.okDelaySeconds = o.firstCharacterDelaySeconds;
    s.hideReport = o.maskReport;
}

} // namespace kalventor::app
