// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The PortAudio capture on a real device. Its decoding row runs under tests/e2e's
// capture_decode.sh, which starts a private sound server whose default input is the monitor
// of a null sink and names the rendering to play into that sink.
#include "monitor/backends/portaudioinput.h"

#include "audio/backends/portaudiosession.h"
#include "monitor/adaptiveclassifier.h"
#include "monitor/audioinputdecoder.h"
#include "monitorrig.h"

#include <QProcess>
#include <QTest>

using kalventor::audio::PortAudioSession;
using kalventor::monitor::AdaptiveClassifier;
using kalventor::monitor::AudioInputDecoder;
using kalventor::monitor::PortAudioInput;
using kalventor::test::MonitorRig;

class PortAudioInputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aMissingDeviceIsRefused() {
        auto session = std::make_shared<PortAudioSession>();
        PortAudioInput input(session);
        QVERIFY(input.open(100000) != 0);
        QVERIFY(!input.isOpen());
    }

    void decodesWhatTheSinkPlays() {
        const QString wav = qEnvironmentVariable("KALVENTOR_CAPTURE_WAV");
        if (wav.isEmpty()) {
            QSKIP("runs under capture_decode.sh, with a sound server to record from");
        }
        auto session = std::make_shared<PortAudioSession>();
        MonitorRig rig;
        AdaptiveClassifier classifier(rig.decoder);
        AudioInputDecoder decoder(classifier);
        decoder.setThreshold(16); // a rendering at -12 dB peaks at 32 of 128
        decoder.open();
        PortAudioInput input(session);
        qint64 blocks = 0;
        input.setBlockHandler([&](std::span<std::uint8_t> block) {
            QCOMPARE(block.size(), std::size_t{AudioInputDecoder::blockBytes});
            decoder.processBlock(block);
            ++blocks;
        });
        int failure = 0;
        input.setFailureHandler([&failure](int error) { failure = error; });
        QCOMPARE(input.open(-1), 0);
        QProcess player;
        player.start(QStringLiteral("paplay"),
                     {QStringLiteral("-d"), qEnvironmentVariable("KALVENTOR_CAPTURE_SINK"), wav});
        QVERIFY(player.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 30000);
        const qint64 played = blocks;
        // the last word is closed by the silence after it
        QTRY_VERIFY_WITH_TIMEOUT(blocks > played + 15, 5000);
        input.close();
        QCOMPARE(failure, 0);
        QCOMPARE(rig.text(), qEnvironmentVariable("KALVENTOR_CAPTURE_TEXT") + QLatin1Char(' '));
    }
};

QTEST_GUILESS_MAIN(PortAudioInputTest)
#include "portaudioinputtest.moc"
