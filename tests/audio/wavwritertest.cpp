// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kalventor::audio::WavWriter;

class WavWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAHeaderAndTheSamples() {
        QTemporaryDir dir;
        const auto path = dir.filePath("out.wav");
        WavWriter writer(path.toStdString(), 22050, 2);
        QVERIFY(writer.open());
        const std::vector<std::int16_t> samples = {1, 1, -2, -2, 300, 300};
        QVERIFY(writer.append(samples));
        QVERIFY(!QFile::exists(path)); // nothing in place until finished
        QVERIFY(writer.finish());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QCOMPARE(data.size(), 44 + 12);
        QCOMPARE(data.left(4), QByteArray("RIFF"));
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        const auto u32 = [&data](int at) {
            return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8U |
                   quint32(quint8(data[at + 2])) << 16U | quint32(quint8(data[at + 3])) << 24U;
        };
        QCOMPARE(u32(4), 36U + 12U);
        QCOMPARE(u32(24), 22050U);
        QCOMPARE(u32(28), 88200U);
        QCOMPARE(u32(40), 12U);
        QCOMPARE(qint16(quint16(quint8(data[48])) | quint16(quint8(data[49])) << 8U), qint16(-2));
        QVERIFY(!QFile::exists(path + ".part"));
    }

    void abandonedRecordingLeavesNothing() {
        QTemporaryDir dir;
        const auto path = dir.filePath("gone.wav");
        {
            WavWriter writer(path.toStdString(), 22050, 2);
            QVERIFY(writer.open());
            QVERIFY(writer.append(std::vector<std::int16_t>(100, 7)));
        }
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void unwritableTargetFailsToOpen() {
        WavWriter writer("/nonexistent-folder/x.wav", 22050, 2);
        QVERIFY(!writer.open());
        QVERIFY(!writer.finish());
    }
};

QTEST_GUILESS_MAIN(WavWriterTest)
#include "wavwritertest.moc"
