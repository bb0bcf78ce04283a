// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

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

} // namespace kalventor::base
