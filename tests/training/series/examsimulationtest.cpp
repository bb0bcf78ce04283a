// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/series/examsimulation.h"

#include "base/randomgenerator.h"
#include "fakes/fakeclock.h"
#include "training/randommemo.h"
#include "training/series/wordlist.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;
using kalventor::base::RandomGenerator;
using kalventor::test::FakeClock;
using namespace kalventor::training;
using End = ExamSimulation::CharacterEnd;

namespace {

// Five entries of four letters each, so the letter totals checked below do not depend on which
// entries the seeded generator draws.
const WordList fourLetterWords(QStringList{"alfa", "kilo", "mike", "papa", "zulu"});

/// Sends the current phase live, one character after the other, until it is over.
int sendPhase(ExamSimulation& exam, RandomMemo& memo) {
    // The step that ends the phase is counted too, so the return value is the number of characters
    // the phase sends. The loop stops on any result other than Continue.
    int sent = 0;
    do {
        (void)exam.step(memo);
        ++sent;
    } while (exam.characterEnded(false) == End::Continue);
    return sent;
}

int letters(const QString& line) {
    // Only capitals A to Z are counted, so spaces, digits and the plus sign do not add to a line's
    // total.
    return static_cast<int>(line.count(QRegularExpression(QStringLiteral("[A-Z]"))));
}

} // namespace

class ExamSimulationTest : public QObject {
    Q_OBJECT

private:
    // Gives each test a new exam, fake clock and memo, and reseeds the shared generator with 5 so
    // every test draws the same sequence. The word list defaults to fourLetterWords, and a null
    // list is accepted.
    void build(ExamType type, const WordList* list = &fourLetterWords) {
        m_exam.reset(); // its timer belongs to the clock replaced below
        m_clock = std::make_unique<FakeClock>();
        m_random.seed(5);
        m_exam = std::make_unique<ExamSimulation>(m_pool, m_random, *m_clock);
        m_exam->setType(type);
        m_exam->setWordList(list);
        m_memo = std::make_unique<RandomMemo>();
    }

    // build() does not recreate the pool, so it persists across test functions.
    RandomPool m_pool;
    RandomGenerator m_random;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<ExamSimulation> m_exam;
    std::unique_ptr<RandomMemo> m_memo;

private Q_SLOTS:
    // Quick generation writes all three phases at once as six lines. Each phase is a VVV line
    // followed by its body.
    void aQuickCompleteExamWritesTheThreePhases() {
        build(ExamType::Complete);
        m_memo->setText(QStringLiteral("old text")); // Play from idle clears it
        QCOMPARE(m_exam->generateQuickly(*m_memo), ExamSimulation::PlayResult::Started);
        const QStringList lines = m_memo->text().split(u'\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QStringLiteral("VVV "));
        QVERIFY(lines[1].endsWith(QStringLiteral(" + ")));
        // Phase 1's body holds 120 capital letters, so the sum is 123.
        QCOMPARE(letters(lines[1]) + 3, 123);
        QCOMPARE(lines[2], QStringLiteral("VVV "));
        // Exactly 37 pieces means this line ends on '+' with no trailing space, unlike the bodies
        // of phases 1 and 3, which end in ' + '.
        const QStringList groups = lines[3].split(u' ');
        QCOMPARE(groups.size(), 37);
        for (int g = 0; g < 36; ++g) {
            const QString pattern =
                g < 30 ? QStringLiteral("[A-Z]{5}") : QStringLiteral("[0-9]{5}");
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern))
                         .match(groups[g])
                         .hasMatch(),
                     qPrintable(groups[g]));
        }
        QCOMPARE(groups[36], QStringLiteral("+"));
        QCOMPARE(lines[4], QStringLiteral("VVV "));
        QVERIFY(lines[5].endsWith(QStringLiteral(" + ")));
        // Phase 3's body holds 180 capital letters.
        QCOMPARE(letters(lines[5]) + 3, 183);
        // After the quick run the exam is idle again, at phase 0, with the Complete caption.
        QCOMPARE(m_exam->phase(), 0);
        QCOMPARE(m_exam->caption(), ExamCaption::Complete);
    }

    // Phase 3's body was 180 letters above, yet a single 200-letter entry goes out whole and
    // upper-cased, followed by ' + '.
    void aLongEntryEndsTheTextWithItAndThePlus() {
        const WordList longLine(QStringList{QString(200, u'o')});
        build(ExamType::Phase3Only, &longLine);
        (void)m_exam->generateQuickly(*m_memo);
        QCOMPARE(m_memo->text(),
                 QStringLiteral("VVV \n") + QString(200, u'O') + QStringLiteral(" + "));
    }

    // Phase 2 on its own starts directly at phase 2, sends 184 characters, and ends idle without
    // any pause.
    void phaseTwoAloneSendsTheGroupsOnly() {
        build(ExamType::Phase2Only);
        QCOMPARE(m_exam->caption(), ExamCaption::Phase2Only);
        QCOMPARE(m_exam->play(*m_memo), ExamSimulation::PlayResult::Started);
        QCOMPARE(m_exam->phase(), 2);
        QCOMPARE(sendPhase(*m_exam, *m_memo), 184);
        QCOMPARE(m_exam->phase(), 0);
        QVERIFY(!m_exam->pauseShown());
    }

    // The word list is checked before any phase starts. Phase 2 only sends groups, yet Play still
    // returns NoWordList and the exam stays at phase 0.
    void playNeedsAWordListWhateverThePhase() {
        build(ExamType::Phase2Only, nullptr);
        QCOMPARE(m_exam->play(*m_memo), ExamSimulation::PlayResult::NoWordList);
        QCOMPARE(m_exam->phase(), 0);
    }

    void theCompleteExamPausesBetweenPhases() {
        build(ExamType::Complete);
        QSignalSpy next(m_exam.get(), &ExamSimulation::nextPhaseRequested);
        (void)m_exam->play(*m_memo);
        QCOMPARE(m_exam->caption(), ExamCaption::Phase1);
        (void)sendPhase(*m_exam, *m_memo);
        QVERIFY(m_exam->pauseShown());
        QVERIFY(m_exam->pauseBeforeGroups());
        // The first pause lasts 60 seconds and its gauge starts at 100. The checks show rounding
        // to the nearest percent: 59 of 60 is 98.33, giving 98, and 1 of 60 is 1.67, giving 2.
        QCOMPARE(m_exam->gauge(), 100);
        m_clock->advance(1s);
        QCOMPARE(m_exam->gauge(), 98); // 59 of 60 seconds left
        m_clock->advance(58s);
        QCOMPARE(m_exam->gauge(), 2);
        QCOMPARE(next.size(), 0);
        m_clock->advance(1s); // the sixtieth tick ends the pause
        QCOMPARE(next.size(), 1);
        // The signal carries the number of the phase to play next. The exam then waits for another
        // play() before it sends that phase.
        QCOMPARE(next.at(0).at(0).toInt(), 2);
        QVERIFY(!m_exam->pauseShown());
        QCOMPARE(m_exam->caption(), ExamCaption::Phase2);

        (void)m_exam->play(*m_memo);
        QCOMPARE(sendPhase(*m_exam, *m_memo), 184);
        QVERIFY(m_exam->pauseShown());
        QVERIFY(!m_exam->pauseBeforeGroups());
        // The second pause lasts 120 seconds. After 116 s, 4 are left, which is 3.33 percent and
        // shows as 3.
        m_clock->advance(116s);
        QCOMPARE(m_exam->gauge(), 3); // 4 seconds left: 300 / 120 = 2.5 rounds to 2 next
        m_clock->advance(1s);
        QCOMPARE(m_exam->gauge(), 2);
        m_exam->BitBtnIgnoreClick(); // Poursuivre: at once
        // Ending the pause early still emits nextPhaseRequested, this time for phase 3.
        QCOMPARE(next.size(), 2);
        QCOMPARE(next.at(1).at(0).toInt(), 3);
        QCOMPARE(m_exam->caption(), ExamCaption::Phase3);

        (void)m_exam->play(*m_memo);
        (void)sendPhase(*m_exam, *m_memo);
        // No pause follows phase 3, and the exam returns to idle with the Complete caption.
        QCOMPARE(m_exam->phase(), 0);
        QVERIFY(!m_exam->pauseShown());
        QCOMPARE(m_exam->caption(), ExamCaption::Complete);
    }

    // Cancel during the first pause ends the whole exam and shows the ThreePhases caption. stop()
    // in the test below leaves Complete instead.
    void abortInThePauseEndsTheExam() {
        build(ExamType::Complete);
        (void)m_exam->play(*m_memo);
        (void)sendPhase(*m_exam, *m_memo);
        m_exam->BitBtnCancelClick();
        QVERIFY(!m_exam->pauseShown());
        QCOMPARE(m_exam->phase(), 0);
        QCOMPARE(m_exam->caption(), ExamCaption::ThreePhases);
        m_clock->advance(120s); // the pause's timer is off
        QCOMPARE(m_exam->phase(), 0);
    }

    void stopAtAnyPointReturnsToIdle_data() {
        QTest::addColumn<int>("phaseSent"); // phases sent before the stop
        QTest::addColumn<int>("charactersIn");
        QTest::newRow("in phase 1") << 0 << 10;
        QTest::newRow("in the first pause") << 1 << 0;
        QTest::newRow("in phase 2") << 1 << 50;
    }
    // Each row drives the exam to a given point, stops it, and checks that the next Play starts
    // over from phase 1 with an empty memo.
    void stopAtAnyPointReturnsToIdle() {
        QFETCH(int, phaseSent);
        QFETCH(int, charactersIn);
        build(ExamType::Complete);
        (void)m_exam->play(*m_memo);
        // With phaseSent 1 and no characters, the stop lands inside the first pause. Otherwise the
        // pause is skipped and phase 2 is started.
        if (phaseSent == 1) {
            (void)sendPhase(*m_exam, *m_memo);
            if (charactersIn > 0) {
                m_exam->BitBtnIgnoreClick();
                (void)m_exam->play(*m_memo);
            }
        }
        for (int i = 0; i < charactersIn; ++i) {
            (void)m_exam->step(*m_memo);
            // Each step must leave the phase running, so a row's character count has to stay below
            // the length of its phase.
            QCOMPARE(m_exam->characterEnded(false), End::Continue);
        }
        m_exam->stop();
        QCOMPARE(m_exam->phase(), 0);
        QVERIFY(!m_exam->pauseShown());
        QCOMPARE(m_exam->caption(), ExamCaption::Complete);
        (void)m_exam->play(*m_memo); // the next Play starts from the first phase
        QCOMPARE(m_exam->phase(), 1);
        // Play from idle clears the memo, so nothing sent before the stop remains.
        QCOMPARE(m_memo->text(), QString());
    }
};

QTEST_GUILESS_MAIN(ExamSimulationTest)
#include "examsimulationtest.moc"
