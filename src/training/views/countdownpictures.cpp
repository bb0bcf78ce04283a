// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/countdownpictures.h"

#include <QFont>
#include <QPainter>

namespace kalventor::training::countdownpictures {

// The pixmap is filled transparent first, so the corners outside the round face stay clear.
QPixmap second(int seconds, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The face is inset by 2 pixels on each side so that the 3-pixel pen stays inside the pixmap:
    // a 40×40 size gives a 36×36 circle.
    const QRectF face = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(40, 40, 120), 3));
    painter.setBrush(QColor(255, 250, 205));
    painter.drawEllipse(face);
    QFont figure = painter.font();
    figure.setBold(true);
    // The figure is 60 % of the face's height, truncated: a 36-pixel face gives 21-pixel digits.
    figure.setPixelSize(static_cast<int>(face.height() * 0.6));
    painter.setFont(figure);
    painter.setPen(QColor(160, 0, 0));
    painter.drawText(face, Qt::AlignCenter, QString::number(seconds));
    return picture;
}

} // namespace kalventor::training::countdownpictures
