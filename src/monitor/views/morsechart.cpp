// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/views/morsechart.h"

#include "morse/morsetable.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace kalventor::monitor {

namespace {

// The chart pixmap has twice the logical size in pixels, with a device pixel ratio to match.
constexpr qreal chartResolution = 2.0; // sharp at every enlargement of the window
// The gap, in logical pixels, between cells and along the chart's edges.
constexpr qreal cellGap = 3.0;

// one pastel colour per column, so that the eye can follow a column down
constexpr std::array<QRgb, 7> cellColours = {0xffd6e0, 0xffe8c2, 0xfff6b8, 0xd8f5c4,
                                             0xc9ecf8, 0xd9dcff, 0xf0d6ff};

/// The length of `code` in dot units: a dot 1, a dash 3, a gap 1 between elements.
qreal codeUnits(const std::string& code) {
    // For example, ".-" counts 1 + 3, plus one gap, for 5. Any sign other than '-' counts as a
    // dot. An empty code gives 0, because max(0, 1) − 1 is 0.
    qreal units = 0;
    for (const char sign : code) {
        units += sign == '-' ? 3 : 1;
    }
    return units + static_cast<qreal>(std::max<std::size_t>(code.size(), 1) - 1);
}

void drawCode(QPainter& painter, const std::string& code, QPointF start, qreal unit) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd6, 0x2d, 0x3b));
    qreal x = start.x();
    for (const char sign : code) {
        const qreal length = sign == '-' ? 3 * unit : unit;
        // Each sign is a rounded bar one unit high, centred on start.y. A radius of half a unit
        // makes a dot a circle and rounds the ends of a dash.
        painter.drawRoundedRect(QRectF(x, start.y() - unit / 2, length, unit), unit / 2, unit / 2);
        // Each step is the sign plus a one-unit gap, which matches the count in codeUnits.
        x += length + unit;
    }
}

} // namespace

std::vector<MorseChartEntry> chartEntries(const morse::MorseTable& table,
                                          const QString& characters) {
    std::vector<MorseChartEntry> entries;
    for (const QChar c : characters) {
        // table.code takes an 8-bit code, so characters beyond ASCII are skipped rather than cut
        // down.
        if (c.unicode() >= 128) {
            continue; // the charts show the characters every table has
        }
        const std::string& code = table.code(static_cast<std::uint8_t>(c.unicode()));
        // Characters whose code is empty in the table get no cell.
        if (!code.empty()) {
            entries.push_back({QString(c), code});
        }
    }
    return entries;
}

QPixmap drawMorseChart(const std::vector<MorseChartEntry>& entries, QSize size, int columns) {
    QPixmap chart(size * chartResolution);
    chart.setDevicePixelRatio(chartResolution);
    chart.fill(QColor(0xfb, 0xfa, 0xf4));
    // With no entries, or fewer than one column, only the blank background is returned. This also
    // avoids dividing by zero rows below.
    if (entries.empty() || columns < 1) {
        return chart;
    }
    const auto count = static_cast<int>(entries.size());
    // This is a ceiling division: 26 entries in 7 columns give 4 rows.
    const int rows = (count + columns - 1) / columns;
    // One outer gap comes off the size. Each box is later shrunk by one gap, which leaves a gap on
    // every side of every cell.
    const QSizeF cell((size.width() - cellGap) / columns, (size.height() - cellGap) / rows);
    // longest starts at 1, so the division below never divides by zero.
    qreal longest = 1;
    for (const MorseChartEntry& entry : entries) {
        longest = std::max(longest, codeUnits(entry.code));
    }
    const qreal letterWidth = cell.height() * 0.9;
    // every code to the same scale, the longest filling its cell
    const qreal unit =
        std::min((cell.width() - letterWidth - 4 * cellGap) / longest, cell.height() / 4);
    QPainter painter(&chart);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The character's pixel size is 62% of the cell height.
    font.setPixelSize(static_cast<int>(cell.height() * 0.62));
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const MorseChartEntry& entry = entries.at(static_cast<std::size_t>(i));
        // Cells fill row by row: entry 8 in 7 columns lands in row 1, column 1.
        const int column = i % columns;
        const int row = i / columns;
        const QRectF box(cellGap + column * cell.width(), cellGap + row * cell.height(),
                         cell.width() - cellGap, cell.height() - cellGap);
        painter.setPen(Qt::NoPen);
        // The colour follows the column and wraps after the seventh.
        painter.setBrush(
            QColor(cellColours.at(static_cast<std::size_t>(column) % cellColours.size())));
        painter.drawRoundedRect(box, 8, 8);
        painter.setPen(QColor(0x1d, 0x3b, 0x6e));
        painter.drawText(QRectF(box.left(), box.top(), letterWidth, box.height()), Qt::AlignCenter,
                         entry.character);
        // The code starts one gap right of the character's column and is centred vertically in the
        // box.
        drawCode(painter, entry.code, QPointF(box.left() + letterWidth + cellGap, box.center().y()),
                 unit);
    }
    return chart;
}

} // namespace kalventor::monitor
