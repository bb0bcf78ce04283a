// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QApplication>
#include <QFontMetrics>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kalventor::base {

/// Moves `frame` the least needed to lie on `area`: a frame larger than the area keeps its
/// top left corner on it.
[[nodiscard]] inline QRect keptOn(QRect frame, const QRect& area) {
    frame.moveLeft(
        std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
    frame.moveTop(
        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
    return frame;
}

/// Shows `window` over the middle of `owner`, all of it on the owner's screen. The window is
/// placed once shown, because an enlarged window only has its final size then.
inline void showCentredOver(QWidget& window, const QWidget& owner) {
    window.show();
    QRect frame = window.frameGeometry();
    frame.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        frame = keptOn(frame, screen->availableGeometry());
    }
    window.move(frame.topLeft());
    window.raise();
}

/// The width a window needs for the desktop to show its title uncut: the title in a bold
/// font of the program's size (window managers draw titles bold, and not larger), beside the
/// title bar's icon, its three buttons and the margins and padding around them and the
/// title, each about a line of text high.
[[nodiscard]] inline int titleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int decorations = 6;
    return metrics.horizontalAdvance(title) + decorations * (metrics.height() + 8);
}

/// Widens `window` when it is too narrow for its whole title.
inline void fitTitle(QWidget& window) {
    const int needed = titleBarWidth(window.windowTitle());
    if (window.width() < needed) {
        window.resize(needed, window.height());
    }
}

} // namespace kalventor::base
