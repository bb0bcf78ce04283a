// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavreader.h"
#include "audio/wavwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kalventor::audio;

namespace {
std::vector<std::uint8_t> bytesOf(const QByteArray& data) {
    return {data.begin(), data.end()};
}
} // namespace

class WavReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWhatTheWriterWrote() {
        QTemporaryDir dir;
        const auto path = dir.filePath("a.wav");
        WavWriter writer(path.toStdString(), 22050, 2);
        QVERIFY(writer.open());
        const std::vector<std::int16_t> samples = {0, 0, -32768, -32768, 32767, 32767, 5, 5};
        QVERIFY(writer.append(samples));
        QVERIFY(writer.finish());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto wav = readWav(bytesOf(file.readAll()));
        QVERIFY(wav.has_value());
        QCOMPARE(wav->sampleRate, 22050);
        QCOMPARE(wav->channels, 2);
        QCOMPARE(wav->samples, samples);
    }

    void refusesDamagedImages_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not riff") << QByteArray("RIFX\0\0\0\0WAVE", 12);
        QTest::newRow("data chunk longer than the file")
            << QByteArray("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x22\x56\0\0\x88\x58\x01\0"
                          "\x04\0\x10\0data\xff\xff\0\0\1\2",
                          50);
        QTest::newRow("8-bit")
            << QByteArray("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x22\x56\0\0\x88\x58\x01\0"
                          "\x04\0\x08\0data\x02\0\0\0\1\2",
                          50);
    }
    void refusesDamagedImages() {
        QFETCH(QByteArray, image);
        QVERIFY(!readWav(bytesOf(image)).has_value());
    }
};

QTEST_GUILESS_MAIN(WavReaderTest)
#include "wavreadertest.moc"
