// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/quizsession.h"

#include "audio/playbackengine.h"
#include "base/clock.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "training/ansitext.h"
#include "training/quiz/answerdelays.h"
#include "training/quiz/speedcontrol.h"

#include <algorithm>
#include <string>

namespace kalventor::training {

using namespace std::chrono_literals;

namespace {

// Five speed steps move the answer delay by one position: m_speedSteps going 4 to 5 shortens it, 5
// to 4 lengthens it again.
constexpr int speedStepsPerDelayStep = 5;
// Five right answers in a row raise the speed by one step.
constexpr int rightAnswersPerSpeedStep = 5;

// The one byte toAnsi gives for c, the form the Morse table and the engine queue take; only the
// first byte is kept.
std::uint8_t ansiOf(QChar c) {
    return static_cast<std::uint8_t>(toAnsi(QString(c)).front());
}

} // namespace

QuizSession::QuizSession(audio::PlaybackEngine& engine, const morse::MorseTable& table,
                         base::RandomGenerator& random, base::Clock& clock, const RandomPool& pool,
                         QObject* parent)
    : QObject(parent), m_engine(engine), m_table(table), m_random(random), m_clock(clock),
      m_pool(pool), m_answerTimer(clock.createTimer()), m_waitTimer(clock.createTimer()) {
    // Both timers fire once: the answer timer ends the answer delay by evaluating, the wait timer
    // ends whatever wait the current phase stands for.
    m_answerTimer->setSingleShot(true);
    m_answerTimer->setCallback([this] { evaluate(); });
    m_waitTimer->setSingleShot(true);
    m_waitTimer->setCallback([this] { onWaitOver(); });
    connect(&m_engine, &audio::PlaybackEngine::stopped, this, &QuizSession::onEngineStopped);
    m_remaining = m_options.count;
}

QuizSession::~QuizSession() = default;

// Options --------------------------------------------------------------------------------

void QuizSession::setOptions(const QuizOptions& options) {
    // The series count restarts only when the count really changes, so applying the same options
    // mid-series keeps the characters left.
    const int oldCount = m_options.count;
    m_options = options;
    m_options.count = std::clamp(options.count, QuizOptions::minCount, QuizOptions::maxCount);
    m_options.delayPosition = AnswerDelays::clamp(options.delayPosition);
    m_options.variableDelay = options.variableDelay && options.variableSpeed;
    m_options.resumeDelaySeconds =
        std::clamp(options.resumeDelaySeconds, 0, QuizOptions::maxResumeDelaySeconds);
    m_options.firstCharacterDelaySeconds = std::clamp(options.firstCharacterDelaySeconds, 0,
                                                      QuizOptions::maxFirstCharacterDelaySeconds);
    if (m_options.count != oldCount) {
        m_remaining = m_options.count;
    }
}

void QuizSession::setDelayPosition(int position) {
    m_options.delayPosition = AnswerDelays::clamp(position);
    Q_EMIT delayPositionChanged(m_options.delayPosition);
}

// Mode and buttons -----------------------------------------------------------------------

void QuizSession::RadioButtonQuizClick() {
    m_retryCharacter = QChar();
    m_remaining = m_options.count;
    Q_EMIT beepMuteRequested(true);
}

void QuizSession::otherModeEntered() {
    Q_EMIT beepMuteRequested(false);
}

void QuizSession::ButtonQuizStopClick() {
    // A user stop ends the streak and the speed-step count; the quiz itself is wound up in
    // onEngineStopped, connected to the engine's stopped signal.
    m_streak = 0;
    m_speedSteps = 0;
    m_engine.ButtonStopClick();
}

void QuizSession::stopForModeSwitch() {
    // m_modeSwitchStop is true only during ButtonStopClick, so a quizStopPart reached within that
    // call requests no closing sound.
    m_modeSwitchStop = true;
    m_engine.ButtonStopClick();
    m_modeSwitchStop = false;
}

bool QuizSession::EditReponseQuizEnter() {
    if (!m_options.enterStops) {
        return false;
    }
    if (m_controlsRunning) {
        ButtonQuizStopClick();
    }
    return true;
}

void QuizSession::ButtonMarkClick() {
    if (m_playquiz || m_phase != Phase::Idle) {
        return;
    }
    m_engine.enqueue(toAnsi(QString::number(m_mark) + u'/' + QString::number(m_asked)));
    m_engine.StartClick();
}

void QuizSession::ButtonResetReportClick() {
    m_mark = 0;
    m_remaining = m_options.count;
    // A character that is sounding or awaiting its answer stays counted as asked.
    m_asked = m_playquiz ? 1 : 0;
    m_statistics.clear();
    m_reviseText.clear();
    m_reviseShown.clear();
    m_markText.clear();
    m_elapsed = 0ms;
    m_answerSpeedKnown = false;
    m_copyingSpeed.clear();
    setAnswer({});
    Q_EMIT reportCleared();
    Q_EMIT markChanged({});
    Q_EMIT reviseShownChanged({});
    Q_EMIT answerSpeedCleared();
}

void QuizSession::EditReponseQuizChange(const QString& text) {
    // Nothing typed is kept before a character is asked, including during the first-character
    // delay.
    if (m_phase == Phase::Idle || m_phase == Phase::FirstCharacterDelay) {
        setAnswer({}); // no quiz: what is typed is cleared
        return;
    }
    // the box holds one character: the last key typed replaces the one before
    setAnswer(text.isEmpty() ? QString() : text.right(1).toLower());
    m_answeredAt = m_clock.now();
    // With Shorten delay, an answer typed during the answer delay cuts it to the early-evaluation
    // wait; one typed while the character plays is handled in endOfPlay.
    if (m_options.shortenDelay && m_phase == Phase::Answering && !m_answer.isEmpty()) {
        m_answerTimer->stop();
        startWait(Phase::EarlyEvaluation, earlyEvaluationWait);
    }
}

// Asking ---------------------------------------------------------------------------------

void QuizSession::ButtonQuizOKClick() {
    if (m_phase == Phase::FirstCharacterDelay) {
        return;
    }
    if (m_window.count <= 0) {
        refuse();
        return;
    }
    Q_EMIT askingCharacter();
    // Not yet running: a new series fills the bag; otherwise the next character comes from the
    // same bag.
    if (!m_controlsRunning) {
        startSeries();
        return;
    }
    askCharacter();
}

void QuizSession::refuse() {
    m_answerTimer->stop();
    m_waitTimer->stop();
    m_playquiz = false;
    m_engine.clearQueue();
    setPhase(Phase::Idle);
    setControlsRunning(false);
    Q_EMIT quizRefused();
}

void QuizSession::startSeries() {
    m_bag.fill(m_pool, m_window);
    m_seriesStart = m_clock.now();
    // askCharacter sets m_seriesStart again, so the first-character delay is not counted in the
    // elapsed time.
    if (m_options.firstCharacterDelaySeconds > 0) {
        startWait(Phase::FirstCharacterDelay,
                  std::chrono::seconds(m_options.firstCharacterDelaySeconds));
        Q_EMIT waitingChanged(true);
        return;
    }
    askCharacter();
}

void QuizSession::askCharacter() {
    // m_elapsed adds up over series until the report is reset; it restarts only when nothing has
    // been asked yet.
    if (!m_controlsRunning) {
        // the first character of a series
        if (m_asked == 0) {
            m_elapsed = 0ms;
        }
        m_seriesStart = m_clock.now();
        m_answerSpeedKnown = false;
        Q_EMIT seriesStarting();
        Q_EMIT answerSpeedCleared();
        setControlsRunning(true);
    }
    // The character is chosen before m_asked grows, and lowered so it compares with the lowered
    // answer.
    const std::uint8_t code = chooseCharacter();
    m_askedCharacter = fromAnsi(code).toLower();
    m_playquiz = true;
    setAnswer({});
    m_answeredAt.reset();
    ++m_asked;
    setPhase(Phase::Playing);
    Q_EMIT characterAsked(m_askedCharacter);
    m_engine.clearQueue();
    m_engine.enqueue(std::string(1, static_cast<char>(code)));
    // Time and speed are taken as the character is queued, since variable speed may change the
    // speed before it is evaluated.
    m_askedAt = m_clock.now();
    m_askedWpm = m_engine.timing().wpm;
    m_engine.StartClick();
}

std::uint8_t QuizSession::chooseCharacter() {
    // A character missed with Replay wrong set comes back once, without being drawn from the bag.
    if (!m_retryCharacter.isNull()) {
        const QChar retry = m_retryCharacter;
        m_retryCharacter = QChar();
        return ansiOf(retry);
    }
    return m_options.equalOccurrence ? m_bag.drawEqualized(m_random) : m_bag.draw(m_random);
}

audio::CharacterSilence QuizSession::characterSilence() const {
    return m_playquiz ? audio::CharacterSilence::Quiz : audio::CharacterSilence::Setting;
}

bool QuizSession::endOfPlay() {
    if (!m_playquiz || m_phase != Phase::Playing) {
        return true;
    }
    setFace(Face::Neutral);
    setPhase(Phase::Answering);
    m_answerTimer->start(AnswerDelays::interval(m_options.delayPosition));
    if (m_options.shortenDelay && !m_answer.isEmpty()) {
        m_answerTimer->stop();
        startWait(Phase::EarlyEvaluation, earlyEvaluationWait);
    }
    return true;
}

// Evaluation -----------------------------------------------------------------------------

void QuizSession::evaluate() {
    m_answerTimer->stop();
    const QChar asked = m_askedCharacter;
    // Right only when something was typed and it equals the asked character, both lowered; an
    // empty answer counts as wrong.
    const bool right = !m_answer.isEmpty() && m_answer == QString(asked);
    if (right) {
        setFace(Face::Right);
        ++m_mark;
        timeCopying(asked);
        adjustAfterRight();
    } else {
        setFace(Face::Wrong);
        adjustAfterWrong();
        noteForRevision(asked);
    }
    // Statistics and the mark line are updated for every answer, right or wrong, before any pause
    // or next step.
    recordStatistics(asked, !right);
    Q_EMIT characterEvaluated(asked, right);
    // A miss with a resume delay pauses first; m_lastWrong lets onWaitOver go on as after a wrong
    // answer.
    if (!right && m_options.resumeDelaySeconds > 0) {
        m_lastWrong = true;
        startWait(Phase::ResumePause, std::chrono::seconds(m_options.resumeDelaySeconds));
        return;
    }
    nextStep(!right);
}

void QuizSession::timeCopying(QChar asked) {
    if (!m_answeredAt) {
        return;
    }
    const int units = CopyingSpeed::lengthUnits(m_table.code(ansiOf(asked)));
    // The time from queuing to the last keystroke; an answer typed during playback counts as the
    // character's own length, since addAnswer takes the larger.
    m_copyingSpeed.addAnswer(units, m_askedWpm, *m_answeredAt - m_askedAt);
}

void QuizSession::speedStep(int delta) {
    if (m_speed == nullptr) {
        return;
    }
    const int wpm = m_speed->speed();
    // The speed moves only within minVariableSpeed..maxVariableSpeed, and not at all without a
    // speed control.
    if ((delta > 0 && wpm < maxVariableSpeed) || (delta < 0 && wpm > minVariableSpeed)) {
        m_speed->setSpeed(wpm + delta);
    }
}

void QuizSession::adjustAfterRight() {
    if (!m_options.variableSpeed) {
        return;
    }
    // A streak at zero or below starts at 1; at five it returns to 0 and the speed rises.
    m_streak = m_streak <= 0 ? 1 : m_streak + 1;
    if (m_streak < rightAnswersPerSpeedStep) {
        return;
    }
    m_streak = 0;
    speedStep(+1);
    if (m_options.variableDelay) {
        ++m_speedSteps;
        if (m_speedSteps % speedStepsPerDelayStep == 0) {
            setDelayPosition(m_options.delayPosition - 1);
        }
    }
}

void QuizSession::adjustAfterWrong() {
    if (!m_options.variableSpeed) {
        return;
    }
    m_streak = 0;
    speedStep(-1);
    if (m_options.variableDelay) {
        --m_speedSteps;
        // one below a multiple of five, with the remainder of a truncated division
        const int remainder = m_speedSteps % speedStepsPerDelayStep;
        // The remainder keeps the sign: from 0 to -1 it is -1, from 5 to 4 it is 4; both cross
        // below a multiple of five, undoing that multiple's delay step.
        if (remainder == speedStepsPerDelayStep - 1 || remainder == -1) {
            setDelayPosition(m_options.delayPosition + 1);
        }
    }
}

void QuizSession::noteForRevision(QChar c) {
    // With a resume delay every miss is appended, repeats included, and shown at once; otherwise
    // each is listed once in code-unit order ("ae" plus 'c' gives "ace") and shown at the stop.
    if (m_options.resumeDelaySeconds > 0) {
        m_reviseText += c;
        m_reviseShown = m_reviseText;
        Q_EMIT reviseShownChanged(m_reviseShown);
        return;
    }
    if (m_reviseText.contains(c)) {
        return;
    }
    const auto later = std::find_if(m_reviseText.cbegin(), m_reviseText.cend(),
                                    [c](QChar r) { return r.unicode() > c.unicode(); });
    m_reviseText.insert(later - m_reviseText.cbegin(), c);
}

void QuizSession::recordStatistics(QChar c, bool wrong) {
    (void)m_statistics.record(c, m_table.code(ansiOf(c)), wrong);
    Q_EMIT streakChanged(m_streak);
    if (m_asked > 0) {
        m_markText = markLine(m_mark, m_asked);
        Q_EMIT markChanged(m_markText);
    }
}

void QuizSession::nextStep(bool wrong) {
    if (!m_playquiz) {
        return;
    }
    // The series' last character was answered: with a count of 5, m_remaining drops from 5 to 1
    // over four answers and the fifth ends it.
    if (m_remaining < 2) {
        m_remaining = m_options.count;
        m_retryCharacter = QChar();
        startWait(Phase::SeriesEnding, seriesEndWait);
        return;
    }
    --m_remaining;
    m_retryCharacter = wrong && m_options.replayWrong ? m_askedCharacter : QChar();
    ButtonQuizOKClick();
}

// A half is rounded up: 1 of 8 gives (200 + 8) / 16 = 13, and 2 of 3 gives 403 / 6 = 67.
QString QuizSession::markLine(int mark, int asked) {
    if (asked <= 0) {
        return {};
    }
    // the percentage without decimals, a half rounded up
    const long long percent = (200LL * mark + asked) / (2LL * asked);
    return QString::number(mark) + u'/' + QString::number(asked) + QStringLiteral(" = ") +
           QString::number(percent) + u'%';
}

// Waits ----------------------------------------------------------------------------------

void QuizSession::startWait(Phase phase, std::chrono::milliseconds interval) {
    setPhase(phase);
    m_waitTimer->start(interval);
}

void QuizSession::onWaitOver() {
    switch (m_phase) {
    case Phase::FirstCharacterDelay:
        Q_EMIT waitingChanged(false);
        askCharacter();
        break;
    case Phase::EarlyEvaluation:
        evaluate();
        break;
    case Phase::ResumePause:
        nextStep(m_lastWrong);
        break;
    case Phase::SeriesEnding:
        ButtonQuizStopClick(); // TimerFinQuiz
        break;
    case Phase::Idle:
    case Phase::Playing:
    case Phase::Answering:
        break;
    }
}

// Stop -----------------------------------------------------------------------------------

void QuizSession::onEngineStopped() {
    // A stop during the first-character delay only cancels the wait: nothing was asked, so no
    // speed is measured.
    if (m_phase == Phase::FirstCharacterDelay) {
        m_waitTimer->stop();
        setPhase(Phase::Idle);
        Q_EMIT waitingChanged(false);
        return;
    }
    if (m_playquiz || m_controlsRunning) {
        quizStopPart();
    }
}

void QuizSession::quizStopPart() {
    // the character asked but not yet evaluated is taken back
    const bool unanswered = m_phase == Phase::Playing || m_phase == Phase::Answering ||
                            m_phase == Phase::EarlyEvaluation;
    // askCharacter counted this character before it was answered, so the unanswered one is taken
    // back.
    if (unanswered) {
        --m_asked;
    }
    const bool completed = m_phase == Phase::SeriesEnding;
    m_answerTimer->stop();
    m_waitTimer->stop();
    m_reviseShown = m_reviseText;
    Q_EMIT reviseShownChanged(m_reviseShown);
    // The time since the series began is added, so the answer speed covers every series since the
    // last report reset.
    m_elapsed += m_clock.now() - m_seriesStart;
    const double minutes = std::chrono::duration<double, std::ratio<60>>(m_elapsed).count();
    // Right answers per minute over five characters a word: 50 right in 2 minutes give 50 / 10 = 5
    // wpm.
    m_answerSpeed = minutes > 0.0 ? m_mark / (minutes * 5.0) : 0.0;
    m_answerSpeedKnown = true;
    m_playquiz = false;
    setFace(Face::Neutral);
    setPhase(Phase::Idle);
    setControlsRunning(false);
    Q_EMIT answerSpeedChanged(m_answerSpeed);
    Q_EMIT stopped();
    // The closing sound follows only a series that reached its end, and never a stop caused by a
    // mode switch.
    if (completed && m_options.closingSound && !m_modeSwitchStop) {
        Q_EMIT closingSoundRequested();
    }
}

// Small setters --------------------------------------------------------------------------

void QuizSession::setPhase(Phase phase) {
    m_phase = phase;
}

void QuizSession::setFace(Face face) {
    // Face and running state signal only on change; setAnswer signals every time, so the box is
    // cleared even when already empty.
    if (face != m_face) {
        m_face = face;
        Q_EMIT faceChanged(face);
    }
}

void QuizSession::setControlsRunning(bool running) {
    if (running != m_controlsRunning) {
        m_controlsRunning = running;
        Q_EMIT controlsRunningChanged(running);
    }
}

void QuizSession::setAnswer(const QString& answer) {
    m_answer = answer;
    Q_EMIT answerChanged(answer);
}

} // namespace kalventor::training
