// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/windowplacement.h"

#include <QTest>
#include <limits>

using kalventor::app::placeOnScreens;

namespace {

// Corners at int's limits check that the placement still clamps correctly when the corner plus the
// window size cannot be held in an int.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// a laptop below a panel, and a second screen to its left
const QRect laptop(0, 30, 1366, 738);
// It spans x from -1280 to -1 and y from 0 to 1023, so its right edge meets the laptop's left
// edge. It also reaches 256 rows lower than the laptop's bottom at 768.
const QRect left(-1280, 0, 1280, 1024);

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement_data() {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");
        const QList<QRect> one{laptop};
        const QList<QRect> two{laptop, left};
        const QSize window(648, 484);
        // Each row gives the window's top-left corner, its size, the screens and the rectangle
        // expected back.
        auto row = [](const char* name, QPoint corner, QSize size, const QList<QRect>& screens,
                      QRect placed) { QTest::newRow(name) << corner << size << screens << placed; };
        row("on the screen", {100, 200}, window, one, {100, 200, 648, 484});
        row("partly off to the right, title bar in reach", {1300, 200}, window, one,
            {1300, 200, 648, 484});
        row("partly off to the left, title bar in reach", {-600, 200}, window, one,
            {-600, 200, 648, 484});
        // The laptop ends at x 1366 and y 30 + 738 = 768. Pulling the corner back to 48 less on
        // each axis leaves a 48-pixel piece of the window on the screen.
        row("far off below and right", {100000, 100000}, window, one,
            {1366 - 48, 768 - 48, 648, 484});
        // x becomes -648 + 48 = -600, so the window's right 48 pixels stay on the screen. y stops
        // at the screen's top, 30, which keeps the title bar below the panel.
        row("far off above and left", {-100000, -100000}, window, one, {-648 + 48, 30, 648, 484});
        row("title bar under the panel", {100, 0}, window, one, {100, 30, 648, 484});
        row("int's largest corner", {intMax, intMax}, window, one, {1366 - 48, 768 - 48, 648, 484});
        row("int's smallest corner", {intMin, intMin}, window, one, {-648 + 48, 30, 648, 484});
        // A window larger than every screen is shrunk to the screen's own rectangle.
        row("larger than the screen", {0, 30}, {3000, 2000}, one, {0, 30, 1366, 738});
        row("on the second screen", {-1000, 100}, window, two, {-1000, 100, 648, 484});
        // Below the second screen: y is pulled up to 1024 - 48 = 976, and x, already on that
        // screen, stays.
        row("below the second screen", {-1000, 5000}, window, two, {-1000, 1024 - 48, 648, 484});
        // x 1500 lies right of the laptop, and the laptop's right edge is nearer than the second
        // screen, so x becomes 1366 - 48 = 1318 while y stays.
        row("between the screens, nearer the laptop", {1500, 100}, window, two,
            {1366 - 48, 100, 648, 484});
        // With a 0 by 0 size there are no 48 pixels to keep, and x stops at 1365, the laptop's
        // last column.
        row("unknown size", {5000, 100}, {0, 0}, one, {1365, 100, 0, 0});
        // With no screens to place on, the corner goes to the origin and the size is kept.
        row("no screens", {100, 200}, window, {}, {0, 0, 648, 484});
    }
    void placement() {
        QFETCH(QPoint, corner);
        QFETCH(QSize, size);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, placed);
        const QRect result = placeOnScreens(corner, size, screens);
        QCOMPARE(result, placed);
        // a window put back where it was placed stays there: the file does not drift
        QCOMPARE(placeOnScreens(result.topLeft(), size, screens).topLeft(), result.topLeft());
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "windowplacementtest.moc"
