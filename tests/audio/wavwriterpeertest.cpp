// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The WAV writer's files as an independent reader, libsndfile, sees them.
#include "audio/memorysink.h"
#include "audio/wavwriter.h"

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sndfile.h>

using kalventor::audio::WavWriter;
using kalventor::tests::MemorySink;

class WavWriterPeerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the writer's RIFF size limit, whether the sink can seek back to patch the
    // header, and the container type libsndfile should report.
    void libsndfileReadsWhatIsWritten_data() {
        QTest::addColumn<quint64>("riffLimit");
        QTest::addColumn<bool>("seekable");
        QTest::addColumn<int>("expectedFormat");
        QTest::newRow("RIFF") << quint64(WavWriter::maxRiffSize) << true << int(SF_FORMAT_WAV);
        // 5000 stereo frames of 16 bits make 20000 data bytes, far past a limit of 1000, so the
        // writer has to produce RF64.
        QTest::newRow("RF64 past the limit") << quint64(1000) << true << int(SF_FORMAT_RF64);
        // A sink that cannot seek leaves the header sizes unknown. libsndfile must still see a WAV
        // file and find all 5000 frames.
        QTest::newRow("stream, sizes unknown")
            << quint64(WavWriter::maxRiffSize) << false << int(SF_FORMAT_WAV);
    }
    void libsndfileReadsWhatIsWritten() {
        QFETCH(quint64, riffLimit);
        QFETCH(bool, seekable);
        QFETCH(int, expectedFormat);
        constexpr int frames = 5000;
        std::vector<std::int16_t> samples(2 * frames);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // `i` is unsigned, so the subtraction wraps, and narrowing to int16 brings the value
            // back into -1000..999. For example, i = 1 gives 37 - 1000 = -963.
            samples[i] = static_cast<std::int16_t>((i * 37) % 2000 - 1000);
        }
        MemorySink sink;
        sink.seekable = seekable;
        WavWriter writer(sink, 22050, 2, riffLimit);
        QVERIFY(!writer.start());
        QVERIFY(!writer.append(samples));
        QVERIFY(!writer.finish());

        // libsndfile opens files by path, so the image is written to a temporary directory that is
        // removed when `dir` is destroyed.
        QTemporaryDir dir;
        const std::string path = dir.filePath("peer.wav").toStdString();
        // The temporary stream is flushed and closed at the end of this statement, before sf_open
        // reads the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(sink.data.data()),
                   static_cast<std::streamsize>(sink.data.size()));
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        // Passing nullptr asks libsndfile for the error left by the failed sf_open.
        QVERIFY2(file != nullptr, sf_strerror(nullptr));
        std::vector<std::int16_t> read(samples.size());
        // Counts are in frames: 5000 frames fill the 10000 shorts of `read`.
        const auto got = sf_readf_short(file, read.data(), frames);
        // The file is closed before any comparison, because a failing QCOMPARE returns from the
        // test at once.
        sf_close(file);
        // The type mask separates the container (WAV or RF64) from the sample encoding checked on
        // the next line.
        QCOMPARE(info.format & SF_FORMAT_TYPEMASK, expectedFormat);
        QCOMPARE(info.format & SF_FORMAT_SUBMASK, int(SF_FORMAT_PCM_16));
        QCOMPARE(info.samplerate, 22050);
        QCOMPARE(info.channels, 2);
        QCOMPARE(info.frames, sf_count_t(frames));
        QCOMPARE(got, sf_count_t(frames));
        QCOMPARE(read, samples);
    }
};

QTEST_GUILESS_MAIN(WavWriterPeerTest)
#include "wavwriterpeertest.moc"
