// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/zoomscaler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>

using kalventor::shell::ZoomScaler;

class ZoomScalerTest : public QObject {
    Q_OBJECT
private:
    /// The height of a font in pixels, whichever way its size was given.
    static double pixels(const QFont& font) {
        // Point sizes are converted at 96 pixels per inch, so 9 pt counts as 12 px.
        return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    }

    // A small stand-alone window laid out like the dialog: a label with an explicit 13 px font and
    // a button that keeps the inherited font.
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
        // Each of x, y, width and height is scaled on its own and rounded: at 125 % 353 × 142
        // becomes 441.25 × 177.5, shown as 441 × 178, the button 64, 72, 75, 25 becomes 80, 90,
        // 93.75, 31.25, so 94 and 31, and the 13 px font 16.25, so 16.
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
        // The inherited point size is scaled exactly, without rounding.
        QCOMPARE(w.button->font().pointSizeF(), inheritedPoints * percent / 100.0);
    }

    void restoreIsExactAfterRepeatedRounds() {
        Window w;
        const QFont inherited = w.button->font();
        ZoomScaler scaler;
        for (int round = 0; round < 5; ++round) {
            scaler.apply(w.window, 175);
            scaler.apply(w.window, 175); // a second apply must not compound
            // Were the second call to scale the already scaled window, the width would be about
            // 1081; 618 is 353 × 1.75 = 617.75 rounded.
            QCOMPARE(w.window.width(), 618);
            scaler.restore();
        }
        QCOMPARE(w.window.size(), QSize(353, 142));
        QCOMPARE(w.label->geometry(), QRect(48, 16, 281, 49));
        QCOMPARE(w.button->geometry(), QRect(64, 72, 75, 25));
        QCOMPARE(w.label->font().pixelSize(), 13);
        // Restore gives back the inherited font and clears WA_SetFont, so the button follows its
        // parent's font again instead of keeping an explicit copy.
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
        // The 706 × 284 result shows the fixed limits are lifted while the scale is applied;
        // restore puts the maximum back to 353 × 142.
        QCOMPARE(w.window.size(), QSize(706, 284));
        QCOMPARE(w.button->width(), 150);
        scaler.restore();
        QCOMPARE(w.window.size(), QSize(353, 142));
        QCOMPARE(w.window.maximumSize(), QSize(353, 142));
        QCOMPARE(w.button->maximumWidth(), 75);
        // setFixedWidth only fixed the width, so the minimum height must still be 0 after restore.
        QCOMPARE(w.button->minimumHeight(), 0);
    }

    // a control given a font of its own in its form (bold, a family, a size in its style
    // sheet, or only a colour) grows with the rest of the window, and comes back
    void controlsWithAFontOfTheirOwnGrowToo_data() {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("boldByFont");
        QTest::newRow("bold and a family") << "font-family: Arial; font-weight: bold;" << false;
        QTest::newRow("pixel size") << "font-weight: bold; font-size: 15px;" << false;
        QTest::newRow("point size") << "font-size: 11pt;" << false;
        QTest::newRow("colour only") << "color: green;" << false;
        QTest::newRow("bold font, colour") << "color: green;" << true;
        QTest::newRow("bold font") << "" << true;
    }
    void controlsWithAFontOfTheirOwnGrowToo() {
        QFETCH(QString, styleSheet);
        QFETCH(bool, boldByFont);
        QWidget window;
        window.resize(300, 100);
        auto* label = new QLabel(QStringLiteral("Kalventor"), &window);
        auto* plain = new QLabel(QStringLiteral("plain"), &window);
        if (boldByFont) {
            QFont bold;
            bold.setBold(true);
            label->setFont(bold);
        }
        label->setStyleSheet(styleSheet);
        window.show();
        // The window is shown and exposed first so the style sheets have been applied to the fonts
        // before they are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const double before = pixels(label->font());
        const double plainBefore = pixels(plain->font());
        ZoomScaler scaler;
        for (int round = 0; round < 2; ++round) {
            scaler.apply(window, 200);
            // Processing events lets pending style updates settle before the fonts are read.
            QCoreApplication::processEvents();
            // The plain label must be exactly doubled, while the styled one is allowed an error
            // under one pixel.
            QCOMPARE(pixels(plain->font()), 2 * plainBefore);
            QVERIFY2(
                std::abs(pixels(label->font()) - 2 * before) < 1,
                qPrintable(
                    QStringLiteral("%1 px, %2 at 100 %").arg(pixels(label->font())).arg(before)));
            // Boldness, whether from a font or from the style sheet, survives scaling.
            QCOMPARE(label->font().bold(), boldByFont || styleSheet.contains("bold"));
            scaler.restore();
            QCoreApplication::processEvents();
            QCOMPARE(pixels(label->font()), before);
            // The style sheet itself must come back unchanged, and the second round checks that a
            // restored window scales the same way again.
            QCOMPARE(label->styleSheet(), styleSheet);
        }
    }

    void hundredPercentChangesNothing() {
        Window w;
        ZoomScaler scaler;
        scaler.apply(w.window, 100);
        // 100 % counts as no scaling: nothing is marked applied and the size stays.
        QVERIFY(!scaler.applied());
        QCOMPARE(w.window.size(), QSize(353, 142));
    }
};

QTEST_MAIN(ZoomScalerTest)
#include "zoomscalertest.moc"
