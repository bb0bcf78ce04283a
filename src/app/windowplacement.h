// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kalventor::app {

/// How much of a window's top strip must lie on a screen for its title bar to be grabbed.
inline constexpr int reachableStrip = 48;

/// Where a window remembered from an earlier run goes on the screens there are now (their
/// available areas): `corner` and `size` are its frame's. A window whose title bar can be
/// reached on some screen stays where it was, so that a window placed by the user is put
/// back there. Any other is moved the least needed onto the screen that holds most of it,
/// else the nearest: its top edge inside the screen and a strip of its top on it. Its size
/// is cut to that screen. Stored numbers of any size are safe; without screens the window
/// goes to the origin.
[[nodiscard]] QRect placeOnScreens(QPoint corner, QSize size, const QList<QRect>& screens);

/// Moves a window, whose frame is `window`'s current size, to `corner` as placeOnScreens()
/// puts it on the application's screens.
void moveOntoScreens(QWidget& window, QPoint corner);

} // namespace kalventor::app
