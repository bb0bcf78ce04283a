// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace kalventor::app {

namespace {

// every sum below is taken in 64 bits: a stored corner may be anywhere in int's range
using Wide = long long;

struct Area {
    Wide left;
    Wide top;
    Wide width;
    Wide height;
    [[nodiscard]] Wide right() const { return left + width; } // one past the last column
    [[nodiscard]] Wide bottom() const { return top + height; }
};

Area areaOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

Wide overlap(Wide a0, Wide a1, Wide b0, Wide b1) {
    return std::max<Wide>(0, std::min(a1, b1) - std::max(a0, b0));
}

Wide sharedArea(const Area& a, const Area& b) {
    return overlap(a.left, a.right(), b.left, b.right()) *
           overlap(a.top, a.bottom(), b.top, b.bottom());
}

Wide gap(Wide a0, Wide a1, Wide b0, Wide b1) {
    return std::max<Wide>({0, b0 - a1, a0 - b1});
}

/// The square of the distance between two areas, 0 when they touch or overlap.
Wide distance(const Area& a, const Area& b) {
    const Wide dx = gap(a.left, a.right(), b.left, b.right());
    const Wide dy = gap(a.top, a.bottom(), b.top, b.bottom());
    return dx * dx + dy * dy;
}

/// The screen holding most of the window, or the nearest to it.
const QRect& chooseScreen(const Area& window, const QList<QRect>& screens) {
    const auto score = [&window](const QRect& screen) {
        const Area area = areaOf(screen);
        const Wide shared = sharedArea(window, area);
        return shared > 0 ? shared : -distance(window, area);
    };
    return *std::max_element(
        screens.begin(), screens.end(),
        [&score](const QRect& a, const QRect& b) { return score(a) < score(b); });
}

/// The bounds of a window's corner that keep a strip of its top on the screen.
struct CornerBounds {
    Wide minLeft;
    Wide maxLeft;
    Wide minTop;
    Wide maxTop;
};

CornerBounds reachableCorners(const Area& screen, Wide width, Wide height) {
    const Wide across = std::min<Wide>(std::max<Wide>(width, 1), reachableStrip);
    const Wide down = std::min<Wide>(std::max<Wide>(height, 1), reachableStrip);
    const Wide minLeft = screen.left - width + across;
    // a screen narrower than the strip still has one place for the window
    return {minLeft, std::max(minLeft, screen.right() - across), screen.top,
            std::max(screen.top, screen.bottom() - down)};
}

bool reachable(Wide left, Wide top, const CornerBounds& bounds) {
    return left >= bounds.minLeft && left <= bounds.maxLeft && top >= bounds.minTop &&
           top <= bounds.maxTop;
}

int narrow(Wide value) {
    return static_cast<int>(
        std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QRect placeOnScreens(QPoint corner, QSize size, const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return {QPoint(0, 0), size};
    }
    const Area stored{corner.x(), corner.y(), std::max(0, size.width()),
                      std::max(0, size.height())};
    const Area screen = areaOf(chooseScreen(stored, screens));
    const Wide width = std::min(stored.width, screen.width);
    const Wide height = std::min(stored.height, screen.height);
    for (const QRect& other : screens) {
        if (reachable(stored.left, stored.top, reachableCorners(areaOf(other), width, height))) {
            return {narrow(stored.left), narrow(stored.top), narrow(width), narrow(height)};
        }
    }
    const CornerBounds bounds = reachableCorners(screen, width, height);
    return {narrow(std::clamp(stored.left, bounds.minLeft, bounds.maxLeft)),
            narrow(std::clamp(stored.top, bounds.minTop, bounds.maxTop)), narrow(width),
            narrow(height)};
}

void moveOntoScreens(QWidget& window, QPoint corner) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->availableGeometry());
    }
    window.move(placeOnScreens(corner, window.frameGeometry().size(), screens).topLeft());
}

} // namespace kalventor::app
