// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace kalventor::shell::pictures {

/// A round lamp of the On-air box, lit in the given colour or dark.
QPixmap lamp(QSize size, const QColor& lit, bool on);
/// The Morse key the mouse buttons key in Monitoring.
QPixmap morseKey(QSize size);
/// The loudspeaker of the volume-control button.
QPixmap loudspeaker(QSize size);

} // namespace kalventor::shell::pictures
