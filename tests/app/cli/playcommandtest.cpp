// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"
#include "app/cli/textfeed.h"
#include "audio/backends/portaudiooutput.h"
#include "fakes/fakeaudiooutput.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <sstream>

using namespace kalventor::app::cli;
using kalventor::audio::PortAudioOutput;
using kalventor::test::FakeAudioOutput;

namespace {

std::unique_ptr<TextFeed> feedOf(const std::string& text) {
    auto opened = TextFeed::open(TextSource::Argument, text);
    return std::move(std::get<std::unique_ptr<TextFeed>>(opened));
}

} // namespace

class PlayCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The card stops playing (its sound server killed) after `played` characters, or while
    // the end of the last one is still to be heard: the play ends at once with exit 1 and
    // one line with the reason, and nothing more is written to the card.
    void aCardThatStopsPlayingEndsThePlay_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("played");
        QTest::newRow("in the middle of a long text") << QString(2000, u'e') << 3;
        QTest::newRow("while the last character plays out") << QStringLiteral("ee") << -1;
    }
    void aCardThatStopsPlayingEndsThePlay() {
        QFETCH(QString, text);
        QFETCH(int, played);
        FakeAudioOutput card;
        card.holdPlayedOut = true;
        auto feed = feedOf(text.toStdString());
        CliOptions options;
        options.timing.wpm = 70;
        std::size_t writtenAtFailure = 0;
        int completed = 0;
        QTimer sound;
        QObject::connect(&sound, &QTimer::timeout, [&] {
            const bool due = played < 0 ? !card.playedOutRequests.empty() : completed == played;
            if (due && writtenAtFailure == 0) {
                writtenAtFailure = card.written.size();
                card.stopPlaying(PortAudioOutput::stoppedError);
            } else if (writtenAtFailure == 0 && card.completeNext()) {
                ++completed;
            }
        });
        sound.start(0);
        // a play that never ends fails here rather than at the test's time limit
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });

        std::ostringstream err;
        const CommandOutcome outcome = playOnDevice(options, *feed, card, err);
        QCOMPARE(outcome.exitCode, int(ExitFailure));
        QCOMPARE(err.str(), std::string("kalventor-cli: sound device error -9985: the sound card "
                                        "stopped playing (Device unavailable)\n"));
        QVERIFY(writtenAtFailure > 0);
        QCOMPARE(card.written.size(), writtenAtFailure);
    }

    // A write the card refuses is reported the same way, with the library's reason.
    void aRefusedWriteEndsThePlay() {
        FakeAudioOutput card;
        card.failNextWrites = 1;
        card.writeError = -9988;
        auto feed = feedOf("paris");
        std::ostringstream err;
        const CommandOutcome outcome = playOnDevice(CliOptions{}, *feed, card, err);
        QCOMPARE(outcome.exitCode, int(ExitFailure));
        QCOMPARE(err.str(),
                 std::string("kalventor-cli: sound device error -9988: Invalid stream pointer\n"));
    }
};

QTEST_GUILESS_MAIN(PlayCommandTest)
#include "playcommandtest.moc"
