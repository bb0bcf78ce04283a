// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/zoomscaler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using kalventor::shell::ZoomScaler;

class ZoomScalerTest : public QObject {
    Q_OBJECT
private:
    struct Window {
        QWidget window;
        QLabel* label = new QLabel(&window);
        QPushButton* button = new QPushButton(&window);
        Window() {
            window.resize(353, 142);
            label->setGeometry(48, 16, 281, 49);
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(13);
            label->setFont(font);
            button->setGeometry(64, 72, 75, 25);
        }
    };

private Q_SLOTS:
    void enlargesEverything_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<int>("labelPixels");
        QTest::newRow("125") << 125 << QSize(441, 178) << QRect(80, 90, 94, 31) << 16;
        QTest::newRow("200") << 200 << QSize(706, 284) << QRect(128, 144, 150, 50) << 26;
    }
    void enlargesEverything() {
        QFETCH(int, percent);
        QFETCH(QSize, size);
        QFETCH(QRect, button);
        QFETCH(int, labelPixels);
        Window w;
        const qreal inheritedPoints = w.button->font().pointSizeF();
        ZoomScaler scaler;
        scaler.apply(w.window, percent);
        QCOMPARE(w.window.size(), size);
        QCOMPARE(w.button->geometry(), button);
        QCOMPARE(w.label->font().pixelSize(), labelPixels);
        QCOMPARE(w.button->font().pointSizeF(), inheritedPoints * percent / 100.0);
    }

    void restoreIsExactAfterRepeatedRounds() {
        Window w;
        const QFont inherited = w.button->font();
        ZoomScaler scaler;
        for (int round = 0; round < 5; ++round) {
            scaler.apply(w.window, 175);
            scaler.apply(w.window, 175); // a second apply must not compound
            QCOMPARE(w.window.width(), 618);
            scaler.restore();
        }
        QCOMPARE(w.window.size(), QSize(353, 142));
        QCOMPARE(w.label->geometry(), QRect(48, 16, 281, 49));
        QCOMPARE(w.button->geometry(), QRect(64, 72, 75, 25));
        QCOMPARE(w.label->font().pixelSize(), 13);
        QCOMPARE(w.button->font(), inherited);
        QVERIFY(!w.button->testAttribute(Qt::WA_SetFont));
    }

    void fixedSizesGrowAndComeBack() {
        // the main window and many forms have a fixed size: a scaled size beyond it is refused
        Window w;
        w.window.setFixedSize(353, 142);
        w.button->setFixedWidth(75);
        ZoomScaler scaler;
        scaler.apply(w.window, 200);
        QCOMPARE(w.window.size(), QSize(706, 284));
        QCOMPARE(w.button->width(), 150);
        scaler.restore();
        QCOMPARE(w.window.size(), QSize(353, 142));
        QCOMPARE(w.window.maximumSize(), QSize(353, 142));
        QCOMPARE(w.button->maximumWidth(), 75);
        QCOMPARE(w.button->minimumHeight(), 0);
    }

    void hundredPercentChangesNothing() {
        Window w;
        ZoomScaler scaler;
        scaler.apply(w.window, 100);
        QVERIFY(!scaler.applied());
        QCOMPARE(w.window.size(), QSize(353, 142));
    }
};

QTEST_MAIN(ZoomScalerTest)
#include "zoomscalertest.moc"
