// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavwriter.h"

#include "audio/memorysink.h"
#include "audio/wavreader.h"

#include <QTest>

using kalventor::audio::WavWriter;
using kalventor::tests::MemorySink;

namespace {
// Three stereo frames of two bytes per sample: 6 × 2 = 12 data bytes.
const std::vector<std::int16_t> samples = {1, 1, -2, -2, 300, 300};
constexpr std::uint64_t dataBytes = 12;
} // namespace

class WavWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Layout checked below: RIFF size at 4, a 28-byte JUNK payload at 20..47, fmt at 48 with
    // channels at 58, rate at 60 and byte rate at 64, data at 72 with its size at 76, and samples
    // from 80. The JUNK payload holds 8 + 8 + 8 + 4 bytes, as a ds64 chunk would.
    void writesARiffHeaderWithRoomForLargeSizes() {
        MemorySink sink;
        WavWriter writer(sink, 22050, 2);
        QVERIFY(!writer.start());
        QVERIFY(!writer.append(samples));
        QVERIFY(!writer.finish());
        QVERIFY(!writer.isRf64());
        QCOMPARE(sink.data.size(), WavWriter::headerBytes + dataBytes);
        QCOMPARE(sink.tag(0), std::string("RIFF"));
        QCOMPARE(sink.le(4, 4), WavWriter::headerBytes - 8 + dataBytes);
        QCOMPARE(sink.tag(8), std::string("WAVE"));
        QCOMPARE(sink.tag(12), std::string("JUNK")); // room for the ds64 chunk
        QCOMPARE(sink.le(16, 4), 28U);
        QCOMPARE(sink.tag(48), std::string("fmt "));
        QCOMPARE(sink.le(58, 2), 2U);
        QCOMPARE(sink.le(60, 4), 22050U);
        QCOMPARE(sink.le(64, 4), 88200U);
        QCOMPARE(sink.tag(72), std::string("data"));
        QCOMPARE(sink.le(76, 4), dataBytes);
        // The sample at 84 is the third one, since 80 and 82 hold the two 1s. `le` returns
        // unsigned, so the cast turns 0xFFFE back into -2.
        QCOMPARE(static_cast<std::int16_t>(sink.le(84, 2)), std::int16_t(-2));
    }

    // Audio past what 32-bit sizes can say becomes RF64; the limit stands in for 4 GiB.
    void pastTheRiffLimitItIsRf64() {
        MemorySink sink;
        // The file needs a RIFF size of headerBytes - 8 + 12. A limit one below that forces RF64
        // with only three frames.
        WavWriter writer(sink, 22050, 2, WavWriter::headerBytes - 8 + dataBytes - 1);
        QVERIFY(!writer.start());
        QVERIFY(!writer.append(samples));
        QVERIFY(!writer.finish());
        QVERIFY(writer.isRf64());
        QCOMPARE(sink.tag(0), std::string("RF64"));
        // 0xFFFFFFFF in the 32-bit fields points readers to the 64-bit sizes in ds64.
        QCOMPARE(sink.le(4, 4), 0xFFFFFFFFU);
        QCOMPARE(sink.tag(12), std::string("ds64"));
        // ds64 holds the RIFF size at 20, the data size at 28 and the frame count at 36. The frame
        // count is 12 / 4 = 3, because each stereo frame takes 4 bytes.
        QCOMPARE(sink.le(20, 8), WavWriter::headerBytes - 8 + dataBytes);
        QCOMPARE(sink.le(28, 8), dataBytes);
        QCOMPARE(sink.le(36, 8), dataBytes / 4); // frames
        QCOMPARE(sink.le(76, 4), 0xFFFFFFFFU);
        const auto wav = kalventor::audio::readWav(sink.data);
        QVERIFY(wav.has_value());
        QCOMPARE(wav->samples, samples);
    }

    void aStreamSaysItsSizesAreUnknown() {
        MemorySink sink;
        // The writer cannot go back to fill in sizes, so both size fields stay 0xFFFFFFFF. The
        // reader then has to read the data to the end of the image.
        sink.seekable = false;
        WavWriter writer(sink, 22050, 2);
        QVERIFY(!writer.start());
        QVERIFY(!writer.append(samples));
        QVERIFY(!writer.finish());
        QCOMPARE(sink.tag(0), std::string("RIFF"));
        QCOMPARE(sink.le(4, 4), 0xFFFFFFFFU);
        QCOMPARE(sink.le(76, 4), 0xFFFFFFFFU);
        const auto wav = kalventor::audio::readWav(sink.data);
        QVERIFY(wav.has_value());
        QCOMPARE(wav->samples, samples);
    }

    void theFirstWriteErrorSticks() {
        MemorySink sink;
        // The header fits, but the 12 data bytes cross the limit after 4 of them, so the first
        // append fails with no_space_on_device.
        sink.failAfter = WavWriter::headerBytes + 4;
        WavWriter writer(sink, 22050, 2);
        QVERIFY(!writer.start());
        const auto error = writer.append(samples);
        QCOMPARE(error, std::make_error_code(std::errc::no_space_on_device));
        QCOMPARE(writer.append(samples), error);
        QCOMPARE(writer.finish(), error);
        // The count stays at the appends made up to the failure, because the later append and
        // finish return the stored error without touching the sink.
        QCOMPARE(sink.appends, 2); // nothing more is tried once a write failed
    }
};

QTEST_GUILESS_MAIN(WavWriterTest)
#include "wavwritertest.moc"
