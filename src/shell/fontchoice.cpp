// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/fontchoice.h"

#include <QFontInfo>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cmath>

namespace kalventor::shell {

namespace {
// Bit values of the style field in the settings line.
enum Style { bold = 1, italic = 2, underline = 4, strikeOut = 8 };
// Values of the pitch field in the settings line.
enum Pitch { defaultPitch = 1, fixedPitch = 2, variablePitch = 3 };
// The name plus seven integers.
constexpr int fieldCount = 8;
constexpr double pointsPerInch = 72.0;
} // namespace

std::optional<FontChoice> FontChoice::parse(const QString& value) {
    // A name containing a comma splits into more than eight fields and is rejected.
    const QStringList fields = value.split(QLatin1Char(','));
    // The value "NO" splits into a single field and fails here.
    if (fields.size() != fieldCount || fields.front().isEmpty()) {
        return std::nullopt;
    }
    std::array<int, fieldCount - 1> numbers{};
    for (int i = 1; i < fieldCount; ++i) {
        bool ok = false;
        // Spaces around a number are allowed; one non-integer field rejects the whole value.
        numbers.at(i - 1) = fields.at(i).trimmed().toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    FontChoice c;
    c.name = fields.front();
    c.size = numbers[0];
    c.pixelsPerInch = numbers[1];
    c.height = numbers[2];
    c.charset = numbers[3];
    c.colour = numbers[4];
    c.pitch = numbers[5];
    c.style = numbers[6];
    // font() draws with the point size when it is positive and with |height| otherwise, so at
    // least one of them must be usable.
    if (c.size <= 0 && c.height == 0) {
        return std::nullopt; // no size to draw with
    }
    return c;
}

FontChoice FontChoice::fromFont(const QFont& font, int pixelsPerInch, int colour) {
    FontChoice c;
    c.name = font.family();
    c.pixelsPerInch = pixelsPerInch;
    // A font set in pixels reports no point size, so points are derived: 16 px at 96 pixels per
    // inch gives 16 × 72 / 96 = 12.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF()
                                                : font.pixelSize() * pointsPerInch / pixelsPerInch;
    c.size = static_cast<int>(std::lround(points));
    // Stored negative, as the characters' own height: 12 points at 96 pixels per inch gives -16.
    c.height = -static_cast<int>(std::lround(points * pixelsPerInch / pointsPerInch));
    c.colour = colour;
    // QFontInfo describes the font actually matched, so the pitch is that of the face in use, not
    // of the request.
    c.pitch = QFontInfo(font).fixedPitch() ? fixedPitch : variablePitch;
    c.style = (font.bold() ? bold : 0) | (font.italic() ? italic : 0) |
              (font.underline() ? underline : 0) | (font.strikeOut() ? strikeOut : 0);
    return c;
}

QString FontChoice::format() const {
    // The field order must match the order that parse reads.
    return QStringList{name,
                       QString::number(size),
                       QString::number(pixelsPerInch),
                       QString::number(height),
                       QString::number(charset),
                       QString::number(colour),
                       QString::number(pitch),
                       QString::number(style)}
        .join(QLatin1Char(','));
}

QFont FontChoice::font() const {
    QFont f(name);
    // A positive point size wins over the pixel height.
    if (size > 0) {
        f.setPointSize(size);
    } else {
        f.setPixelSize(std::abs(height));
    }
    if (pitch == fixedPitch) {
        // The style hint lets the font matcher fall back to a monospace face when the named family
        // is missing.
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    }
    f.setBold((style & bold) != 0);
    f.setItalic((style & italic) != 0);
    f.setUnderline((style & underline) != 0);
    f.setStrikeOut((style & strikeOut) != 0);
    return f;
}

void FontChoice::applyTo(QWidget& textArea) const {
    textArea.setFont(font());
    // Colour 0 (black) leaves the area's palette as it is.
    if (colour != 0) {
        QPalette palette = textArea.palette();
        // the stored colour is blue-green-red, lowest byte red
        palette.setColor(QPalette::Text,
                         QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
        textArea.setPalette(palette);
    }
}

} // namespace kalventor::shell
