// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/views/tilepainter.h"

#include "morse/morsetable.h"
#include "training/tiles/tilelayout.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace kalventor::training::tiles::tilepainter {

namespace {

// The thickness of the sides drawn right of and below the face: 90 - 81 = 9, the same shift
// screenPlace gives between layers.
constexpr double depth = layout::tileWidth - layout::faceWidth;
constexpr double faceWidth = layout::faceWidth;
constexpr double faceHeight = layout::faceHeight;
// Sizes of the Morse dots and dashes in board pixels.
constexpr double dotRadius = 2.75;
constexpr double dashLength = 10.0;
constexpr double elementHeight = 5.5;
constexpr double elementGap = 3.5;

constexpr QColor sideColour(0xb3, 0x9f, 0x6e);
constexpr QColor edgeColour(0x5c, 0x4f, 0x2f);
constexpr QColor letterColour(0x1f, 0x3a, 0x93);
constexpr QColor figureColour(0xa3, 0x15, 0x15);
constexpr QColor cursorColour(0x00, 0x60, 0xff);

// Inset by 1 on each side, so the face's edge pen stays inside the face. Origin 10, 8 gives 11, 9,
// 79 x 59.
QRectF faceRect(QPointF origin) {
    return {origin.x() + 1, origin.y() + 1, faceWidth - 2, faceHeight - 2};
}

void paintFace(QPainter& painter, QPointF origin, bool selected) {
    const QRectF face = faceRect(origin);
    QLinearGradient fill(face.topLeft(), face.bottomRight());
    // A selected face gets warmer colours and a 2-pixel orange edge.
    fill.setColorAt(0, selected ? QColor(0xff, 0xec, 0x8b) : QColor(0xff, 0xfd, 0xf4));
    fill.setColorAt(1, selected ? QColor(0xf2, 0xb8, 0x2e) : QColor(0xec, 0xe2, 0xc4));
    painter.setBrush(fill);
    painter.setPen(QPen(selected ? QColor(0xc0, 0x60, 0x00) : edgeColour, selected ? 2.0 : 1.0));
    painter.drawRoundedRect(face, 6, 6);
}

void paintCharacter(QPainter& painter, QPointF origin, char character) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    // Figures are drawn red and letters blue, in the top 62 % of the face, and always in upper
    // case.
    const bool figure = character >= '0' && character <= '9';
    painter.setPen(figure ? figureColour : letterColour);
    const QRectF area(origin.x(), origin.y() + 2, faceWidth, faceHeight * 0.62);
    painter.drawText(area, Qt::AlignCenter, QString(QChar::fromLatin1(character)).toUpper());
}

void paintCode(QPainter& painter, QPointF origin, char character) {
    const std::string& code =
        morse::MorseTable::standardTable().code(static_cast<std::uint8_t>(character));
    // The first pass measures the code so that it can be centred. "-." gives 13.5 + 9 - 3.5 = 19
    // wide, starting (81 - 19) / 2 = 31 in; an empty code draws nothing.
    double width = 0;
    for (const char element : code) {
        width += (element == '-' ? dashLength : 2 * dotRadius) + elementGap;
    }
    width -= elementGap;
    double x = origin.x() + (faceWidth - width) / 2;
    const double middle = origin.y() + faceHeight * 0.78;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    for (const char element : code) {
        if (element == '-') {
            painter.drawRoundedRect(
                QRectF(x, middle - elementHeight / 2, dashLength, elementHeight), 2, 2);
            x += dashLength + elementGap;
        } else {
            painter.drawEllipse(QPointF(x + dotRadius, middle), dotRadius, dotRadius);
            x += 2 * dotRadius + elementGap;
        }
    }
}

} // namespace

// The polygon runs along the face's top edge, down the right side by depth, along the bottom and
// back up to the face's bottom left. It covers the face with both side strips, and tileAt
// hit-tests with it.
QPainterPath outline(QPointF origin) {
    const double x = origin.x();
    const double y = origin.y();
    QPainterPath path;
    path.addPolygon(QPolygonF{{x, y},
                              {x + faceWidth, y},
                              {x + faceWidth + depth, y + depth},
                              {x + faceWidth + depth, y + faceHeight + depth},
                              {x + depth, y + faceHeight + depth},
                              {x, y + faceHeight},
                              {x, y}});
    return path;
}

// The outline is filled first with the side colour; the face, character and code are drawn over
// it, and the cursor last so it stays on top.
void paintTile(QPainter& painter, QPointF origin, char character, TileLook look) {
    painter.setPen(QPen(edgeColour, 1.0));
    painter.setBrush(sideColour);
    painter.drawPath(outline(origin));
    paintFace(painter, origin, look.selected);
    paintCharacter(painter, origin, character);
    paintCode(painter, origin, character);
    if (look.keyboardCursor) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(cursorColour, 3.0, Qt::DashLine));
        painter.drawRoundedRect(faceRect(origin).adjusted(2, 2, -2, -2), 5, 5);
    }
}

QPixmap endFace(bool happy, int size) {
    QPixmap picture(size, size);
    // A transparent fill, so only the circle shows on the box. Every size and pen width is a share
    // of `size`.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    painter.setPen(QPen(QColor(0x60, 0x40, 0x00), s / 32));
    painter.setBrush(happy ? QColor(0xff, 0xd8, 0x30) : QColor(0x9c, 0xc4, 0xff));
    painter.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    painter.drawEllipse(QPointF(s * 0.35, s * 0.38), s * 0.06, s * 0.08);
    painter.drawEllipse(QPointF(s * 0.65, s * 0.38), s * 0.06, s * 0.08);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), s / 16, Qt::SolidLine, Qt::RoundCap));
    // a smile is the lower part of a circle, a frown the upper part of one lower down
    const QRectF mouth = happy ? QRectF(s * 0.28, s * 0.38, s * 0.44, s * 0.36)
                               : QRectF(s * 0.28, s * 0.62, s * 0.44, s * 0.36);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. The smile
    // starts at -30 and sweeps -120 through the bottom; the frown starts at 30 and sweeps 120
    // through the top.
    painter.drawArc(mouth, happy ? -30 * 16 : 30 * 16, happy ? -120 * 16 : 120 * 16);
    return picture;
}

} // namespace kalventor::training::tiles::tilepainter
