// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/playbackarbiter.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "morse/morsetable.h"
#include "shell/helpdispatcher.h"
#include "shell/mainwindow.h"
#include "shell/mainwindowframe.h"
#include "shell/requirechild.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using kalventor::app::PlaybackArbiter;
using kalventor::app::PlaybackHolder;
using kalventor::app::SharedControl;
using kalventor::shell::ModeChoice;

// Lets PlaybackHolder be a column type in the data-driven test.
Q_DECLARE_METATYPE(PlaybackHolder)

namespace {

/// A source that counts the characters it was asked about.
struct CountingSource : kalventor::audio::PlaybackSource {
    // Counts each character the engine is about to play for this source; the leading-silence flag
    // is ignored.
    void characterStarting(bool leadingSilencePlayed) override {
        (void)leadingSilencePlayed;
        ++starts;
    }
    int starts = 0;
};

/// Whether each shared control of the window is usable, by name.
QMap<QString, bool> usable(const kalventor::shell::MainWindow& window) {
    const auto& c = window.parts().shared;
    QMap<QString, bool> state{{"text box", c.textBox->isEnabled()},
                              {"replay", c.replayText->isEnabled()},
                              {"play file", c.playFile->isEnabled()},
                              {"continue file", c.continueFile->isEnabled()},
                              {"stop", c.stop->isEnabled()}};
    for (std::size_t i = 0; i < c.messageButtons.size(); ++i) {
        state.insert(QStringLiteral("message %1").arg(i + 1), c.messageButtons.at(i)->isEnabled());
    }
    for (QWidget* list : c.referenceLists) {
        state.insert(list->objectName(), list->isEnabled());
    }
    for (const ModeChoice mode : kalventor::shell::allModes) {
        state.insert(window.modeButton(mode)->objectName(), window.modeButton(mode)->isEnabled());
    }
    return state;
}

} // namespace

class PlaybackArbiterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new engine, window and arbiter. The arbiter is built last because it takes
    // the engine, the idle source and the window's playback controls.
    void init() {
        m_output = std::make_unique<kalventor::test::FakeAudioOutput>();
        m_engine = std::make_unique<kalventor::audio::PlaybackEngine>(m_table, m_random);
        m_engine->setOutput(m_output.get(), false);
        m_window = std::make_unique<kalventor::shell::MainWindow>(m_help);
        m_arbiter = std::make_unique<PlaybackArbiter>(
            *m_engine, m_idle, kalventor::shell::playbackControlsOf(*m_window));
    }
    // The arbiter goes first, as it refers to the window and the engine; the output is replaced at
    // the next init.
    void cleanup() {
        m_arbiter.reset();
        m_window.reset();
        m_engine.reset();
    }

    // Each row lists the controls one holder must disable: a random series spares its own mode
    // button and the reference lists, and a countdown locks only Stop.
    void aHolderLocksExactlyItsControls_data() {
        QTest::addColumn<PlaybackHolder>("holder");
        QTest::addColumn<QStringList>("locked");
        const QStringList messages{"message 1", "message 2", "message 3",
                                   "message 4", "message 5", "message 6"};
        const QStringList lists{"ListAlphabet", "ListCodeQ", "ListAbreviations"};
        const QStringList modes{"RadioButtonAlphabet", "RadioButtonCodeQ", "RadioButtonAbrev",
                                "RadioButtonRandom",   "RadioButtonFile",  "RadioButtonQuiz",
                                "RadioButtonMonitor"};
        QStringList otherModes = modes;
        otherModes.removeAll(QStringLiteral("RadioButtonRandom"));
        QTest::newRow("text replay")
            << PlaybackHolder::TextReplay << QStringList{"play file"} + messages + lists + modes;
        QTest::newRow("random series")
            << PlaybackHolder::RandomSeries
            << QStringList{"text box", "play file", "continue file", "replay"} + messages +
                   otherModes;
        QTest::newRow("random countdown") << PlaybackHolder::RandomCountdown << QStringList{"stop"};
        QTest::newRow("file play") << PlaybackHolder::FilePlay
                                   << QStringList{"text box", "replay"} + messages + lists + modes;
    }
    void aHolderLocksExactlyItsControls() {
        QFETCH(PlaybackHolder, holder);
        QFETCH(QStringList, locked);
        const auto before = usable(*m_window);
        // Every control starts enabled, so any control disabled afterwards was disabled by the
        // holder.
        QVERIFY(!before.values().contains(false));
        m_arbiter->take(holder);
        const auto during = usable(*m_window);
        for (auto it = during.begin(); it != during.end(); ++it) {
            // A control must be enabled exactly when it is not in the locked list.
            QVERIFY2(it.value() != locked.contains(it.key()), qPrintable(it.key()));
        }
        m_arbiter->release(holder);
        // Releasing gives back the same state for every control.
        QCOMPARE(usable(*m_window), before);
    }

    // Locks from two holders add up: releasing the text replay leaves the series' locks in place,
    // while the lists, which only the replay locks, come back.
    void twoHoldersInTurnKeepWhatTheOtherLocks() {
        m_arbiter->take(PlaybackHolder::TextReplay);
        m_arbiter->take(PlaybackHolder::RandomSeries);
        m_arbiter->release(PlaybackHolder::TextReplay);
        // the series still locks the message buttons and every mode but its own
        QVERIFY(!m_window->parts().shared.messageButtons.front()->isEnabled());
        QVERIFY(m_window->modeButton(ModeChoice::Random)->isEnabled());
        QVERIFY(!m_window->modeButton(ModeChoice::Quiz)->isEnabled());
        QVERIFY(m_window->parts().shared.referenceLists.front()->isEnabled());
        m_arbiter->release(PlaybackHolder::RandomSeries);
        QVERIFY(!usable(*m_window).values().contains(false));
    }

    // The engine reports characters to the source of the holder that took it with one. A holder
    // taken without a source leaves that choice alone, and after the last release the idle source
    // gets the characters.
    void theEngineSourceFollowsTheHolder() {
        // Plays one e to its end, so each call starts exactly one character.
        const auto play = [this] {
            m_engine->enqueue("e");
            m_engine->StartClick();
            m_output->completeAll();
        };
        CountingSource series;
        m_arbiter->take(PlaybackHolder::RandomSeries, &series);
        QVERIFY(m_arbiter->holds(PlaybackHolder::RandomSeries));
        play();
        m_arbiter->take(PlaybackHolder::RandomCountdown); // no source of its own
        m_arbiter->release(PlaybackHolder::RandomCountdown);
        play();
        QCOMPARE(series.starts, 2);
        QCOMPARE(m_idle.starts, 0);
        m_arbiter->release(PlaybackHolder::RandomSeries);
        QVERIFY(!m_arbiter->holds(PlaybackHolder::RandomSeries));
        play();
        QCOMPARE(series.starts, 2);
        QCOMPARE(m_idle.starts, 1);
    }

    // Stop shows while the engine plays and also while a series holds between characters, and it
    // hides once both are over.
    void stopIsShownWhileTheEnginePlaysOrASeriesHolds() {
        const auto stopShown = [this] { return !m_window->parts().shared.stop->isHidden(); };
        m_window->show();
        QVERIFY(!stopShown());
        m_engine->enqueue("e");
        m_engine->StartClick();
        QVERIFY(stopShown());
        m_arbiter->take(PlaybackHolder::RandomSeries);
        // The character ends here while the series still holds.
        m_output->completeAll();
        QVERIFY(stopShown()); // a series between two characters still shows Stop
        m_arbiter->release(PlaybackHolder::RandomSeries);
        QVERIFY(!stopShown());
    }

    // With no holder locking it, a control follows what its owner wants. A holder's lock wins over
    // that wish, and the wish comes back on release.
    void theOwnerDecidesWhenNoHolderLocks() {
        QAbstractButton* replay = m_window->parts().shared.replayText;
        m_arbiter->setWanted(SharedControl::ReplayText, false);
        QVERIFY(!replay->isEnabled());
        m_arbiter->setWanted(SharedControl::ReplayText, true);
        QVERIFY(replay->isEnabled());
        m_arbiter->take(PlaybackHolder::RandomSeries);
        m_arbiter->setWanted(SharedControl::ReplayText, true);
        QVERIFY(!replay->isEnabled());
        m_arbiter->release(PlaybackHolder::RandomSeries);
        QVERIFY(replay->isEnabled());
    }

    // Gathering the parts of a window that lacks the shared controls throws MissingControl, whose
    // message names Editcaractere as the control not found.
    void aMissingControlStopsConstruction() {
        const QMainWindow bare;
        QVERIFY_THROWS_EXCEPTION(kalventor::shell::MissingControl,
                                 (void)kalventor::shell::WindowParts::gather(bare));
        try {
            (void)kalventor::shell::WindowParts::gather(bare);
        } catch (const kalventor::shell::MissingControl& missing) {
            QCOMPARE(QString::fromLatin1(missing.what()),
                     QStringLiteral("no control named Editcaractere"));
        }
    }

private:
    kalventor::morse::MorseTable m_table = kalventor::morse::MorseTable::standardTable();
    // A fixed seed keeps the engine's random choices repeatable.
    kalventor::base::RandomGenerator m_random{5};
    kalventor::shell::HelpDispatcher m_help;
    // The arbiter's default source; it counts characters played while no holder has a source of
    // its own.
    CountingSource m_idle;
    std::unique_ptr<kalventor::test::FakeAudioOutput> m_output;
    std::unique_ptr<kalventor::audio::PlaybackEngine> m_engine;
    std::unique_ptr<kalventor::shell::MainWindow> m_window;
    std::unique_ptr<PlaybackArbiter> m_arbiter;
};

QTEST_MAIN(PlaybackArbiterTest)
#include "playbackarbitertest.moc"
