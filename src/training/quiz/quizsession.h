// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/playbacksource.h"
#include "training/quiz/copyingspeed.h"
#include "training/quiz/quizbag.h"
#include "training/quiz/quizoptions.h"
#include "training/quiz/quizstatistics.h"
#include "training/randompool.h"

#include <QChar>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::base {
class Clock;
class RandomGenerator;
class Timer;
} // namespace kalventor::base
namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::training {

class SpeedControl;

/// The Quiz mode: single characters of the active set are played one at a time; after each
/// one the user has the answer delay to type it; the answer is scored, shown as a face,
/// counted in the mark and in the per-character statistics, and the next character comes,
/// until the series is done. The waits the quiz makes (before the first character, 250 ms
/// before an early evaluation, the pause after an error, the end of a series) are timer
/// states on the injected clock, so the window stays responsive and the order of events
/// is kept.
///
/// The controller owns the quiz state and its handlers; it never reads the settings file
/// and never spells a text a user reads. The view shows the signals' state.
class QuizSession : public QObject, public audio::PlaybackSource {
    Q_OBJECT
public:
    enum class Face { Neutral, Right, Wrong };
    /// Where the running quiz stands.
    enum class Phase {
        Idle,                ///< PLAY shown
        FirstCharacterDelay, ///< the wait before the first character of a series
        Playing,             ///< the engine plays the character asked
        Answering,           ///< the answer delay runs (TimerQuiz)
        EarlyEvaluation,     ///< an answer came with "Shorten delay": evaluated 250 ms later
        ResumePause,         ///< the pause after a wrong answer
        SeriesEnding,        ///< the series is done; the stop comes 500 ms later
    };

    static constexpr std::chrono::milliseconds earlyEvaluationWait{250};
    static constexpr std::chrono::milliseconds seriesEndWait{500};
    static constexpr int maxVariableSpeed = 50;
    static constexpr int minVariableSpeed = 5;

    QuizSession(audio::PlaybackEngine& engine, const morse::MorseTable& table,
                base::RandomGenerator& random, base::Clock& clock, const RandomPool& pool,
                QObject* parent = nullptr);
    ~QuizSession() override;

    // Options ------------------------------------------------------------------------------
    /// A new series length (SpinEditQuizNumber) restarts the count of the series.
    void setOptions(const QuizOptions& options);
    [[nodiscard]] const QuizOptions& options() const { return m_options; }
    /// The active character set; read at the start of each series.
    void setPoolWindow(PoolWindow window) { m_window = window; }
    /// Who moves the speed for "Variable speed"; without one the speed stays.
    void setSpeedControl(SpeedControl* control) { m_speed = control; }
    /// UpDownDelayClick: the answer delay position 1..23.
    void setDelayPosition(int position);
    [[nodiscard]] int delayPosition() const { return m_options.delayPosition; }

    // Handlers -----------------------------------------------------------------------------
    /// Entering the Quiz mode: the series count restarts and the beep is muted.
    void RadioButtonQuizClick();
    /// Another mode was entered: the beep is wanted again.
    void otherModeEntered();
    /// PLAY, also pressed for every following character.
    void ButtonQuizOKClick();
    /// The answer box changed (one character, any case).
    void EditReponseQuizChange(const QString& text);
    /// Enter in the answer box; true when it is swallowed (it stopped the quiz).
    bool EditReponseQuizEnter();
    /// The quiz's Stop: the speed adjustment starts over, then the general stop.
    void ButtonQuizStopClick();
    /// The general stop called by a mode switch: no closing sound.
    void stopForModeSwitch();
    /// Plays the mark, such as "45/50", when no quiz runs.
    void ButtonMarkClick();
    /// "Clear report".
    void ButtonResetReportClick();

    // State --------------------------------------------------------------------------------
    /// playquiz: from the first character asked to the stop.
    [[nodiscard]] bool isRunning() const { return m_playquiz; }
    /// The panel's running state: quiz Stop shown, PLAY hidden, options locked.
    [[nodiscard]] bool controlsRunning() const { return m_controlsRunning; }
    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] Face face() const { return m_face; }
    [[nodiscard]] int mark() const { return m_mark; }
    /// NombreCaractersQuiz: characters asked since the report was cleared.
    [[nodiscard]] int asked() const { return m_asked; }
    /// QuizRemaining: characters still to ask in the series, counting the current one.
    [[nodiscard]] int remaining() const { return m_remaining; }
    [[nodiscard]] int streak() const { return m_streak; }
    [[nodiscard]] int speedSteps() const { return m_speedSteps; }
    [[nodiscard]] QChar askedCharacter() const { return m_askedCharacter; }
    [[nodiscard]] const QString& answer() const { return m_answer; }
    /// The mark as EditMark shows it, "45/50 = 90%", as it stood at the last evaluation;
    /// empty before the first one.
    [[nodiscard]] const QString& markText() const { return m_markText; }
    [[nodiscard]] static QString markLine(int mark, int asked);
    /// ReviseText: the characters to revise.
    [[nodiscard]] const QString& reviseText() const { return m_reviseText; }
    /// What EditRevise shows.
    [[nodiscard]] const QString& reviseShown() const { return m_reviseShown; }
    /// Right answers per minute over five, since the report was cleared; known after a stop.
    [[nodiscard]] bool answerSpeedKnown() const { return m_answerSpeedKnown; }
    [[nodiscard]] double answerSpeed() const { return m_answerSpeed; }
    /// How fast the right answers were copied, from their answer times, since the report
    /// was cleared.
    [[nodiscard]] const CopyingSpeed& copyingSpeed() const { return m_copyingSpeed; }
    [[nodiscard]] const QuizStatistics& statistics() const { return m_statistics; }
    /// The report window sorts and edits the records in place.
    [[nodiscard]] QuizStatistics& statistics() { return m_statistics; }

    // PlaybackSource -----------------------------------------------------------------------
    [[nodiscard]] audio::CharacterSilence characterSilence() const override;
    [[nodiscard]] bool allowsLeadingSilence() const override { return !m_playquiz; }
    bool endOfPlay() override;

Q_SIGNALS:
    /// The panel switches between PLAY and the quiz's Stop.
    void controlsRunningChanged(bool running);
    /// The wait before the first character (an hourglass cursor; PLAY is inert meanwhile).
    void waitingChanged(bool waiting);
    void faceChanged(kalventor::training::QuizSession::Face face);
    /// `character` is about to be played (EditRandomQuiz).
    void characterAsked(QChar character);
    void answerChanged(const QString& answer);
    void characterEvaluated(QChar character, bool right);
    void markChanged(const QString& text);
    void streakChanged(int streak);
    void reviseShownChanged(const QString& text);
    void delayPositionChanged(int position);
    /// The active set is empty: the view warns "No morse characters to play !".
    void quizRefused();
    /// A character is about to be asked: open settings panels close, the report hides.
    void askingCharacter();
    /// A series starts: the report's answer speed is cleared.
    void seriesStarting();
    /// The quiz stopped; the answer speed is known.
    void stopped();
    void answerSpeedChanged(double wpm);
    void answerSpeedCleared();
    /// "Clear report": the records are gone and the report window hides.
    void reportCleared();
    void closingSoundRequested();
    /// true when the Quiz mode is entered (its answers must not beep), false when left.
    void beepMuteRequested(bool mute);

private:
    // the steps of a character, in order
    void startSeries();
    void askCharacter();
    std::uint8_t chooseCharacter();
    void evaluate();
    /// A right answer: the time it took goes into the copying speed.
    void timeCopying(QChar asked);
    void adjustAfterRight();
    void adjustAfterWrong();
    void noteForRevision(QChar c);
    void recordStatistics(QChar c, bool wrong);
    void nextStep(bool wrong);
    void onEngineStopped();
    void quizStopPart();
    void refuse();

    void setPhase(Phase phase);
    void setFace(Face face);
    void setControlsRunning(bool running);
    void setAnswer(const QString& answer);
    void startWait(Phase phase, std::chrono::milliseconds interval);
    void onWaitOver();
    void speedStep(int delta);

    audio::PlaybackEngine& m_engine;
    const morse::MorseTable& m_table;
    base::RandomGenerator& m_random;
    base::Clock& m_clock;
    const RandomPool& m_pool;
    SpeedControl* m_speed = nullptr;
    std::unique_ptr<base::Timer> m_answerTimer; ///< TimerQuiz
    std::unique_ptr<base::Timer> m_waitTimer;   ///< the other waits, by phase

    QuizOptions m_options;
    PoolWindow m_window;
    QuizBag m_bag;
    QuizStatistics m_statistics;

    Phase m_phase = Phase::Idle;
    Face m_face = Face::Neutral;
    QChar m_askedCharacter;
    QString m_answer;
    QChar m_retryCharacter; ///< QuizRetryChar, null when none
    QString m_reviseText;
    QString m_reviseShown;
    QString m_markText;
    int m_asked = 0;
    int m_mark = 0;
    int m_remaining = 100;
    int m_streak = 0;
    int m_speedSteps = 0;
    bool m_lastWrong = false;
    bool m_playquiz = false;
    bool m_controlsRunning = false;
    bool m_modeSwitchStop = false;
    std::chrono::milliseconds m_elapsed{0};
    std::chrono::milliseconds m_seriesStart{0};
    std::chrono::milliseconds m_askedAt{0}; ///< when the character asked began to sound
    int m_askedWpm = 0;                     ///< the speed it was sent at
    std::optional<std::chrono::milliseconds> m_answeredAt;
    CopyingSpeed m_copyingSpeed;
    double m_answerSpeed = 0.0;
    bool m_answerSpeedKnown = false;
};

} // namespace kalventor::training
