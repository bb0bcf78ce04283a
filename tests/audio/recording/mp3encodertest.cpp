// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/recording/mp3encoder.h"

#include "audio/recording/recordingformat.h"
#include "audio/recording/recordingjob.h"
#include "audio/recording/waverecorder.h"
#include "audio/tonetables.h"
#include "audio/wavwriter.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mpg123.h>

using namespace kalventor::audio;
using kalventor::base::RandomGenerator;
using kalventor::morse::ElementTiming;
using kalventor::morse::MorseTable;
using kalventor::morse::Spacing;

namespace {

/// An MP3 decoded by libmpg123, an independent decoder, with its gapless handling on.
struct Decoded {
    // These are filled from mpg123_getformat as the stream is opened. They stay zero and empty if
    // the file cannot be opened.
    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// Decodes the whole file with libmpg123, gapless on and quiet, into 16-bit values. A file that
// will not open yields an empty result. Reading goes on while mpg123_read returns OK or
// NEW_FORMAT, and any other result, such as the end of the stream, stops it.
Decoded decode(const std::filesystem::path& path) {
    Decoded decoded;
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.);
    if (mpg123_open(handle, path.c_str()) == MPG123_OK) {
        int encoding = 0;
        mpg123_getformat(handle, &decoded.rate, &decoded.channels, &encoding);
        std::vector<unsigned char> buffer(16384);
        std::size_t done = 0;
        int result = MPG123_OK;
        while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            result = mpg123_read(handle, buffer.data(), buffer.size(), &done);
            // The buffer is read as 16-bit values, so done bytes give done / 2 of them.
            const auto* values = reinterpret_cast<const std::int16_t*>(buffer.data());
            decoded.samples.insert(decoded.samples.end(), values, values + done / 2);
        }
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    return decoded;
}

// Root mean square of the values, taken as 0 for an empty span rather than dividing by zero.
double rms(std::span<const std::int16_t> values) {
    double sum = 0;
    for (const std::int16_t v : values) {
        sum += double(v) * v;
    }
    return values.empty() ? 0 : std::sqrt(sum / double(values.size()));
}

/// The bytes an encoder wrote, in memory.
class MemorySink final : public ByteSink {
public:
    // Every append succeeds, so the sink never runs out of space.
    std::error_code append(std::span<const std::byte> bytes) override {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return {};
    }
    [[nodiscard]] bool canOverwrite() const override { return true; }
    // Overwrites bytes already appended in place, at the given offset.
    std::error_code overwrite(std::uint64_t offset, std::span<const std::byte> bytes) override {
        std::copy(bytes.begin(), bytes.end(),
                  m_bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        return {};
    }
    [[nodiscard]] const std::vector<std::byte>& bytes() const { return m_bytes; }

private:
    std::vector<std::byte> m_bytes;
};

/// A stereo sweep whose frames differ from each other, both channels equal.
std::vector<std::int16_t> stereoSweep(int frames) {
    // Each value is 8000 * sin(0.001 n²), a sine whose pitch rises with n. So no two nearby frames
    // repeat, and each value is stored twice, as left then right.
    std::vector<std::int16_t> values;
    for (int n = 0; n < frames; ++n) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(0.001 * n * n));
        values.insert(values.end(), {v, v});
    }
    return values;
}

} // namespace

class Mp3EncoderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCOMPARE(mpg123_init(), MPG123_OK); }

    // Formats 1 to 4 at 22050 and 11025 Hz, eight rows in all.
    void decodesToTheWavsLength_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("rate");
        for (const int rate : {22050, 11025}) {
            for (int number = 1; number <= 4; ++number) {
                QTest::addRow("format %d at %d", number, rate) << number << rate;
            }
        }
    }
    // Records "paris paris" to a WAV file and an MP3 beside it, then decodes the MP3
    // independently. It checks the rate, that the MP3 is mono, that its length is within one MP3
    // frame of the WAV's, and that its level is plausible.
    void decodesToTheWavsLength() {
        QFETCH(int, number);
        QFETCH(int, rate);
        RandomGenerator random(1);
        ToneTables tables;
        tables.rebuild(ToneSettings{}, NoiseSettings{}, random);
        const auto format = RecordingFormat::fromSettings(number, rate);
        const WaveRecorder recorder(tables, MorseTable::standardTable(),
                                    ElementTiming::compute(20, 3), Spacing{}, format);
        QTemporaryDir dir;
        const std::filesystem::path wav = dir.filePath("paris.wav").toStdString();
        const std::string text = WaveRecorder::withLeadingSpace("paris paris");
        QVERIFY(recordToFiles(recorder, text, wav, mp3Beside(wav)).ok());

        const Decoded decoded = decode(mp3Beside(wav));
        QCOMPARE(decoded.rate, long(rate));
        QCOMPARE(decoded.channels, 1); // both channels hold the same: encoded once
        // WAV frames are the file size less the header, divided by the bytes in one frame.
        const auto wavFrames = (std::filesystem::file_size(wav) - RecordingFormat::headerBytes) /
                               static_cast<std::uintmax_t>(format.blockAlign());
        const auto mp3Frames = decoded.samples.size();
        const std::size_t mp3FrameSamples = 576; // MPEG-2 and 2.5 layer III
        QVERIFY2(std::abs(double(mp3Frames) - double(wavFrames)) <= mp3FrameSamples,
                 qPrintable(QStringLiteral("%1 vs %2").arg(mp3Frames).arg(wavFrames)));
        // the tone is there at about its level: -12 dB of full scale, a sine's RMS 0.707
        const double level = rms(decoded.samples);
        // The bounds are 1000 and 32767 * 0.25 * 0.71, about 5816. That is the RMS of a constant
        // -12 dB sine, and silences between the characters pull the level further below it.
        QVERIFY2(level > 1000 && level < 32767 * 0.25 * 0.71, qPrintable(QString::number(level)));
    }
    // Stereo comes in as it is written, a frame sometimes split between two writes: the
    // encoder keeps the left values in step, so the file is the same however it is cut.
    void aFrameSplitBetweenWritesEncodesAsOne() {
        // 30000 stereo frames, 60000 values in all.
        const auto samples = stereoSweep(30000);
        MemorySink whole;
        MemorySink cut;
        const auto format = RecordingFormat::fromSettings(4, 22050);
        Mp3Encoder one(whole, format);
        // take and finish report failure through a result that is false on success.
        QVERIFY(!one.take(samples));
        QVERIFY(!one.finish());
        Mp3Encoder pieces(cut, format);
        const std::span<const std::int16_t> all(samples);
        // Pieces of 1001 values have an odd length, so every other cut falls between a frame's
        // left and right values. That makes 59 full pieces and a last one of 941.
        for (std::size_t at = 0; at < all.size(); at += 1001) {
            QVERIFY(!pieces.take(all.subspan(at, std::min<std::size_t>(1001, all.size() - at))));
        }
        QVERIFY(!pieces.finish());
        QVERIFY(!whole.bytes().empty());
        // Cutting the input must not change a single output byte.
        QVERIFY(whole.bytes() == cut.bytes());
    }
};

QTEST_GUILESS_MAIN(Mp3EncoderTest)
#include "mp3encodertest.moc"
