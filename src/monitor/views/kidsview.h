// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <QPixmap>
#include <array>

class QLabel;
class QScrollBar;

namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::monitor {

/// The pictures of the Monitoring mode's kids display, which stand in the room the main
/// window grows by in kids mode: the straight key and the rabbit at its right, the two Morse
/// charts and the bar that picks one below it. It draws them, shows what it is told and
/// forwards the bar's moves.
class KidsView : public QObject {
    Q_OBJECT
public:
    /// The window's controls it draws into.
    struct Pictures {
        QLabel* keyUp;                 ///< ImageManipOFF
        QLabel* keyDown;               ///< ImageManipON
        std::array<QLabel*, 4> rabbit; ///< ImageLapin0..ImageLapin3, 0 at rest
        std::array<QLabel*, 2> charts; ///< Imagealphabet (letters), ImageAlphabet2 (figures)
        QScrollBar* chartBar;          ///< ScrollBarImageAlpha
    };
    /// The room the pictures need beside and below the normal window.
    static constexpr int pictureWidth = 205;
    static constexpr int chartHeight = 184;

    /// Everything hidden; the pictures are drawn when first shown, the charts from `table`.
    KidsView(const Pictures& pictures, const morse::MorseTable& table, QObject* parent = nullptr);

    /// Everything shown (kids mode on) or hidden.
    void setShown(bool shown);
    /// Rabbit picture 0 (at rest) to 3; the other three are hidden.
    void showRabbit(int picture);
    /// The pressed or the released key.
    void showKey(bool down);
    /// Moves the bar: 0 shows the letters' chart, 1 the figures' and signs'.
    void setChartPosition(int position);
    [[nodiscard]] int chartPosition() const;

    /// The rabbit's head at `size`, as the panel's kids button shows it.
    [[nodiscard]] static QPixmap rabbitIcon(QSize size);

Q_SIGNALS:
    /// The user moved the bar.
    void chartMoved(int position);

private:
    void showChart(int position);
    /// Most runs never enter kids mode: its pictures take megabytes once drawn.
    void drawPictures();

    Pictures m_pictures;
    const morse::MorseTable& m_table;
    bool m_shown = false;
    bool m_drawn = false;
};

} // namespace kalventor::monitor
