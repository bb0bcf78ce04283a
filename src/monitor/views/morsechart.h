// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::monitor {

/// One cell of a chart: the character as shown and its signs.
struct MorseChartEntry {
    QString character;
    std::string code;
};

/// The entries of `characters` that have a code in `table`, in that order.
[[nodiscard]] std::vector<MorseChartEntry> chartEntries(const morse::MorseTable& table,
                                                        const QString& characters);

/// A Morse chart for children: each character large in a coloured cell, its code beside it
/// as round dots and long dashes, `columns` cells to a row. Drawn at twice `size` so that it
/// stays sharp when the window is enlarged.
[[nodiscard]] QPixmap drawMorseChart(const std::vector<MorseChartEntry>& entries, QSize size,
                                     int columns);

} // namespace kalventor::monitor
