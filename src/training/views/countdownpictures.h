// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QPixmap>
#include <QSize>

namespace kalventor::training::countdownpictures {

/// The picture of second `seconds` (1..5) of the start countdown: the figure on a clock face.
[[nodiscard]] QPixmap second(int seconds, QSize size);

} // namespace kalventor::training::countdownpictures
