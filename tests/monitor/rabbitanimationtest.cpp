// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/rabbitanimation.h"

#include "fakes/fakeclock.h"
#include "monitorrig.h"

#include <QSignalSpy>
#include <QTest>

using kalventor::monitor::CharacterDecoder;
using kalventor::monitor::RabbitAnimation;
using kalventor::test::FakeClock;
using namespace std::chrono_literals;

class RabbitAnimationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // success shows picture 1 at once and asks for applause once; each 200 ms the picture steps
    // through 2, 3, 1, 2, until stop sets 0 and time no longer changes it.
    void hopsUntilStopped() {
        FakeClock clock;
        RabbitAnimation rabbit(clock.createTimer());
        QSignalSpy applause(&rabbit, &RabbitAnimation::applauseRequested);
        rabbit.success();
        QCOMPARE(rabbit.picture(), 1);
        QCOMPARE(applause.size(), 1);
        QList<int> seen;
        for (int k = 0; k < 4; ++k) {
            clock.advance(200ms);
            seen.append(rabbit.picture());
        }
        QCOMPARE(seen, QList<int>({2, 3, 1, 2}));
        rabbit.stop();
        QCOMPARE(rabbit.picture(), 0);
        clock.advance(1000ms);
        QCOMPARE(rabbit.picture(), 0);
        QVERIFY(!rabbit.running());
    }

    void successWhileHoppingKeepsThePicture() {
        FakeClock clock;
        RabbitAnimation rabbit(clock.createTimer());
        rabbit.success();
        clock.advance(200ms);
        // A second success while running keeps the current picture rather than going back to 1.
        rabbit.success();
        QCOMPARE(rabbit.picture(), 2);
    }

    // The word keyed with word spaces between its letters still counts; the space keyed
    // after it stops the rabbit.
    void keyedWordStartsAndSpaceStops() {
        kalventor::test::MonitorRig rig;
        RabbitAnimation rabbit(rig.clock.createTimer());
        QObject::connect(&rig.decoder, &CharacterDecoder::wordMatched, &rabbit,
                         &RabbitAnimation::success);
        QObject::connect(&rig.decoder, &CharacterDecoder::animationStopRequested, &rabbit,
                         &RabbitAnimation::stop);
        rig.decoder.setKidsTarget(QStringLiteral("sos"));
        const auto keyLetter = [&rig](const char* code) {
            for (const char* sign = code; *sign != 0; ++sign) {
                // Dots are held 80 ms and dashes 280 ms, each followed by 80 ms up.
                rig.key(*sign == '.' ? 80 : 280, 80);
            }
        };
        keyLetter("...");
        // 80 ms up plus 900 ms closes the letter and adds a word space.
        rig.advance(900); // the letter and a word space
        keyLetter("---");
        rig.advance(900);
        keyLetter("...");
        // 80 plus 300 ms closes the letter but not yet a word space, so the rabbit still runs
        // after the match.
        rig.advance(300); // the letter only
        QCOMPARE(rig.text(), QStringLiteral("S O S"));
        QVERIFY(rabbit.running());
        rig.advance(600); // the word space after the last S
        QCOMPARE(rabbit.picture(), 0);
    }

    // The expected numbers fit pixels = size × percent / 100 and percent = pixels × 100 / size,
    // rounded down: 33 × 125 / 100 = 41.25 gives 41, and 601 × 100 / 150 = 400.67 gives 400.
    void kidsWindowSize() {
        QCOMPARE(RabbitAnimation::kidsPixels(40, 150), 60);
        QCOMPARE(RabbitAnimation::kidsPercent(601, 150), 400);
        QCOMPARE(RabbitAnimation::kidsPixels(33, 125), 41);
    }
};

QTEST_GUILESS_MAIN(RabbitAnimationTest)
#include "rabbitanimationtest.moc"
