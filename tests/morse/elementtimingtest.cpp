// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "morse/elementtiming.h"

#include <QTest>

using kalventor::morse::ElementTiming;
using kalventor::morse::Spacing;

class ElementTimingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void referenceTable_data() {
        QTest::addColumn<int>("wpm");
        QTest::addColumn<int>("dash");
        QTest::addColumn<int>("dot3");
        QTest::addColumn<int>("dot4");
        QTest::addColumn<int>("dot5");
        QTest::addColumn<int>("keyerGap");
        // The dash is 75000 / wpm frames and a dot is the dash divided by the weight: at 12 wpm,
        // 6250 / 4 = 1562.5 is expected as 1562, and at 16 wpm 4687.5, 1562.5 and 937.5 become
        // 4688, 1562 and 938, each rounded half to even.
        QTest::newRow("5 wpm") << 5 << 15000 << 5000 << 3750 << 3000 << 4412;
        QTest::newRow("12 wpm, dot 4/1 halfway") << 12 << 6250 << 2083 << 1562 << 1250 << 1578;
        QTest::newRow("16 wpm, three halfway cases") << 16 << 4688 << 1562 << 1172 << 938 << 1095;
        QTest::newRow("20 wpm, dot 4/1 halfway") << 20 << 3750 << 1250 << 938 << 750 << 815;
        QTest::newRow("70 wpm") << 70 << 1071 << 357 << 268 << 214 << 125;
    }
    void referenceTable() {
        QFETCH(int, wpm);
        QFETCH(int, dash);
        QFETCH(int, dot3);
        QFETCH(int, dot4);
        QFETCH(int, dot5);
        QFETCH(int, keyerGap);
        const auto w3 = ElementTiming::compute(wpm, 3);
        QCOMPARE(w3.dashFrames, dash);
        QCOMPARE(w3.dotFrames, dot3);
        // At weight 3 the gap equals the dot; at other weights it stays a third of the dash.
        QCOMPARE(w3.gapFrames, dot3);
        QCOMPARE(ElementTiming::compute(wpm, 4).dotFrames, dot4);
        QCOMPARE(ElementTiming::compute(wpm, 5).dotFrames, dot5);
        QCOMPARE(ElementTiming::keyerGapFrames(wpm, ElementTiming::defaultKeyerCalibration),
                 keyerGap);
    }

    void gapDoesNotDependOnWeight() {
        // At 12 wpm, weight 5 the dot shrinks to 6250 / 5 = 1250 frames, but the gap stays 6250 /
        // 3 = 2083.
        QCOMPARE(ElementTiming::compute(12, 5).dotFrames, 1250);
        QCOMPARE(ElementTiming::compute(12, 5).gapFrames, 2083);
    }

    void milliseconds() {
        const auto t = ElementTiming::compute(12, 3);
        // 6250 frames is 283 ms and 2083 frames is 94 ms.
        QCOMPARE(ElementTiming::framesToMs(t.dashFrames), 283);
        QCOMPARE(ElementTiming::framesToMs(t.dotFrames), 94);
    }

    void silencesInGaps() {
        Spacing spacing;
        // By default espacement is 2 and a word spans 6 silence gaps; espacementFor(2) sets 5.
        QCOMPARE(spacing.espacement, 2);
        QCOMPARE(spacing.wordSilenceGaps(), 6);
        spacing.espacement = Spacing::espacementFor(2);
        QCOMPARE(spacing.espacement, 5);
        spacing.espacemot = 2;
        spacing.espacemotFin = 3;
        QCOMPARE(spacing.wordSilenceGaps(), 14 + 3 + 5 - 3);
    }
};

QTEST_GUILESS_MAIN(ElementTimingTest)
#include "elementtimingtest.moc"
