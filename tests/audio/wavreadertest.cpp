// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavreader.h"

#include "audio/memorysink.h"
#include "audio/wavwriter.h"

#include <QTest>

using namespace kalventor::audio;

namespace {
// readWav takes a byte vector, so the test images built as QByteArray are copied into one here;
// each char converts to its unsigned byte value modulo 256.
std::vector<std::uint8_t> bytesOf(const QByteArray& data) {
    return {data.begin(), data.end()};
}

// Appends the low `bytes` bytes of `value`, least significant first, as WAV headers store numbers.
// For example, putLe(out, 22050, 2) appends 0x22 then 0x56.
void putLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

/// A stereo 22050 Hz header with `bits` per sample whose data chunk claims `claimed`
/// bytes and holds `present`.
QByteArray image(int bits, quint32 claimed, int present) {
    QByteArray out("RIFF");
    // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk
    // and 8 for the data chunk header, plus the claimed data. The bytes actually present are not
    // counted.
    putLe(out, 36 + claimed, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 2, 2);
    putLe(out, 22050, 4);
    // Byte rate is rate × channels × bytes per sample. At 16 bits this is 22050 × 2 × 2 = 88200.
    // The block align on the next line is 4.
    putLe(out, 22050 * 2 * bits / 8, 4);
    putLe(out, 2 * bits / 8, 2);
    putLe(out, static_cast<quint32>(bits), 2);
    out += "data";
    putLe(out, claimed, 4);
    out += QByteArray(present, '\1');
    return out;
}
} // namespace

class WavReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWhatTheWriterWrote() {
        kalventor::tests::MemorySink sink;
        WavWriter writer(sink, 22050, 2);
        // start, append and finish return an error value that is false on success.
        QVERIFY(!writer.start());
        // Four interleaved stereo frames that include both 16-bit extremes, so the round trip must
        // keep the sign and the full range.
        const std::vector<std::int16_t> samples = {0, 0, -32768, -32768, 32767, 32767, 5, 5};
        QVERIFY(!writer.append(samples));
        QVERIFY(!writer.finish());
        const auto wav = readWav(sink.data);
        QVERIFY(wav.has_value());
        QCOMPARE(wav->sampleRate, 22050);
        QCOMPARE(wav->channels, 2);
        QCOMPARE(wav->samples, samples);
    }

    void refusesDamagedImages_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty") << QByteArray();
        // The length is passed explicitly because the literal holds NUL bytes.
        QTest::newRow("not riff") << QByteArray("RIFX\0\0\0\0WAVE", 12);
        // The chunk claims 65535 bytes but holds only 2, so the reader has to notice that the data
        // runs past the end of the image.
        QTest::newRow("data chunk longer than the file") << image(16, 0xFFFF, 2);
        // The sizes agree here (2 bytes, one 8-bit stereo frame), yet the reader is expected to
        // refuse 8-bit samples.
        QTest::newRow("8-bit") << image(8, 2, 2);
    }
    void refusesDamagedImages() {
        QFETCH(QByteArray, image);
        QVERIFY(!readWav(bytesOf(image)).has_value());
    }
};

QTEST_GUILESS_MAIN(WavReaderTest)
#include "wavreadertest.moc"
