// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kalventor::shell::pictures {

namespace {
// Every picture starts transparent, so whatever is left unpainted shows the background beneath.
QPixmap blank(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap lamp(QSize size, const QColor& lit, bool on) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(on ? lit : QColor(70, 70, 70));
    // Inset by 1.5 px on each side so the antialiased 1-px outline stays inside the pixmap; the
    // unlit lamp is a fixed dark grey whatever colour is passed.
    painter.drawEllipse(QRectF(pixmap.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    return pixmap;
}

QPixmap morseKey(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // All shapes are fractions of the size, drawn base, bar, knob so each lies over the one
    // before; at 40 × 40 the base is 36 × 8 at (2, 28.8) and the knob a 12-px circle at (3.2, 12).
    const double w = size.width();
    const double h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 60, 30));
    painter.drawRoundedRect(QRectF(0.05 * w, 0.72 * h, 0.9 * w, 0.2 * h), 2, 2);
    painter.setBrush(QColor(180, 150, 60));
    painter.drawRect(QRectF(0.15 * w, 0.55 * h, 0.75 * w, 0.1 * h));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(0.08 * w, 0.3 * h, 0.3 * w, 0.3 * h));
    return pixmap;
}

QPixmap loudspeaker(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QPainterPath body;
    body.moveTo(0.1 * w, 0.35 * h);
    body.lineTo(0.3 * w, 0.35 * h);
    body.lineTo(0.55 * w, 0.12 * h);
    body.lineTo(0.55 * w, 0.88 * h);
    body.lineTo(0.3 * w, 0.65 * h);
    body.lineTo(0.1 * w, 0.65 * h);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPath(body);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: each arc starts 60° below the horizontal and
    // sweeps 120°, so only the right-hand part of each ellipse is drawn; both share the left edge
    // 0.45 w and differ only in size.
    painter.drawArc(QRectF(0.45 * w, 0.3 * h, 0.25 * w, 0.4 * h), -60 * 16, 120 * 16);
    painter.drawArc(QRectF(0.45 * w, 0.15 * h, 0.45 * w, 0.7 * h), -60 * 16, 120 * 16);
    return pixmap;
}

} // namespace kalventor::shell::pictures
