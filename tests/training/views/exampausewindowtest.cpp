// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/exampausewindow.h"

#include "base/localizedtexts.h"
#include "base/randomgenerator.h"
#include "fakes/fakeclock.h"
#include "training/randommemo.h"
#include "training/series/examsimulation.h"
#include "training/series/wordlist.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using kalventor::base::LocalizedTexts;
using kalventor::base::RandomGenerator;
using kalventor::test::FakeClock;
using namespace kalventor::training;

// Runs an ExamSimulation of type Complete over a two-word list, with a seeded RandomGenerator and
// a FakeClock, and checks the ExamPauseWindow it drives. endWarmUp plays and steps the simulation
// until a character ends with anything but Continue, which is when the pause window appears. Tests
// then advance the clock or click the window's buttons and check its visibility, its gauge, and
// the simulation's phase and signals.
class ExamPauseWindowTest : public QObject {
    Q_OBJECT

private:
    // A missing child stops the whole test run through qFatal instead of handing back null.
    template <typename T> T* find(const char* name) {
        auto* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no %s in the pause window", name);
        }
        return widget;
    }
    /// Sends the warm-up text to its end: the pause comes.
    void endWarmUp() {
        (void)m_exam->play(m_memo);
        // At least one step follows play; stepping stops at the first character end other than
        // Continue.
        do {
            (void)m_exam->step(m_memo);
        } while (m_exam->characterEnded(false) == ExamSimulation::CharacterEnd::Continue);
    }

    const WordList m_words{QStringList{"qrl", "qth"}};
    RandomPool m_pool;
    RandomGenerator m_random{9};
    FakeClock m_clock;
    RandomMemo m_memo;
    std::unique_ptr<ExamSimulation> m_exam;
    std::unique_ptr<ExamPauseWindow> m_window;

private Q_SLOTS:
    void init() {
        // The old window is dropped before the simulation it was built on is replaced, which
        // matters when a test calls init itself.
        m_window.reset();
        m_exam = std::make_unique<ExamSimulation>(m_pool, m_random, m_clock);
        m_exam->setType(ExamType::Complete);
        m_exam->setWordList(&m_words);
        m_window = std::make_unique<ExamPauseWindow>(*m_exam, LocalizedTexts());
    }

    void showsThePauseAndItsGauge() {
        QVERIFY(!m_window->isVisible());
        endWarmUp();
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->objectName(), QStringLiteral("FormPause"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Pause examen"));
        QCOMPARE(find<QLabel>("StaticText1")->text(),
                 QStringLiteral("Pause 1 minute avant envoi des groupes"));
        // The gauge falls in proportion to the time left: full at 100, 50 after 30 s of the 60 s
        // pause, and at 60 s the window hides itself.
        QCOMPARE(find<QProgressBar>("GaugePause")->value(), 100);
        m_clock.advance(30s);
        QCOMPARE(find<QProgressBar>("GaugePause")->value(), 50); // 30 s of 60 left
        m_clock.advance(30s);
        QVERIFY(!m_window->isVisible());
    }

    void continueStartsTheNextPhase() {
        QSignalSpy next(m_exam.get(), &ExamSimulation::nextPhaseRequested);
        endWarmUp();
        QCOMPARE(find<QPushButton>("BitBtnIgnore")->text(), QStringLiteral("&Poursuivre"));
        find<QPushButton>("BitBtnIgnore")->click();
        QCOMPARE(next.size(), 1);
        QVERIFY(!m_window->isVisible());
    }

    void cancelAndClosingAbortTheExam() {
        endWarmUp();
        find<QPushButton>("BitBtnCancel")->click();
        QVERIFY(!m_window->isVisible());
        // Cancel returns the simulation to phase 0; init then builds a fresh simulation and window
        // to check that closing does the same and also clears pauseShown.
        QCOMPARE(m_exam->phase(), 0);
        init();
        endWarmUp();
        m_window->close();
        QCOMPARE(m_exam->phase(), 0);
        QVERIFY(!m_exam->pauseShown());
    }
};

QTEST_MAIN(ExamPauseWindowTest)
#include "exampausewindowtest.moc"
