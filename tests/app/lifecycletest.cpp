// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/lifecycle.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "morse/morsetable.h"

#include <QSignalSpy>
#include <QTest>

using kalventor::app::Lifecycle;
using kalventor::app::QuitHooks;

// Drives Lifecycle with QuitHooks whose lambdas only record their step in m_calls, so each test
// compares the order of quit steps as one joined string.
class LifecycleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a fresh engine on the fake output, and m_calls is emptied so no steps from an
    // earlier test remain.
    void init() {
        m_calls.clear();
        m_engine = std::make_unique<kalventor::audio::PlaybackEngine>(m_table, m_random);
        m_engine->setOutput(&m_output, false);
    }
    void cleanup() { m_engine.reset(); }

    // The last two rows show that a kids animation or an open settings panel consumes the click
    // alone: nothing is recorded and nothing finishes.
    void quitButton_data() {
        QTest::addColumn<bool>("kids");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("calls");
        QTest::addColumn<bool>("ends");
        // Yes runs timers, question, ports and save, then finishes; No stops after the question.
        QTest::newRow("yes") << false << false << true << "timers ask ports save" << true;
        QTest::newRow("no keeps running") << false << false << false << "timers ask" << false;
        QTest::newRow("open panel only closes it") << false << true << true << "" << false;
        QTest::newRow("kids animation only stops") << true << false << true << "" << false;
    }
    void quitButton() {
        QFETCH(bool, kids);
        QFETCH(bool, panel);
        QFETCH(bool, yes);
        QFETCH(QString, calls);
        QFETCH(bool, ends);
        // saves is true here, so no warning step follows the save.
        Lifecycle lifecycle(*m_engine, hooks(kids, panel, yes, true));
        QSignalSpy finished(&lifecycle, &Lifecycle::finished);
        // Text queued and play started, so the last check can see that only a quit that finishes
        // empties the queue.
        m_engine->enqueue("paris");
        m_engine->StartClick();
        lifecycle.ButtonQuitterClick();
        QCOMPARE(m_calls.join(' '), calls);
        QCOMPARE(finished.count(), ends ? 1 : 0);
        QCOMPARE(m_engine->playQueue().empty(), ends);
    }

    // askYesNo would answer No and a panel reports open, yet the menu item neither asks nor closes
    // the panel: it goes straight to timers, ports and save.
    void quitMenuAsksNothing() {
        Lifecycle lifecycle(*m_engine, hooks(false, true, false, true));
        QSignalSpy finished(&lifecycle, &Lifecycle::finished);
        lifecycle.MenuOutilsQuitClick();
        QCOMPARE(m_calls.join(' '), QStringLiteral("timers ports save"));
        QCOMPARE(finished.count(), 1);
        // ending() stays true once finished, which is what turns the second click into a no-op.
        QVERIFY(lifecycle.ending());
        lifecycle.MenuOutilsQuitClick(); // a second close finds the program ending
        QCOMPARE(finished.count(), 1);
    }

    void aFailedSaveIsShownWithTheFileAndTheReason() {
        // saves is false, so saveSettings returns path and reason, and the warning joins a fixed
        // message and that text with a newline.
        Lifecycle lifecycle(*m_engine, hooks(false, false, true, false));
        lifecycle.MenuOutilsQuitClick();
        QCOMPARE(m_calls.last(), QStringLiteral("warn Can't create kalventor.ini !\n"
                                                "/cfg/kalventor.ini: No space left on device"));
    }

    // a signal quits as the menu does, but a failed save waits for nobody
    void aSignalQuitsWithoutWaiting() {
        // The same failing save as above, but a signal hands the text to reportUnattended instead
        // of warn, and finished is emitted without waiting for anyone.
        Lifecycle lifecycle(*m_engine, hooks(false, false, true, false));
        QSignalSpy finished(&lifecycle, &Lifecycle::finished);
        lifecycle.quitBySignal();
        QCOMPARE(m_calls.join(u'|'), QStringLiteral("timers|ports|save|report Can't create "
                                                    "kalventor.ini !\n/cfg/kalventor.ini: No "
                                                    "space left on device"));
        QCOMPARE(finished.count(), 1);
        lifecycle.quitBySignal(); // a second one finds nothing waiting
        QCOMPARE(finished.count(), 1);
    }

    // The hook calls quitBySignal while askYesNo is still running, as a signal would arrive while
    // the question is shown.
    void aSignalDuringTheQuitQuestionGoesDownOnce() {
        QuitHooks h = hooks(false, false, true, true);
        // Filled in after construction, because the lambda has to exist before the Lifecycle it
        // will call.
        Lifecycle* running = nullptr;
        h.askYesNo = [this, &running](const QString&) {
            m_calls << "ask";
            running->quitBySignal(); // arrives while the question waits
            return true;
        };
        Lifecycle lifecycle(*m_engine, h);
        running = &lifecycle;
        QSignalSpy finished(&lifecycle, &Lifecycle::finished);
        lifecycle.ButtonQuitterClick();
        // The signal's shutdown runs timers again, then ports and save; the Yes returned
        // afterwards adds no step, and finished fires only once.
        QCOMPARE(m_calls.join(' '), QStringLiteral("timers ask timers ports save"));
        QCOMPARE(finished.count(), 1);
    }

    // A signal arriving while the save warning is shown must call dismissDialogs to close it
    // instead of waiting for the user.
    void aSignalWhileAWarningWaitsDismissesIt() {
        QuitHooks h = hooks(false, false, true, false);
        Lifecycle* running = nullptr;
        h.warn = [this, &running](const QString&) {
            m_calls << "warn";
            running->quitBySignal();
        };
        Lifecycle lifecycle(*m_engine, h);
        running = &lifecycle;
        lifecycle.MenuOutilsQuitClick();
        QCOMPARE(m_calls.join(' '), QStringLiteral("timers ports save warn dismiss"));
    }

private:
    // Builds hooks from four switches: kids and panel say whether those steps consume the quit,
    // yes answers only the exact English quit question, and saves chooses success or a fixed
    // path-and-reason failure.
    QuitHooks hooks(bool kids, bool panel, bool yes, bool saves) {
        QuitHooks h;
        h.stopKidsAnimation = [kids] { return kids; };
        h.closeOpenSettingsPanel = [panel] { return panel; };
        h.stopTimers = [this] { m_calls << "timers"; };
        h.askYesNo = [this, yes](const QString& q) {
            m_calls << "ask";
            // Any other question text gets No, so a changed question shows up as a missing quit.
            return q == QStringLiteral("You quit ! Are you sure ?") && yes;
        };
        h.releasePorts = [this] { m_calls << "ports"; };
        h.saveSettings = [this, saves]() -> std::optional<QString> {
            m_calls << "save";
            if (saves) {
                // An empty optional means the save worked; a string carries the failure text to
                // show.
                return std::nullopt;
            }
            return QStringLiteral("/cfg/kalventor.ini: No space left on device");
        };
        h.warn = [this](const QString& text) { m_calls << "warn " + text; };
        h.reportUnattended = [this](const QString& text) { m_calls << "report " + text; };
        h.dismissDialogs = [this] { m_calls << "dismiss"; };
        return h;
    }

    kalventor::morse::MorseTable m_table = kalventor::morse::MorseTable::standardTable();
    // Fixed seed 1 so the engine's random choices repeat from run to run.
    kalventor::base::RandomGenerator m_random{1};
    kalventor::test::FakeAudioOutput m_output;
    std::unique_ptr<kalventor::audio::PlaybackEngine> m_engine;
    QStringList m_calls;
};

QTEST_GUILESS_MAIN(LifecycleTest)
#include "lifecycletest.moc"
