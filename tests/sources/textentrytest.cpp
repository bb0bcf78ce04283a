// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/textentry.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"
#include "morse/morsetable.h"
#include "morse/shortcuttable.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using kalventor::audio::PlaybackEngine;
using kalventor::sources::TextEntry;

// Every test gets a fresh engine, fake output and TextEntry from init(), with the entry as the
// engine's source.
class TextEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_random);
        m_output = std::make_unique<kalventor::test::FakeAudioOutput>();
        m_engine->setOutput(m_output.get(), false);
        m_entry = std::make_unique<TextEntry>(*m_engine, m_clock);
        m_engine->setSource(m_entry.get());
    }
    // The entry and engine are reset before the output they were handed.
    void cleanup() {
        m_entry.reset();
        m_engine.reset();
        m_output.reset();
    }

    // Only the head character goes to the output at once, so "ab" writes one piece. backspace
    // takes "b" back off the queue before it is written, and "b" never sounds.
    void typingPlaysAndBackspaceTakesBack() {
        type("ab");
        QCOMPARE(m_engine->playQueue(), std::string("ab"));
        QCOMPARE(m_output->written.size(), std::size_t(1));
        m_entry->backspace();
        QCOMPARE(m_engine->playQueue(), std::string("a"));
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(1));
        QVERIFY(!m_entry->playText());
    }

    // Dead-key characters and a character beyond one byte, U+03A9, reach neither the queue nor the
    // output.
    void deadKeysAndWideCharactersAreNotQueued_data() {
        QTest::addColumn<uint>("key");
        QTest::newRow("circumflex") << uint('^');
        QTest::newRow("diaeresis") << 0xA8U;
        QTest::newRow("tilde") << uint('~');
        QTest::newRow("grave") << uint('`');
        QTest::newRow("omega") << 0x3A9U;
    }
    void deadKeysAndWideCharactersAreNotQueued() {
        QFETCH(uint, key);
        m_entry->keyTyped(char32_t(key));
        QVERIFY(m_engine->playQueue().empty());
        QVERIFY(m_output->written.empty());
    }

    // With delayed play, typing and box edits only change the box. The Replay Text click queues
    // the whole box text and writes its head.
    void delayedPlayOnlyEditsTheBox() {
        m_entry->setDelayedPlay(true);
        type("abc");
        m_entry->textChanged(QStringLiteral("abc"));
        QVERIFY(m_output->written.empty());
        m_entry->ButtonReplayTextClick();
        QCOMPARE(m_engine->playQueue(), std::string("abc"));
        QCOMPARE(m_output->written.size(), std::size_t(1));
    }

    // The highlight follows the character on the device: 1 for "a" at the start, 3 once "c" is
    // written. A stop keeps "c" selected, and the rest is "def". Resuming selects up to "d", and
    // each character is one written piece: three before the stop plus three after make six.
    void replayHighlightsStopsAndResumes() {
        m_entry->textChanged(QStringLiteral("abcdef"));
        QSignalSpy highlight(m_entry.get(), &TextEntry::highlightChanged);
        QSignalSpy button(m_entry.get(), &TextEntry::replayButtonChanged);
        m_entry->ButtonReplayTextClick();
        QVERIFY(m_entry->replayText());
        QCOMPARE(m_entry->highlightLength(), 1);
        m_output->completeNext();
        m_output->completeNext(); // c is now on the device
        QCOMPARE(m_entry->highlightLength(), 3);
        m_engine->ButtonStopClick();
        QCOMPARE(m_entry->textRest(), QStringLiteral("def"));
        QCOMPARE(m_entry->highlightLength(), 3);
        m_output->completeAll();
        QVERIFY(!m_entry->replayText());
        QCOMPARE(button.last().at(1).toBool(), true); // "Resume &Text"
        QCOMPARE(highlight.last().at(0).toInt(), 3);  // the played part stays selected
        m_entry->ButtonReplayTextClick();
        QCOMPARE(m_engine->playQueue(), std::string("def"));
        QCOMPARE(m_entry->highlightLength(), 4);
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(6));
        QVERIFY(!m_entry->resumePending());
    }

    // Each character is preceded by a leading silence piece. After two completions "b" is selected
    // but only its silence plays, so the stop steps the selection back to 1 and keeps "b" in the
    // rest.
    void stopBeforeTheHeadSoundedStepsBack() {
        auto timing = m_engine->timing();
        timing.spacing.leadingSpaces = 1;
        m_engine->setTiming(timing);
        m_entry->textChanged(QStringLiteral("abc"));
        m_entry->ButtonReplayTextClick();
        m_output->completeNext(); // leading silence of a
        m_output->completeNext(); // a; the leading silence of b plays: b has not sounded
        QCOMPARE(m_entry->highlightLength(), 2);
        m_engine->ButtonStopClick();
        QCOMPARE(m_entry->textRest(), QStringLiteral("bc"));
        QCOMPARE(m_entry->highlightLength(), 1);
    }

    // Any edit of the box drops a pending resume point.
    void editingDiscardsTheResumePoint() {
        m_entry->textChanged(QStringLiteral("abc"));
        m_entry->ButtonReplayTextClick();
        m_engine->ButtonStopClick();
        m_output->completeAll();
        QVERIFY(m_entry->resumePending());
        m_entry->textChanged(QStringLiteral("abcd"));
        QVERIFY(!m_entry->resumePending());
    }

    // While typed characters still play, Replay Text is ignored and the queue keeps only "e".
    void replayWhileTypedCharactersPlayDoesNothing() {
        m_entry->textChanged(QStringLiteral("xyz"));
        type("e");
        m_entry->ButtonReplayTextClick();
        QVERIFY(!m_entry->replayText());
        QCOMPARE(m_engine->playQueue(), std::string("e"));
    }

    // Each pass queues the text plus a word gap, "ee ", so one pass writes three pieces. The next
    // pass starts at exactly 10 s, the stop ends the standby cycle, and playbackFinished comes
    // once, only after the stop.
    void continuousReplayWaitsTheStandby() {
        m_entry->setContinuousReplay(10s);
        m_entry->textChanged(QStringLiteral("ee"));
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_entry->ButtonReplayTextClick();
        QCOMPARE(m_engine->playQueue(), std::string("ee "));
        m_output->completeAll();
        QVERIFY(m_entry->replayTimerActive());
        QCOMPARE(finished.count(), 0); // the transmitter stays keyed between passes
        m_clock.advance(9999ms);
        QCOMPARE(m_output->written.size(), std::size_t(3));
        m_clock.advance(1ms);
        QVERIFY(m_entry->replayText());
        QCOMPARE(m_output->written.size(), std::size_t(4));
        m_engine->ButtonStopClick();
        m_output->completeAll();
        QVERIFY(!m_entry->replayTimerActive());
        m_clock.advance(60s);
        QCOMPARE(m_output->written.size(), std::size_t(4));
        QCOMPARE(finished.count(), 1);
    }

    // A stop during the standby ends continuous replay. It makes the box editable and the replay
    // not running, and leaves the button usable but no longer pressed. Nothing more plays after 60
    // s: "e" and its gap are the only two pieces.
    void stopDuringTheStandbyEndsTheContinuousReplay() {
        m_entry->setContinuousReplay(10s);
        m_entry->textChanged(QStringLiteral("e"));
        QSignalSpy readOnly(m_entry.get(), &TextEntry::readOnlyChanged);
        QSignalSpy running(m_entry.get(), &TextEntry::replayRunningChanged);
        QSignalSpy button(m_entry.get(), &TextEntry::replayButtonChanged);
        m_entry->ButtonReplayTextClick();
        m_output->completeAll();
        QVERIFY(m_entry->waitingToReplay());
        m_clock.advance(2s);
        m_engine->ButtonStopClick();

        QVERIFY(!m_entry->waitingToReplay());
        QVERIFY(!m_entry->replayTimerActive());
        QCOMPARE(readOnly.last().at(0).toBool(), false);
        QCOMPARE(running.last().at(0).toBool(), false);
        QCOMPARE(button.last().at(0).toBool(), true);  // Replay Text usable again
        QCOMPARE(button.last().at(2).toBool(), false); // and no longer pressed
        m_clock.advance(60s);
        QCOMPARE(m_output->written.size(), std::size_t(2)); // "e" and the space, once
    }

    // Clear empties the queue and asks for the box to be cleared once. "p", already on the device,
    // still finishes as the single written piece.
    void clearEmptiesTheQueue() {
        QSignalSpy cleared(m_entry.get(), &TextEntry::clearRequested);
        type("paris");
        m_entry->clearClicked();
        QCOMPARE(cleared.count(), 1);
        QVERIFY(m_engine->playQueue().empty());
        QVERIFY(m_engine->isPlaying()); // p finishes
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(1));
    }

    // The expander's text is returned for the box and queued in place of the typed key.
    void shortcutKeysAreExpanded() {
        m_entry->setShortcutExpander([](char32_t c) -> std::optional<QString> {
            if (c == U'#') {
                return QStringLiteral("cq cq");
            }
            return std::nullopt;
        });
        const auto replacement = m_entry->keyTyped(U'#');
        QCOMPARE(replacement.value_or(QString()), QStringLiteral("cq cq"));
        QCOMPARE(m_engine->playQueue(), std::string("cq cq"));
    }

    // '#' stands for "cq cq de", '%' for a text that names '#' and itself
    void shortcutKeysPlayTheirTextOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed key") << "#"
                                   << "cq cq de"
                                   << "cq cq de";
        QTest::newRow("key then letter") << "#k"
                                         << "cq cq dek"
                                         << "cq cq dek";
        QTest::newRow("keys inside a text are silent") << "%"
                                                       << "ab"
                                                       << "a#b%";
        QTest::newRow("a key with a code plays its code") << "!"
                                                          << "!"
                                                          << "!";
    }
    // The box text is rebuilt from each key's replacement, or from the key itself when there is
    // none. The spy is attached after useShortcuts, so only characters played by the typing count.
    void shortcutKeysPlayTheirTextOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, heard);
        QFETCH(QString, shown);
        useShortcuts();
        // Expansion happens once: keys inside an expansion are shown but neither expanded again
        // nor played, so "%" sounds only "ab". Although slot 2 holds a text, "!" is shown and
        // played as itself.
        const QSignalSpy started(m_engine.get(), &PlaybackEngine::characterStarted);
        QString box;
        for (const QChar key : typed) {
            box += m_entry->keyTyped(key.unicode()).value_or(QString(key));
        }
        m_output->completeAll();
        QCOMPARE(box, shown);
        QCOMPARE(heardCharacters(started), heard);
    }

    // During replay "#" plays its eight-character expansion with the highlight held on "#". Seven
    // completions leave "e" playing, and the eighth starts "k", moving the highlight to 2.
    void replayedKeyExpandsWithoutMovingTheHighlight() {
        useShortcuts();
        m_entry->textChanged(QStringLiteral("#k%"));
        const QSignalSpy started(m_engine.get(), &PlaybackEngine::characterStarted);
        m_entry->ButtonReplayTextClick();
        QCOMPARE(m_entry->highlightLength(), 1);
        for (int i = 0; i < 7; ++i) { // the expansion's first seven: c q space c q space d
            QVERIFY(m_output->completeNext());
            QCOMPARE(m_entry->highlightLength(), 1);
        }
        QVERIFY(m_output->completeNext());
        QCOMPARE(m_entry->highlightLength(), 2); // e played: k starts
        m_output->completeAll();
        QCOMPARE(heardCharacters(started), QStringLiteral("cq cq dekab"));
        QVERIFY(!m_entry->replayText());
    }

private:
    // The engine gets a pointer to m_shortcuts, which is declared before m_engine and so outlives
    // it. The expander narrows the key to a byte before looking up its text.
    void useShortcuts() {
        m_shortcuts.setSlot(0, '#', "cq cq de");
        m_shortcuts.setSlot(1, '%', "a#b%");
        m_shortcuts.setSlot(2, '!', "never");
        m_engine->setShortcuts(&m_shortcuts);
        m_entry->setShortcutExpander([this](char32_t key) -> std::optional<QString> {
            const auto text = m_shortcuts.textOf(static_cast<std::uint8_t>(key));
            return text ? std::optional<QString>(QString::fromLatin1(*text)) : std::nullopt;
        });
    }
    // Rebuilds the played text from the byte argument of each characterStarted signal.
    static QString heardCharacters(const QSignalSpy& started) {
        QString heard;
        for (const auto& arguments : started) {
            heard += QChar(arguments.at(0).value<std::uint8_t>());
        }
        return heard;
    }
    // Feeds each character of a NUL-terminated string to keyTyped as one key.
    void type(const char* text) {
        for (const char* p = text; *p != 0; ++p) {
            m_entry->keyTyped(char32_t(*p));
        }
    }

    kalventor::morse::MorseTable m_table = kalventor::morse::MorseTable::standardTable();
    kalventor::base::RandomGenerator m_random{3};
    kalventor::morse::ShortcutTable m_shortcuts;
    kalventor::test::FakeClock m_clock;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<kalventor::test::FakeAudioOutput> m_output;
    std::unique_ptr<TextEntry> m_entry;
};

// The .moc include is required because the Q_OBJECT test class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TextEntryTest)
#include "textentrytest.moc"
