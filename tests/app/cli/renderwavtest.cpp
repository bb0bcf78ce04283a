// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"
#include "app/cli/textfeed.h"
#include "audio/memorysink.h"
#include "audio/wavreader.h"
#include "audio/wavwriter.h"
#include "morse/elementtiming.h"

#include <QTest>

using namespace kalventor::app::cli;
using kalventor::audio::WavWriter;
using kalventor::tests::MemorySink;

namespace {

// std::get throws std::bad_variant_access when open returns its other alternative, so a feed that
// cannot be opened fails the test instead of giving a null pointer.
std::unique_ptr<TextFeed> feedOf(const std::string& text) {
    auto opened = TextFeed::open(TextSource::Argument, text);
    return std::move(std::get<std::unique_ptr<TextFeed>>(opened));
}

// At 70 words per minute each render stays short, which keeps the tests quick.
CliOptions fast() {
    CliOptions options;
    options.timing.wpm = 70;
    return options;
}

} // namespace

class RenderWavTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The limit stands in for the 4 GiB of RIFF: the same render, once past it, is RF64
    // with the same samples.
    void audioPastTheRiffLimitIsWrittenAsRf64() {
        MemorySink plain;
        {
            auto feed = feedOf("PARIS PARIS");
            WavWriter writer(plain, kalventor::morse::framesPerSecond, 2);
            QVERIFY(!renderWav(fast(), *feed, writer, nullptr).writeError);
            // With no limit given, this render stays within plain RIFF.
            QVERIFY(!writer.isRf64());
        }
        const auto expected = kalventor::audio::readWav(plain.data);
        QVERIFY(expected.has_value());
        // More than 20000 samples here guarantees that the same render, given 20000 as its limit
        // below, goes past it.
        QVERIFY(expected->samples.size() > 20000);

        MemorySink large;
        auto feed = feedOf("PARIS PARIS");
        WavWriter writer(large, kalventor::morse::framesPerSecond, 2, 20000);
        QVERIFY(!renderWav(fast(), *feed, writer, nullptr).writeError);
        QVERIFY(writer.isRf64());
        // In RF64 the 64-bit data size sits in the ds64 chunk at byte 28, after the 64-bit RIFF
        // size.
        QCOMPARE(large.tag(0), std::string("RF64"));
        QCOMPARE(large.le(28, 8), writer.dataBytes());
        const auto wav = kalventor::audio::readWav(large.data);
        QVERIFY(wav.has_value());
        // Identical samples show that switching to RF64 changes only the header.
        QCOMPARE(wav->samples, expected->samples);
    }

    // A full disk ends the render at its first failed write; the rest of the text is
    // never played.
    void theFirstWriteErrorEndsTheRender() {
        MemorySink sink;
        // The sink accepts the header and 1000 more bytes, then fails every write.
        sink.failAfter = WavWriter::headerBytes + 1000;
        // 20000 letters give far more audio than fits, so the text cannot run out before the
        // failure.
        auto feed = feedOf(std::string(20000, 'e'));
        WavWriter writer(sink, kalventor::morse::framesPerSecond, 2);
        const auto result = renderWav(fast(), *feed, writer, nullptr);
        QCOMPARE(result.writeError, std::make_error_code(std::errc::no_space_on_device));
        // Only two appends may reach the sink, so nothing is written after the one that failed.
        QCOMPARE(sink.appends, 2);
        QVERIFY(feed->next().has_value()); // pieces never queued
    }

    void anEmptyTextIsAHeaderOnly() {
        MemorySink sink;
        auto feed = feedOf("");
        WavWriter writer(sink, kalventor::morse::framesPerSecond, 2);
        QVERIFY(!renderWav(fast(), *feed, writer, nullptr).writeError);
        // Nothing follows the header.
        QCOMPARE(sink.data.size(), WavWriter::headerBytes);
    }
};

// Runs on a QCoreApplication, as nothing here needs widgets.
QTEST_GUILESS_MAIN(RenderWavTest)
#include "renderwavtest.moc"
