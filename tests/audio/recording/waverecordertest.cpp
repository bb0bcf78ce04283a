// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/recording/waverecorder.h"

#include "audio/memorysink.h"
#include "audio/recording/recordingformat.h"
#include "audio/recording/recordingjob.h"
#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

using namespace kalventor::audio;
using kalventor::base::RandomGenerator;
using kalventor::morse::ElementTiming;
using kalventor::morse::MorseTable;
using kalventor::morse::Spacing;
using kalventor::tests::MemorySink;

namespace {

// Reads the whole file in binary mode, so its bytes compare exactly with a render held in memory
// or with the old contents.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The files in `folder`, hidden ones included.
QStringList filesIn(const QString& folder) {
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString())) {
        names << QString::fromStdString(entry.path().filename().string());
    }
    // Sorted so that two listings of the same folder compare equal whatever order the directory
    // iterator gives.
    names.sort();
    return names;
}

} // namespace

// Every test renders with one set of tone tables, built once in the constructor from the default
// tone and noise settings.
class WaveRecorderTest : public QObject {
    Q_OBJECT
public:
    WaveRecorderTest() {
        // A fixed seed makes the tables, and so every expected sample, the same on each run.
        RandomGenerator random(1);
        m_tables.rebuild(ToneSettings{}, NoiseSettings{}, random);
    }

private:
    // Builds a recorder at the given format and speed, with the standard Morse table and default
    // spacing.
    [[nodiscard]] WaveRecorder recorder(const RecordingFormat& format, int wpm = 12) const {
        return {m_tables, MorseTable::standardTable(), ElementTiming::compute(wpm, 3), Spacing{},
                format};
    }
    // Renders `text` with the leading space put in front. On a write error it only warns and
    // returns what reached the sink, so the size checks that follow report the failure.
    [[nodiscard]] MemorySink recorded(const RecordingFormat& format, std::string_view text,
                                      int wpm = 12) const {
        MemorySink sink;
        const auto error = recorder(format, wpm).write(WaveRecorder::withLeadingSpace(text), sink);
        if (error) {
            qWarning("write failed: %s", error.message().c_str());
        }
        return sink;
    }
    /// Sample `k` of the tone table's left channel as the format stores it, ramp not applied.
    [[nodiscard]] int toneSample(const RecordingFormat& format, int k) const {
        // `k` counts interleaved samples, so k / channels is the output frame. Multiplying by the
        // divisor finds the matching table frame, whose left channel sits at twice that index.
        // Example: stereo at 11025 (divisor 2), k = 5 gives frame 2, then table frame 4, then
        // index 8.
        const auto frame = static_cast<std::size_t>(format.divisor * (k / format.channels));
        return m_tables.tone()[2 * frame];
    }

    // Only the const helpers read it and no test rebuilds it, so every test sees the same tables.
    ToneTables m_tables;

private Q_SLOTS:
    // The default format is stereo 16-bit. Each gap is 2083 frames, which is 4166 samples or 8332
    // bytes, and ten gaps give the 83320 data bytes.
    void letterEStereo16HoldsTenGaps() {
        const MemorySink sink = recorded(RecordingFormat{}, "e");
        // A 44-byte header comes before the samples.
        QCOMPARE(sink.data.size(), std::size_t{44 + 83320});
        // The RIFF size counts everything after its own eight bytes: the 36 remaining header bytes
        // plus the data.
        QCOMPARE(sink.le(4, 4), std::uint64_t{83320 + 36});
        QCOMPARE(sink.le(40, 4), std::uint64_t{83320});
        // The estimate is given the text with its leading space already in place, and it matches
        // the bytes actually written.
        QCOMPARE(recorder(RecordingFormat{}).estimateBytes(" e"), std::uint64_t{83320});
    }

    // Settings numbers 1 to 4 stand for mono 8, mono 16, stereo 8 and stereo 16 bits. The byte
    // rate is rate × channels × bytes per sample: stereo 16 at 11025 gives 11025 × 2 × 2 = 44100.
    void formats_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("byteRate");
        QTest::addColumn<int>("bits");
        QTest::newRow("mono 8 at 22050") << 1 << 22050 << 1 << 22050 << 8;
        QTest::newRow("mono 16 at 22050") << 2 << 22050 << 1 << 44100 << 16;
        QTest::newRow("stereo 8 at 22050") << 3 << 22050 << 2 << 44100 << 8;
        QTest::newRow("stereo 16 at 22050") << 4 << 22050 << 2 << 88200 << 16;
        QTest::newRow("mono 8 at 11025") << 1 << 11025 << 1 << 11025 << 8;
        QTest::newRow("mono 16 at 11025") << 2 << 11025 << 1 << 22050 << 16;
        QTest::newRow("stereo 8 at 11025") << 3 << 11025 << 2 << 22050 << 8;
        QTest::newRow("stereo 16 at 11025") << 4 << 11025 << 2 << 44100 << 16;
    }
    void formats() {
        QFETCH(int, number);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, byteRate);
        QFETCH(int, bits);
        const auto format = RecordingFormat::fromSettings(number, rate);
        // fromSettings and settingsNumber must round-trip.
        QCOMPARE(format.settingsNumber(), number);
        const MemorySink sink = recorded(format, "e");
        QCOMPARE(sink.tag(0), std::string("RIFF"));
        QCOMPARE(sink.tag(8), std::string("WAVE"));
        QCOMPARE(sink.tag(12), std::string("fmt "));
        // A PCM fmt chunk is 16 bytes long with format tag 1, followed by channels, rate, byte
        // rate, block align and bits.
        QCOMPARE(sink.le(16, 4), std::uint64_t{16});
        QCOMPARE(sink.le(20, 2), std::uint64_t{1});
        QCOMPARE(int(sink.le(22, 2)), channels);
        QCOMPARE(int(sink.le(24, 4)), rate);
        QCOMPARE(int(sink.le(28, 4)), byteRate);
        QCOMPARE(int(sink.le(32, 2)), channels * bits / 8);
        QCOMPARE(int(sink.le(34, 2)), bits);
        QCOMPARE(sink.tag(36), std::string("data"));
        const std::uint64_t data = sink.le(40, 4);
        QCOMPARE(sink.le(4, 4), data + 36);
        QCOMPARE(sink.data.size(), 44 + data);

        // the leading space, the dot, its gap and the character's two gaps: ten gaps
        const int gapSamples = (2083 / format.divisor) * channels;
        // Example: mono 8-bit at 11025 has 1041-sample gaps, so 10 × 1041 = 10410 data bytes.
        QCOMPARE(data, std::uint64_t(10 * gapSamples * bits / 8));
        const int bytes = bits / 8;
        const auto sampleAt = [&](int index) {
            const std::size_t at = 44 + static_cast<std::size_t>(index * bytes);
            // 8-bit samples are single unsigned bytes. 16-bit samples are read little-endian and
            // cast through int16_t to get their sign back.
            return bits == 8 ? int(sink.data.at(at))
                             : int(static_cast<std::int16_t>(sink.le(at, 2)));
        };
        // Turns an expected 16-bit table value into what an 8-bit format stores, so both widths
        // are compared in stored form.
        const auto stored = [bits](int value) {
            return bits == 8 ? int(eightBitSample(static_cast<std::int16_t>(value))) : value;
        };
        // Unsigned 8-bit PCM is silent at its midpoint 128, and signed 16-bit PCM at 0.
        const int silence = bits == 8 ? 128 : 0;
        QCOMPARE(sampleAt(0), silence);
        // The leading space takes the first six gaps, so its last sample is still silent.
        QCOMPARE(sampleAt(6 * gapSamples - 1), silence);
        const int dot = 6 * gapSamples; // the first sample of the e's dot
        // The dot's start is the table copied as it is, its attack ramp included. In stereo, each
        // pair of consecutive k values shares one frame.
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(sampleAt(dot + k), stored(toneSample(format, k)));
        }
        // release: the dot's last frame is 0, the one before it a fiftieth of the tone
        const int dotSamples = gapSamples;
        QCOMPARE(sampleAt(dot + dotSamples - 1), silence);
        // Going back `channels` samples reaches the same channel one frame earlier.
        const int beforeLast = dot + dotSamples - 1 - channels;
        const int tone = toneSample(format, dotSamples - 1 - channels);
        // The release scales that frame by 1/50, rounded half to even, before any 8-bit
        // conversion.
        QCOMPARE(sampleAt(beforeLast), stored(int(kalventor::morse::roundHalfEven(tone / 50.0L))));
        // The dot's own gap follows at once and is silent.
        QCOMPARE(sampleAt(dot + dotSamples), silence);
    }

    // At 11025 the divisor halves every length, truncating: 6250 becomes 3125 and 2083 becomes
    // 1041.
    void dashAt11025Mono8() {
        const auto format = RecordingFormat::fromSettings(1, 11025);
        const auto r = recorder(format);
        // a dash of 6250 frames and a gap of 2083 give 3125 and 1041 samples
        QCOMPARE(r.estimateBytes(" t") - r.estimateBytes(" "), std::uint64_t{3125 + 3 * 1041});
        const MemorySink sink = recorded(format, "t");
        // The dash starts right after the leading space's six gaps.
        const std::size_t dash = 44 + 6 * 1041;
        // The dash's last byte is silent, while fifty samples earlier the tone still sounds.
        QCOMPARE(int(sink.data.at(dash + 3124)), 128);
        QVERIFY(sink.data.at(dash + 3074) != 128);
        // The total is six leading gaps, then the dash, then three gaps.
        QCOMPARE(sink.data.size(), 44 + std::size_t{6 * 1041 + 3125 + 3 * 1041});
    }

    // None of these characters has a code, so only the leading space is written: 6 gaps × 4166
    // samples × 2 bytes = 49992 bytes. All of them are zero, since 16-bit silence is 0.
    void textWithoutCodesGivesTheLeadingSpaceOnly() {
        const MemorySink sink = recorded(RecordingFormat{}, "#\r\n~");
        QCOMPARE(sink.le(40, 4), std::uint64_t{6 * 4166 * 2});
        QCOMPARE(sink.data.size(), 44 + std::size_t{6 * 4166 * 2});
        QVERIFY(std::all_of(sink.data.begin() + 44, sink.data.end(),
                            [](std::uint8_t b) { return b == 0; }));
    }

    // Digits are grouped in threes with spaces, and two spaces come before "bytes". In these rows,
    // a number whose digit count is a multiple of three also gets a leading space.
    void groupedSizes_data() {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("six digits") << 123456ULL << " 123 456  bytes";
        QTest::newRow("five digits") << 83320ULL << "83 320  bytes";
        QTest::newRow("seven digits") << 1234567ULL << "1 234 567  bytes";
        QTest::newRow("three digits") << 100ULL << " 100  bytes";
        QTest::newRow("zero") << 0ULL << "0  bytes";
    }
    void groupedSizes() {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(groupedSize(bytes)), shown);
    }

    // The sink refuses writes past 10000 bytes. write must return that error and stop, leaving no
    // more than the limit in the sink.
    void sinkFailureStopsTheRecording() {
        MemorySink sink;
        sink.failAfter = 10000;
        // The text already starts with a space, so withLeadingSpace is not applied here.
        const auto error = recorder(RecordingFormat{}).write(" paris", sink);
        QCOMPARE(error, std::make_error_code(std::errc::no_space_on_device));
        QVERIFY(sink.data.size() <= 10000);
    }

    void writeErrorLeavesTheOldFileAndNoPartialOne() {
        QTemporaryDir dir;
        const std::filesystem::path wav = dir.filePath("Text1.wav").toStdString();
        {
            std::ofstream old(wav, std::ios::binary);
            old << "old recording";
        }
        const auto before = filesIn(dir.path());
        // a file-size limit makes the system refuse the write past 64 KiB, as a full disk does
        rlimit saved{};
        // The current limit is saved so it can be put back once the recording returns.
        getrlimit(RLIMIT_FSIZE, &saved);
        // Past the limit the system sends SIGXFSZ, which would end the process. Ignoring it makes
        // the write fail with EFBIG instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = 65536;
        setrlimit(RLIMIT_FSIZE, &limited);
        const RecordingOutcome outcome =
            recordToFiles(recorder(RecordingFormat{}), " paris paris", wav, mp3Beside(wav));
        // The limit and the handler are restored before any QCOMPARE. A failed comparison returns
        // from the test and would otherwise leave them in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(outcome.step, RecordingOutcome::Step::WriteError);
        QCOMPARE(outcome.error.value(), EFBIG);
        // The old file keeps its bytes, and the listing shows no partial file left beside it.
        QCOMPARE(readAll(wav), std::string("old recording"));
        QCOMPARE(filesIn(dir.path()), before);
    }

    void recordingReplacesTheOldFile() {
        QTemporaryDir dir;
        const std::filesystem::path wav = dir.filePath("Text1.wav").toStdString();
        {
            std::ofstream old(wav, std::ios::binary);
            old << "old recording";
        }
        const auto r = recorder(RecordingFormat{});
        // " e" already holds the leading space that `recorded` adds to "e", so the file and the
        // memory render must match byte for byte.
        QVERIFY(recordToFiles(r, " e", wav, std::nullopt).ok());
        const MemorySink sink = recorded(RecordingFormat{}, "e");
        const std::string written = readAll(wav);
        QCOMPARE(written.size(), sink.data.size());
        QVERIFY(
            std::equal(written.begin(), written.end(), sink.data.begin(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
        // With no second path given, only the WAV file is left in the folder.
        QCOMPARE(filesIn(dir.path()), QStringList{"Text1.wav"});
    }

    void folderThatCannotBeWrittenIsAWriteError() {
        // A missing folder is reported as a write error carrying ENOENT.
        const RecordingOutcome outcome = recordToFiles(
            recorder(RecordingFormat{}), " e", "/nonexistent-folder/Text1.wav", std::nullopt);
        QCOMPARE(outcome.step, RecordingOutcome::Step::WriteError);
        QCOMPARE(outcome.error.value(), ENOENT);
    }
};

QTEST_GUILESS_MAIN(WaveRecorderTest)
#include "waverecordertest.moc"
