// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/quizsession.h"

#include "audio/backends/nullaudiooutput.h"
#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeclock.h"
#include "morse/morsetable.h"
#include "training/quiz/speedcontrol.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace std::chrono_literals;
using kalventor::audio::NullAudioOutput;
using kalventor::audio::PlaybackEngine;
using kalventor::base::RandomGenerator;
using kalventor::morse::MorseTable;
using kalventor::test::FakeClock;
using namespace kalventor::training;
using Phase = QuizSession::Phase;
using Face = QuizSession::Face;

namespace {

// NullAudioOutput takes this same time on the fake clock for every character, whatever its code or
// the sending speed. Every advance below is therefore characterTime plus the delay that follows
// it.
constexpr auto characterTime = NullAudioOutput::characterTime; // 500 ms, no sound
// Tests that use this position pair it with answerAndWait's default 1000 ms wait, so each call
// ends exactly when the delay does.
constexpr int oneSecond = 9;                                   // delay position of "1"

// Stands in for the speed setting. The quiz reads and writes wpm through it, and tests set or
// check the public field directly, for example forcing 50 or 5 to probe the limits.
class FakeSpeed final : public SpeedControl {
public:
    [[nodiscard]] int speed() const override { return wpm; }
    void setSpeed(int value) override { wpm = value; }
    int wpm = 20;
};

} // namespace

class QuizSessionTest : public QObject {
    Q_OBJECT

private:
    /// A quiz on the no-sound output and a virtual clock, drawing from `chosen` (all
    /// letters when empty).
    void build(const QuizOptions& options, const QString& chosen = {}) {
        // Tears down in dependency order before rebuilding. The quiz is built on the engine, the
        // engine is given the output, and the output runs on the clock, so the clock is replaced
        // only after all three are gone.
        m_quiz.reset();
        m_engine.reset();
        m_output.reset();
        m_clock = std::make_unique<FakeClock>();
        m_output = std::make_unique<NullAudioOutput>(*m_clock);
        m_pool = std::make_unique<RandomPool>();
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_engineRandom);
        // Reseeding before each build makes the sequence of asked letters the same on every run.
        // Only this generator is seeded; the engine's own is left as constructed.
        m_random.seed(7);
        m_quiz = std::make_unique<QuizSession>(*m_engine, m_table, m_random, *m_clock, *m_pool);
        // The engine plays through the no-sound output and takes the quiz as its source, so every
        // character played comes from QuizSession.
        m_engine->setOutput(m_output.get(), true);
        m_engine->setSource(m_quiz.get());
        // An empty `chosen` selects the letters set. Otherwise the given characters become the
        // chosen set and its window, and the result of applyChosenCharacters is dropped.
        if (chosen.isEmpty()) {
            m_quiz->setPoolWindow(m_pool->window(CharacterSet::Letters));
        } else {
            (void)m_pool->applyChosenCharacters(chosen.toStdString());
            m_quiz->setPoolWindow(m_pool->window(CharacterSet::Chosen));
        }
        // Options and the speed control are in place before RadioButtonQuizClick. Nothing plays
        // yet: typingWithoutAQuizIsCleared shows no quiz is running after build, so each test
        // starts one with ButtonQuizOKClick.
        m_quiz->setOptions(options);
        m_quiz->setSpeedControl(&m_speed);
        m_quiz->RadioButtonQuizClick();
    }

    // Read at the moment of the call, so it must be taken while the character to be answered is
    // still the asked one.
    [[nodiscard]] QString rightAnswer() const { return QString(m_quiz->askedCharacter()); }
    // Returns any letter but the asked one ('t' when 'e' is asked, otherwise 'e'), so the answer
    // is sure to be scored wrong.
    [[nodiscard]] QString wrongAnswer() const {
        return m_quiz->askedCharacter() == u'e' ? QStringLiteral("t") : QStringLiteral("e");
    }

    /// Answers the character being played and lets it and the delay run out.
    void answerAndWait(const QString& answer, std::chrono::milliseconds delay = 1000ms) {
        // Valid only while a character plays. A call in another phase fails the test, which
        // catches timing drift at the step where it happens.
        QCOMPARE(m_quiz->phase(), Phase::Playing);
        // An empty string types nothing, so the character is left unanswered and scored wrong when
        // the delay ends.
        if (!answer.isEmpty()) {
            m_quiz->EditReponseQuizChange(answer);
        }
        // One advance covers the whole character and the delay after it. With the default 1000 ms
        // at position oneSecond, each answer takes 500 + 1000 = 1500 ms and the next character
        // starts exactly at its end.
        m_clock->advance(characterTime + delay);
    }

    MorseTable m_table = MorseTable::standardTable();
    RandomGenerator m_engineRandom;
    RandomGenerator m_random;
    FakeSpeed m_speed;
    // Held by pointer so that build can make a fresh clock for every test.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<NullAudioOutput> m_output;
    std::unique_ptr<RandomPool> m_pool;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<QuizSession> m_quiz;

private Q_SLOTS:
    // A five-character series with a one-second delay, answered in turn wrong, right, not at all,
    // too late, and finally by the late answer carried over to the fifth.
    void rightWrongAndLateAnswersAreScored() {
        QuizOptions options;
        options.count = 5;
        options.delayPosition = oneSecond;
        build(options);
        QSignalSpy evaluated(m_quiz.get(), &QuizSession::characterEvaluated);
        QSignalSpy finished(m_quiz.get(), &QuizSession::stopped);
        m_quiz->ButtonQuizOKClick();
        QVERIFY(m_quiz->controlsRunning());

        // After the first evaluation the mark reads 0 right out of 1 asked.
        answerAndWait(wrongAnswer());
        QCOMPARE(m_quiz->face(), Face::Wrong);
        QCOMPARE(m_quiz->markText(), QStringLiteral("0/1 = 0%"));
        answerAndWait(rightAnswer().toUpper()); // the box turns it to lower case
        QCOMPARE(m_quiz->face(), Face::Right);
        answerAndWait({}); // nothing typed before the delay ended
        // typed just after the delay: too late for this character
        m_clock->advance(characterTime + 999ms);
        // Taken while the fourth character is still asked, 1 ms before its delay ends, so `late`
        // is the fourth character's right answer.
        const QString late = rightAnswer();
        // This last millisecond ends the fourth character's delay with no answer and starts the
        // fifth, so the text typed next goes to the fifth.
        m_clock->advance(1ms);
        m_quiz->EditReponseQuizChange(late);
        QCOMPARE(m_quiz->phase(), Phase::Playing);
        QCOMPARE(m_quiz->answer(), late); // counts for the character now playing
        m_clock->advance(characterTime + 1000ms);

        // Entries 2 and 3 are the unanswered and the late-answered characters. The second argument
        // of characterEvaluated tells whether the answer was right.
        QCOMPARE(evaluated.size(), 5);
        QCOMPARE(evaluated.at(2).at(1).toBool(), false);
        QCOMPARE(evaluated.at(3).at(1).toBool(), false);
        // After the fifth evaluation the session waits in SeriesEnding, and stopped has not fired
        // yet.
        QCOMPARE(m_quiz->phase(), Phase::SeriesEnding);
        QCOMPARE(finished.size(), 0);
        m_clock->advance(499ms);
        QVERIFY(m_quiz->isRunning());
        m_clock->advance(1ms); // the quiz's Stop, half a second after the last evaluation
        QVERIFY(!m_quiz->isRunning());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(m_quiz->asked(), 5);
        // remaining equals options.count again once the quiz has stopped.
        QCOMPARE(m_quiz->remaining(), 5);
        QCOMPARE(m_quiz->face(), Face::Neutral);
        // At least the second answer was right. The fifth depends on whether the late letter
        // happens to match the fifth asked one, so only a lower bound is checked.
        QVERIFY(m_quiz->mark() >= 1);
    }

    void anAnswerIsTheCharacterAskedInLowerCase() {
        // With a single chosen character, every asked character is 'a'.
        build({}, QStringLiteral("a"));
        m_quiz->ButtonQuizOKClick();
        QCOMPARE(m_quiz->askedCharacter(), QChar(u'a'));
        m_quiz->EditReponseQuizChange(QStringLiteral("xA")); // the last key counts
        QCOMPARE(m_quiz->answer(), QStringLiteral("a"));
    }

    // With shortenDelay the nine-second delay is cut short. An answer ends it 250 ms after the
    // character ends, or 250 ms after typing if it is typed during the delay.
    void shortenDelayEvaluatesAQuarterSecondAfterTheCharacter() {
        QuizOptions options;
        options.shortenDelay = true;
        options.delayPosition = 23; // 9 s
        build(options, QStringLiteral("m"));
        QSignalSpy evaluated(m_quiz.get(), &QuizSession::characterEvaluated);
        m_quiz->ButtonQuizOKClick();
        m_quiz->EditReponseQuizChange(QStringLiteral("m")); // typed while it plays
        // The answer was typed while 'm' sounded, so the 250 ms count runs from the character's
        // end; 500 + 249 ms is one millisecond short of it.
        m_clock->advance(characterTime + 249ms);
        QCOMPARE(evaluated.size(), 0);
        m_clock->advance(1ms);
        QCOMPARE(evaluated.size(), 1);
        // typed during the delay: 250 ms later
        m_clock->advance(characterTime + 2000ms);
        // This is 2000 ms into the nine-second delay of the second character, so the quiz is still
        // waiting for an answer.
        QCOMPARE(m_quiz->phase(), Phase::Answering);
        m_quiz->EditReponseQuizChange(QStringLiteral("x"));
        m_clock->advance(250ms);
        QCOMPARE(evaluated.size(), 2);
        // 'x' is wrong for 'm', so the second evaluation reports false.
        QCOMPARE(evaluated.at(1).at(1).toBool(), false);
    }

    // Five right answers in a row raise the speed by one wpm and reset the streak to zero. Here
    // the fifth rise also moves the delay position down by one, and the next wrong answer lowers
    // the speed by one and restores the delay position.
    void variableSpeedAndDelayFollowTheAnswers() {
        QuizOptions options;
        options.variableSpeed = true;
        options.variableDelay = true;
        options.delayPosition = 17;
        options.count = 100;
        build(options, QStringLiteral("e"));
        m_quiz->ButtonQuizOKClick();
        for (int i = 0; i < 4; ++i) {
            answerAndWait(QStringLiteral("e"), 3000ms);
        }
        QCOMPARE(m_speed.wpm, 20);
        QCOMPARE(m_quiz->streak(), 4);
        answerAndWait(QStringLiteral("e"), 3000ms); // the fifth in a row
        QCOMPARE(m_speed.wpm, 21);
        QCOMPARE(m_quiz->streak(), 0);
        QCOMPARE(m_quiz->delayPosition(), 17);
        for (int i = 0; i < 20; ++i) { // four more rises: the fifth shortens the delay
            answerAndWait(QStringLiteral("e"), 3000ms);
        }
        QCOMPARE(m_speed.wpm, 25);
        QCOMPARE(m_quiz->delayPosition(), 16);
        // The wrong answer comes at the shortened position, so this wait is shorter than the 3000
        // ms used at position 17.
        answerAndWait(QStringLiteral("t"), 2750ms); // the fall that undoes it
        QCOMPARE(m_speed.wpm, 24);
        QCOMPARE(m_quiz->streak(), 0);
        // speedSteps counts net rises: five up and one down leave 4, and stopping clears it to 0.
        QCOMPARE(m_quiz->speedSteps(), 4);
        QCOMPARE(m_quiz->delayPosition(), 17);
        m_quiz->ButtonQuizStopClick();
        QCOMPARE(m_quiz->speedSteps(), 0);
    }

    // Speed changes are clamped. At 50 wpm five right answers leave the speed at 50, and at 5 wpm
    // a wrong answer leaves it at 5.
    void variableSpeedStaysWithinFiveAndFifty() {
        QuizOptions options;
        options.variableSpeed = true;
        build(options, QStringLiteral("e"));
        m_speed.wpm = 50;
        // The delay position is set directly rather than through the options, so that
        // answerAndWait's default 1000 ms matches it.
        m_quiz->setDelayPosition(oneSecond);
        m_quiz->ButtonQuizOKClick();
        for (int i = 0; i < 5; ++i) {
            answerAndWait(QStringLiteral("e"));
        }
        QCOMPARE(m_speed.wpm, 50);
        m_speed.wpm = 5;
        answerAndWait(QStringLiteral("t"));
        QCOMPARE(m_speed.wpm, 5);
    }

    void equalOccurrenceAsksEachCharacterOncePerBlock() {
        QuizOptions options;
        options.equalOccurrence = true;
        options.count = 25;
        options.delayPosition = 1;
        build(options, QStringLiteral("abcde"));
        QSignalSpy asked(m_quiz.get(), &QuizSession::characterAsked);
        m_quiz->ButtonQuizOKClick();
        // The test gives each of the 25 characters 700 ms and then checks only the characterAsked
        // signals, whose first argument is the character asked.
        m_clock->advance(25 * (characterTime + 200ms));
        QCOMPARE(asked.size(), 25);
        // Sorting each block of five must give exactly "abcde", so every chosen character appears
        // once per block and none repeats within it.
        for (int block = 0; block < 5; ++block) {
            QString seen;
            for (int i = 0; i < 5; ++i) {
                seen += asked.at(block * 5 + i).at(0).toChar();
            }
            std::sort(seen.begin(), seen.end());
            QCOMPARE(seen, QStringLiteral("abcde"));
        }
    }

    // With replayWrong, a wrongly answered character is asked again at once, and the repeat counts
    // as one more asked character and one more play in the statistics.
    void aWrongCharacterIsAskedAgainAndCountsAgain() {
        QuizOptions options;
        options.replayWrong = true;
        options.delayPosition = oneSecond;
        build(options);
        m_quiz->ButtonQuizOKClick();
        const QChar first = m_quiz->askedCharacter();
        answerAndWait(wrongAnswer());
        QCOMPARE(m_quiz->askedCharacter(), first);
        QCOMPARE(m_quiz->asked(), 2);
        answerAndWait(rightAnswer());
        // Row 0 holds the first character: played twice with one error, because the statistics
        // keep one row per character.
        QCOMPARE(m_quiz->statistics().cell(0, QuizStatistics::Played), QStringLiteral("2"));
        QCOMPARE(m_quiz->statistics().cell(0, QuizStatistics::Errors), QStringLiteral("1"));
    }

    // Without a resume pause, the revise list keeps each missed character once and shows nothing
    // until a stop. The list survives into the next quiz, where it is kept in character order.
    void reviseListWithoutResumePauseIsSortedAndShownAtStop() {
        QuizOptions options;
        options.delayPosition = oneSecond;
        build(options, QStringLiteral("q"));
        m_quiz->ButtonQuizOKClick();
        answerAndWait(QStringLiteral("x"));
        answerAndWait(QStringLiteral("x"));
        QCOMPARE(m_quiz->reviseText(), QStringLiteral("q")); // once only
        QVERIFY(m_quiz->reviseShown().isEmpty());            // until the stop
        m_quiz->ButtonQuizStopClick();
        QCOMPARE(m_quiz->reviseShown(), QStringLiteral("q"));
        m_clock->advance(characterTime); // the character under way plays to its end
        (void)m_pool->applyChosenCharacters("b");
        m_quiz->setPoolWindow(m_pool->window(CharacterSet::Chosen));
        m_quiz->ButtonQuizOKClick();
        answerAndWait(QStringLiteral("x"));
        QCOMPARE(m_quiz->reviseText(), QStringLiteral("bq")); // in character order
        m_quiz->ButtonQuizStopClick();
        QCOMPARE(m_quiz->reviseShown(), QStringLiteral("bq"));
    }

    // With resumeDelaySeconds set, the revise list is shown at each wrong answer, repeats are
    // kept, and the next character waits out the pause.
    void reviseListWithResumePauseKeepsRepeatsAndWaits() {
        QuizOptions options;
        options.resumeDelaySeconds = 2;
        options.delayPosition = oneSecond;
        build(options, QStringLiteral("q"));
        QSignalSpy asked(m_quiz.get(), &QuizSession::characterAsked);
        m_quiz->ButtonQuizOKClick();
        answerAndWait(QStringLiteral("x"));
        QCOMPARE(m_quiz->reviseShown(), QStringLiteral("q")); // shown at once
        QCOMPARE(m_quiz->phase(), Phase::ResumePause);
        // The 2 s pause runs from the end of the answer delay, so at 1999 ms only the first
        // character has been asked.
        m_clock->advance(1999ms);
        QCOMPARE(asked.size(), 1);
        m_clock->advance(1ms);
        QCOMPARE(asked.size(), 2);
        answerAndWait(QStringLiteral("q")); // right: no pause
        QCOMPARE(m_quiz->phase(), Phase::Playing);
        answerAndWait(QStringLiteral("x"));
        QCOMPARE(m_quiz->reviseText(), QStringLiteral("qq"));
        // a stop in the pause keeps the answered character counted
        m_quiz->ButtonQuizStopClick();
        // All three answered characters stay counted. Nothing is taken back, unlike a stop while a
        // character is under way.
        QCOMPARE(m_quiz->asked(), 3);
    }

    // The stop comes at one of two moments for the tenth character: 300 ms into its delay after
    // its 500 ms of sound, or 200 ms into the sound.
    void stopTakesBackTheCharacterNotAnswered_data() {
        QTest::addColumn<int>("afterMs");
        QTest::newRow("during the answer delay") << 500 + 300;
        QTest::newRow("while it plays") << 200;
    }
    void stopTakesBackTheCharacterNotAnswered() {
        QFETCH(int, afterMs);
        QuizOptions options;
        options.delayPosition = oneSecond;
        build(options);
        m_quiz->ButtonQuizOKClick();
        for (int i = 0; i < 9; ++i) {
            answerAndWait(rightAnswer());
        }
        // Nine characters are answered and the tenth is under way; asked already counts it.
        QCOMPARE(m_quiz->asked(), 10);
        m_clock->advance(std::chrono::milliseconds(afterMs));
        m_quiz->ButtonQuizStopClick();
        // The stop takes back the unanswered tenth character, leaving nine asked, all right.
        QCOMPARE(m_quiz->asked(), 9);
        QCOMPARE(m_quiz->markText(), QStringLiteral("9/9 = 100%"));
        QVERIFY(!m_quiz->isRunning());
        m_clock->advance(5s); // nothing is evaluated after the stop
        // The Played cells across all used rows add up to nine, so the taken-back character left
        // nothing in the statistics either.
        QCOMPARE(m_quiz->statistics().usedRows() > 0, true);
        int played = 0;
        for (int r = 0; r < m_quiz->statistics().usedRows(); ++r) {
            played += m_quiz->statistics().cell(r, QuizStatistics::Played).toInt();
        }
        QCOMPARE(played, 9);
    }

    // firstCharacterDelaySeconds holds the first character back for exactly that long after PLAY.
    // A second PLAY in the meantime neither restarts nor shortens the wait.
    void firstCharacterWaitsForItsDelay() {
        QuizOptions options;
        options.firstCharacterDelaySeconds = 2;
        build(options);
        QSignalSpy asked(m_quiz.get(), &QuizSession::characterAsked);
        m_quiz->ButtonQuizOKClick();
        QCOMPARE(m_quiz->phase(), Phase::FirstCharacterDelay);
        m_quiz->ButtonQuizOKClick(); // PLAY is inert meanwhile
        m_clock->advance(1999ms);
        QCOMPARE(asked.size(), 0);
        m_clock->advance(1ms);
        QCOMPARE(asked.size(), 1);
    }

    // Answer speed is right answers per minute divided by five. Four right answers in four 1.5 s
    // cycles take 6 s, which is 40 a minute, giving 8.0. answerSpeedChanged fires once, at the
    // stop.
    void answerSpeedIsRightAnswersPerMinuteOverFive() {
        QuizOptions options;
        options.delayPosition = oneSecond;
        build(options);
        QSignalSpy speed(m_quiz.get(), &QuizSession::answerSpeedChanged);
        m_quiz->ButtonQuizOKClick();
        for (int i = 0; i < 4; ++i) {
            answerAndWait(rightAnswer());
        }
        m_quiz->ButtonQuizStopClick(); // 4 right in 6 s
        QCOMPARE(speed.size(), 1);
        QCOMPARE(m_quiz->answerSpeed(), 8.0);
    }

    // every character is answered `answerAfter` after it began to sound
    void copyingSpeedComesFromTheAnswerTimes_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("wpm");
        QTest::addColumn<int>("answerAfter"); // ms
        QTest::addColumn<double>("copying");  // wpm
        // a, .- : 5 dots; k, -.- : 9 dots; 0, ----- : 19 dots
        QTest::newRow("a at 12 wpm, at its end") << "a" << 12 << 500 << 12.0;
        // 'k' is 9 dots long. At 14 wpm it lasts about 771 ms, so 772 ms is its end and gives 14.
        QTest::newRow("k at 14 wpm, at its end") << "k" << 14 << 772 << 14.0;
        // An answer typed before the character ends counts as if given at its end, so 200 ms still
        // gives 12, not more.
        QTest::newRow("typed while it sounds") << "a" << 12 << 200 << 12.0;
        // Taking twice the character's duration halves the speed: 1.2 × 5 ÷ 1.0 = 6.
        QTest::newRow("as long again") << "a" << 12 << 1000 << 6.0;
        QTest::newRow("a second after a at 20 wpm") << "a" << 20 << 1300 << 1.2 * 5 / 1.3;
        // '0' is 19 dots long, and 1.2 × 19 ÷ 0.912 = 25.
        QTest::newRow("0 at 25 wpm, at its end") << "0" << 25 << 912 << 25.0;
    }
    void copyingSpeedComesFromTheAnswerTimes() {
        QFETCH(QString, character);
        QFETCH(int, wpm);
        QFETCH(int, answerAfter);
        QFETCH(double, copying);
        QuizOptions options;
        options.count = 5;
        options.delayPosition = 13; // 2 s
        build(options, character);
        // The engine timing takes the sending speed from the row, while the null output still
        // spends 500 ms per character. The expected values therefore depend only on the answer
        // time and the character's dots.
        m_engine->setTiming({wpm, 3, {}});
        m_quiz->ButtonQuizOKClick();
        // Three rounds of 2.5 s each. The answer comes `answerAfter` into the round, and the rest
        // of the 500 ms character and the 2000 ms delay is then waited out.
        for (int i = 0; i < 3; ++i) {
            m_clock->advance(std::chrono::milliseconds(answerAfter));
            m_quiz->EditReponseQuizChange(character);
            // the character sounds 500 ms here, then the delay runs out
            m_clock->advance(characterTime + 2000ms - std::chrono::milliseconds(answerAfter));
        }
        m_quiz->ButtonQuizStopClick();
        // All three answers were right.
        QCOMPARE(m_quiz->mark(), 3);
        QVERIFY(m_quiz->copyingSpeed().known());
        QVERIFY2(qAbs(m_quiz->copyingSpeed().wpm() - copying) < 0.02,
                 qPrintable(QString::number(m_quiz->copyingSpeed().wpm())));
        // the answer speed still counts the waits: 3 right answers in 7.5 s
        QCOMPARE(m_quiz->answerSpeed(), 3 / (7.5 / 60) / 5);
    }

    // Only right answers feed the copying speed. After a wrong and an unanswered character it is
    // still unknown, and one right answer typed at once gives the sending speed, 12.
    void copyingSpeedCountsRightAnswersOnlyUntilTheReportIsCleared() {
        QuizOptions options;
        options.count = 5;
        options.delayPosition = 13;
        build(options, QStringLiteral("a"));
        m_engine->setTiming({12, 3, {}});
        m_quiz->ButtonQuizOKClick();
        answerAndWait(QStringLiteral("e"), 2000ms); // wrong
        answerAndWait({}, 2000ms);                  // none
        QVERIFY(!m_quiz->copyingSpeed().known());
        answerAndWait(QStringLiteral("a"), 2000ms); // typed at once
        m_quiz->ButtonQuizStopClick();
        QCOMPARE(m_quiz->copyingSpeed().wpm(), 12.0);
        // Clearing the report also forgets the copying speed.
        m_quiz->ButtonResetReportClick();
        QVERIFY(!m_quiz->copyingSpeed().known());
    }

    // A window of zero characters at RandomPool::localStart leaves nothing to ask, so PLAY emits
    // quizRefused and neither the controls nor the engine start.
    void anEmptySetIsRefused() {
        build({});
        m_quiz->setPoolWindow({RandomPool::localStart, 0});
        QSignalSpy refused(m_quiz.get(), &QuizSession::quizRefused);
        m_quiz->ButtonQuizOKClick();
        QCOMPARE(refused.size(), 1);
        QVERIFY(!m_quiz->controlsRunning());
        QVERIFY(!m_engine->isPlaying());
    }

    // A stop right after PLAY requests no closing sound. A series of five left to run out requests
    // exactly one, after which the quiz has stopped by itself.
    void theClosingSoundFollowsACompletedSeriesOnly() {
        QuizOptions options;
        options.count = 5;
        options.closingSound = true;
        options.delayPosition = 1;
        build(options);
        QSignalSpy sound(m_quiz.get(), &QuizSession::closingSoundRequested);
        m_quiz->ButtonQuizOKClick();
        m_quiz->ButtonQuizStopClick();
        QCOMPARE(sound.size(), 0);
        m_quiz->ButtonQuizOKClick();
        m_clock->advance(10s);
        QCOMPARE(sound.size(), 1);
        QVERIFY(!m_quiz->isRunning());
    }

    void clearReportStartsTheCountsOver() {
        QuizOptions options;
        options.delayPosition = oneSecond;
        build(options);
        m_quiz->ButtonQuizOKClick();
        answerAndWait(wrongAnswer());
        m_quiz->ButtonResetReportClick(); // a character is under way: it counts as asked
        QCOMPARE(m_quiz->asked(), 1);
        QCOMPARE(m_quiz->mark(), 0);
        // Clearing empties the statistics and the revise list, and the mark starts again from zero
        // right answers.
        QVERIFY(m_quiz->statistics().isEmpty());
        QVERIFY(m_quiz->reviseText().isEmpty());
        answerAndWait(rightAnswer());
        // Only the character answered after the clear is scored.
        QCOMPARE(m_quiz->markText(), QStringLiteral("1/1 = 100%"));
    }

    // Enter in the answer box returns whether it stopped the quiz. It stops only with enterStops
    // set, and options set while the quiz runs take effect at once.
    void enterStopsOnlyWhenAsked() {
        QuizOptions options;
        build(options);
        m_quiz->ButtonQuizOKClick();
        QVERIFY(!m_quiz->EditReponseQuizEnter());
        QVERIFY(m_quiz->isRunning());
        options.enterStops = true;
        m_quiz->setOptions(options);
        QVERIFY(m_quiz->EditReponseQuizEnter());
        QVERIFY(!m_quiz->isRunning());
    }

    // With no quiz running, typed text is discarded rather than kept as an answer.
    void typingWithoutAQuizIsCleared() {
        build({});
        m_quiz->EditReponseQuizChange(QStringLiteral("a"));
        QVERIFY(m_quiz->answer().isEmpty());
    }
};

QTEST_GUILESS_MAIN(QuizSessionTest)
#include "quizsessiontest.moc"
