// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QFont>
#include <QWidget>
#include <initializer_list>

namespace kalventor::base {

/// Gives each widget its own font at `points`, keeping the family and style it has.
inline void setFontPointSize(std::initializer_list<QWidget*> widgets, int points) {
    for (QWidget* widget : widgets) {
        QFont font = widget->font();
        font.setPointSize(points);
        widget->setFont(font);
    }
}

} // namespace kalventor::base
