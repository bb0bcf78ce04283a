// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/fileplayer.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"
#include "morse/morsetable.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using kalventor::audio::PlaybackEngine;
using kalventor::sources::FilePlayer;

// Every test gets a fresh engine, fake output and player from init(). m_heard records each
// character the engine starts, so spaces stand for word gaps.
class FilePlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Wiring order: the engine is built first, then the output is attached, and the player is
    // constructed on the engine and fake clock before the engine takes it as its source.
    void init() {
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_random);
        m_output = std::make_unique<kalventor::test::FakeAudioOutput>();
        m_engine->setOutput(m_output.get(), false);
        m_player = std::make_unique<FilePlayer>(*m_engine, m_clock);
        m_engine->setSource(m_player.get());
        m_heard.clear();
        // characterStarted carries the character as a byte; appending it as a QChar builds the
        // heard text for comparison.
        connect(m_engine.get(), &PlaybackEngine::characterStarted, this,
                [this](std::uint8_t c, const QString&) { m_heard += QChar(c); });
    }
    // The player and engine are reset before the objects they were handed a reference or pointer
    // to.
    void cleanup() {
        m_player.reset();
        m_engine.reset();
        m_output.reset();
    }

    // Each line end plays as a word gap only when asked, including the last one: "ab","cd" gives
    // "abcd" off and "ab cd " on.
    void lineEndsPlayAsWordGapsOnlyOnRequest_data() {
        QTest::addColumn<bool>("spaceAtLineEnd");
        QTest::addColumn<QString>("heard");
        QTest::newRow("off") << false << QStringLiteral("abcd");
        QTest::newRow("on") << true << QStringLiteral("ab cd ");
    }
    void lineEndsPlayAsWordGapsOnlyOnRequest() {
        QFETCH(bool, spaceAtLineEnd);
        QFETCH(QString, heard);
        m_player->setSpaceAtLineEnd(spaceAtLineEnd);
        m_player->load({QStringLiteral("ab"), QStringLiteral("cd")});
        // The spy is attached after load, so it counts only the single caretToEnd sent when the
        // play ends.
        QSignalSpy caret(m_player.get(), &FilePlayer::caretToEnd);
        m_player->playClicked();
        QVERIFY(m_player->playing());
        // completeAll finishes each written piece in turn, running the whole play synchronously.
        m_output->completeAll();
        QCOMPARE(m_heard, heard);
        QVERIFY(!m_player->playing());
        QCOMPARE(caret.count(), 1);
        QCOMPARE(m_player->highlightLength(), 0); // counters reset at the end
        QVERIFY(!m_player->buttons().resume);
    }

    // The file keeps CR LF line ends, while the box shows a single "\n". After "a" starts, two
    // completions start "c". The highlight of 4 covers a, b, the box line break and c, and the CR,
    // with no box position, is counted as one skip.
    void theSelectionFollowsTheBoxAcrossLineBreaks() {
        m_player->load({QStringLiteral("ab"), QStringLiteral("cd")});
        m_player->playClicked();
        m_output->completeNext();
        m_output->completeNext(); // c: CR and LF were passed on the way
        QCOMPARE(m_heard, QStringLiteral("abc"));
        // the box shows "ab\ncd": a, b, the line break and c are selected; the CR is skipped
        QCOMPARE(m_player->highlightLength(), 4);
        QCOMPARE(m_player->skipCount(), 1);
    }

    // Stopping while c sounds lets c finish. The rest starts after it, the box stays read-only
    // with a, b and c selected, and a resume plays only d, e and f.
    void stopThenResumeGoesOnWithTheNextCharacter() {
        m_player->load({QStringLiteral("abcdef")});
        m_player->playClicked();
        m_output->completeNext();
        m_output->completeNext(); // c sounds
        // The stop comes through the engine, not the player, so the player must learn of it from
        // the engine.
        m_engine->ButtonStopClick();
        QCOMPARE(m_player->fileRest(), QStringLiteral("def\r\n"));
        m_output->completeAll();
        QVERIFY(!m_player->playing());
        QVERIFY(m_player->buttons().resume);
        QVERIFY(m_player->readOnly());
        QCOMPARE(m_player->highlightLength(), 3);

        m_player->resumeClicked(true);
        m_output->completeAll();
        QCOMPARE(m_heard, QStringLiteral("abcdef"));
        QCOMPARE(m_player->fileRest(), QString());
    }

    // The first run plays to the end. The second adds a leading silence, so "a" is selected but
    // not yet sounding when the stop comes: the selection drops to 0 and the rest still starts
    // with "a".
    void stopBeforeTheHeadSoundedKeepsIt() {
        m_player->load({QStringLiteral("abc")});
        m_player->playClicked();
        m_output->completeNext(); // a done, b written
        m_output->completeNext(); // b done, c written
        m_output->completeNext(); // c done: the CR and LF are taken, the play ends
        QVERIFY(!m_player->playing());

        // a leading silence plays: the head character has not sounded yet
        m_heard.clear();
        kalventor::audio::TimingSettings timing = m_engine->timing();
        timing.spacing.leadingSpaces = 1;
        m_engine->setTiming(timing);
        m_player->playClicked();
        QCOMPARE(m_player->highlightLength(), 1);
        m_engine->ButtonStopClick();
        QCOMPARE(m_player->highlightLength(), 0);
        QCOMPARE(m_player->fileRest(), QStringLiteral("abc\r\n"));
    }

    // resumeClicked(false) discards the resume point and replays the whole file. m_heard is
    // cleared first, so only the second run counts.
    void otherButtonsOnResumePlayFromTheStart() {
        m_player->load({QStringLiteral("abcd")});
        m_player->playClicked();
        m_output->completeNext();
        m_engine->ButtonStopClick();
        m_output->completeAll();
        QVERIFY(m_player->buttons().resume);
        m_heard.clear();
        m_player->resumeClicked(false);
        m_output->completeAll();
        QCOMPARE(m_heard, QStringLiteral("abcd"));
    }

    // Box positions count "\n" as one character: position 7 is before "f" and 6 before "e". A
    // later click replaces the earlier one, and the first selection after resuming starts at 6,
    // where the play begins.
    void aClickIntoTheThirdLineStartsThere() {
        m_player->load({QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")});
        m_player->setClickToPosition(true);
        QVERIFY(m_player->readOnly());
        m_player->boxClicked(7); // "ab\ncd\ne|f"
        QVERIFY(m_player->buttons().resume);
        QCOMPARE(m_player->fileRest(), QStringLiteral("f\r\n"));
        m_player->boxClicked(6); // "ab\ncd\n|ef"
        QCOMPARE(m_player->fileRest(), QStringLiteral("ef\r\n"));
        QSignalSpy selection(m_player.get(), &FilePlayer::selectionChanged);
        m_player->resumeClicked(true);
        m_output->completeAll();
        QCOMPARE(m_heard, QStringLiteral("ef"));
        QVERIFY(!selection.isEmpty());
        QCOMPARE(selection.first().at(0).toInt(), 6);
    }

    // Without the click option and with no stop, a click neither offers resume nor sets a rest.
    void clickingIsIgnoredWithoutTheOptionOrAStop() {
        m_player->load({QStringLiteral("abc")});
        m_player->boxClicked(1);
        QVERIFY(!m_player->buttons().resume);
        QCOMPARE(m_player->fileRest(), QString());
    }

    // Passages between delimiters are silent, delimiters included, while the spaces around them
    // stay. With no end delimiter, everything from "[" to the end of the line is masked, leaving
    // "abc ".
    void maskedPassagesAreSkippedWhileTheSelectionCoversThem_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("heard");
        QTest::newRow("two passages") << QStringLiteral("abc [def] ghi [j] k")
                                      << QStringLiteral("]") << QStringLiteral("abc  ghi  k");
        QTest::newRow("no end delimiter")
            << QStringLiteral("abc [def] ghi") << QString() << QStringLiteral("abc ");
    }
    void maskedPassagesAreSkippedWhileTheSelectionCoversThem() {
        QFETCH(QString, line);
        QFETCH(QString, end);
        QFETCH(QString, heard);
        // An empty end column stands for no end delimiter.
        m_player->masked().setDelimiters(
            QChar(u'['), end.isEmpty() ? std::nullopt : std::optional<QChar>(end.at(0)));
        m_player->load({line});
        QSignalSpy selection(m_player.get(), &FilePlayer::selectionChanged);
        m_player->playClicked();
        m_output->completeAll();
        QCOMPARE(m_heard, heard);
        // Argument 1 of selectionChanged is taken as the selection's length. Masked characters are
        // still covered: the 19-character line gives a widest selection of 20.
        int widest = 0;
        for (const auto& args : selection) {
            widest = std::max(widest, args.at(1).toInt());
        }
        QCOMPARE(widest, static_cast<int>(line.size()) + 1); // every box character and the end
    }

    // Text queued straight into the engine is not masked: the "b" inside the delimiters still
    // sounds.
    void typedTextIsNeverMasked() {
        m_player->masked().setDelimiters(QChar(u'['), QChar(u']'));
        m_engine->enqueue("a[b]c");
        m_engine->StartClick();
        m_output->completeAll();
        QCOMPARE(m_heard, QStringLiteral("abc"));
    }

    // With continuous replay, a word gap ends each pass. During the 1000 ms standby the player
    // still counts as playing, and the next pass starts exactly when it ends.
    void continuousReplayPlaysAgainAfterTheStandby() {
        m_player->setContinuousReplay(1000ms);
        m_player->load({QStringLiteral("ab")});
        m_player->playClicked();
        m_output->completeAll();
        QCOMPARE(m_heard, QStringLiteral("ab "));
        QVERIFY(m_player->waitingToReplay());
        QVERIFY(m_player->playing());
        m_clock.advance(999ms);
        QCOMPARE(m_heard, QStringLiteral("ab "));
        m_clock.advance(1ms);
        m_output->completeAll();
        QCOMPARE(m_heard, QStringLiteral("ab ab "));

        m_output->completeAll();
        QVERIFY(m_player->waitingToReplay());
        // A play click during the standby acts as a stop, so no further pass starts after 2000 ms.
        m_player->playClicked(); // Stop while it waits
        m_clock.advance(2000ms);
        m_output->completeAll();
        QVERIFY(!m_player->playing());
    }

    // With nothing loaded, a play click writes nothing, does not start playing, and the buttons
    // stay disabled.
    void playWithAnEmptyFileDoesNothing() {
        m_player->playClicked();
        QVERIFY(!m_player->playing());
        QVERIFY(m_output->written.empty());
        QVERIFY(!m_player->buttons().enabled);
    }

    // An edited box replaces the file text. Each box line gets a CR LF end, the last one included,
    // while the box text is kept exactly as typed.
    void editingTheBoxReplacesTheText() {
        m_player->load({QStringLiteral("ab")});
        m_player->boxEdited(QStringLiteral("x\ny"));
        QCOMPARE(m_player->fileText(), QStringLiteral("x\r\ny\r\n"));
        QCOMPARE(m_player->boxText(), QStringLiteral("x\ny"));
    }

private:
    kalventor::morse::MorseTable m_table = kalventor::morse::MorseTable::standardTable();
    kalventor::base::RandomGenerator m_random{1};
    kalventor::test::FakeClock m_clock;
    std::unique_ptr<kalventor::test::FakeAudioOutput> m_output;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<FilePlayer> m_player;
    QString m_heard;
};

QTEST_GUILESS_MAIN(FilePlayerTest)
#include "fileplayertest.moc"
