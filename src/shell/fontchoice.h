// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace kalventor::shell {

/// The font the user chose for the text areas, as the settings line `FONT` keeps it: name,
/// size in points, pixels per inch, height in pixels (negative: the characters' own height),
/// character set, colour (decimal, blue-green-red), pitch (1 default, 2 fixed, 3 variable)
/// and style bits (1 bold, 2 italic, 4 underline, 8 strike-out).
struct FontChoice {
    QString name;
    int size = 0;
    int pixelsPerInch = 96;
    int height = 0;
    int charset = 0;
    int colour = 0;
    int pitch = 1;
    int style = 0;

    /// The font a settings value describes, or nothing when it is "NO" or any field is amiss:
    /// all eight fields, the last seven integers, else no font at all.
    [[nodiscard]] static std::optional<FontChoice> parse(const QString& value);
    /// The font picked in the font dialog, keeping an earlier choice's colour.
    [[nodiscard]] static FontChoice fromFont(const QFont& font, int pixelsPerInch, int colour = 0);
    /// The settings value.
    [[nodiscard]] QString format() const;

    [[nodiscard]] QFont font() const;
    /// Sets the font, and the colour when one other than black was kept, on a text area.
    void applyTo(QWidget& textArea) const;

    bool operator==(const FontChoice&) const = default;
};

} // namespace kalventor::shell
