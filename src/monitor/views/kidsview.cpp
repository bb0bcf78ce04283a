// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/views/kidsview.h"

#include "monitor/views/morsechart.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSvgRenderer>

// Resources compiled into a static library are registered by hand.
static void registerKidsResources() {
    // Registers the compiled "kids" resources so that the ":/kids/…" paths used below resolve; the
    // macro is called from this free function outside the namespace.
    Q_INIT_RESOURCE(kids);
}

namespace kalventor::monitor {

namespace {

constexpr qreal resolution = 2.0; // sharp at every enlargement of the window

/// Drawing `name` at `size`; `part` picks a part of it, in the drawing's own units.
QPixmap drawing(const QString& name, QSize size, const QRectF& part = {}) {
    // A function-local static is initialised once, on the first call, so registration happens on
    // the first drawing even when that is rabbitIcon, called before any KidsView exists.
    static const bool registered = (registerKidsResources(), true);
    (void)registered;
    // The pixmap holds twice the pixels, and the device pixel ratio makes Qt treat it as `size` in
    // logical units. For example, a 205×184 label gets a 410×368 pixel picture.
    QPixmap picture(size * resolution);
    picture.setDevicePixelRatio(resolution);
    // Where the SVG paints nothing, the transparent fill lets the window behind show through.
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/kids/%1.svg").arg(name));
    // An empty part keeps the drawing's own view box. Otherwise only that part is stretched over
    // the whole target.
    if (!part.isEmpty()) {
        renderer.setViewBox(part);
    }
    QPainter painter(&picture);
    // The target rectangle is in logical units. The painter maps it onto the doubled pixels
    // through the device pixel ratio.
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

void setPicture(QLabel* label, const QPixmap& picture) {
    // Because of the scaled contents, the pixmap is stretched to the label's current size instead
    // of staying at the size it was drawn for.
    label->setScaledContents(true); // follows the label through the window's enlargements
    label->setPixmap(picture);
}

} // namespace

KidsView::KidsView(const Pictures& pictures, const morse::MorseTable& table, QObject* parent)
    : QObject(parent), m_pictures(pictures), m_table(table) {
    // A move by the user switches the chart and is passed on. setChartPosition blocks this signal,
    // so its own moves are not re-emitted.
    connect(pictures.chartBar, &QScrollBar::valueChanged, this, [this](int position) {
        showChart(position);
        Q_EMIT chartMoved(position);
    });
    // m_shown is still false here, so this hides everything and draws nothing.
    setShown(false);
}

void KidsView::drawPictures() {
    // The pictures are drawn once only, at the label sizes of the first showing. Later showings
    // reuse the pixmaps.
    if (m_drawn) {
        return;
    }
    m_drawn = true;
    const Pictures& pictures = m_pictures;
    const morse::MorseTable& table = m_table;
    setPicture(pictures.keyUp, drawing(QStringLiteral("manipoff"), pictures.keyUp->size()));
    setPicture(pictures.keyDown, drawing(QStringLiteral("manipon"), pictures.keyDown->size()));
    for (std::size_t i = 0; i < pictures.rabbit.size(); ++i) {
        QLabel* rabbit = pictures.rabbit.at(i);
        // Picture i comes from the drawing "lapin<i>", giving lapin0 to lapin3 for the four
        // labels.
        setPicture(rabbit, drawing(QStringLiteral("lapin%1").arg(i), rabbit->size()));
    }
    QLabel* letters = pictures.charts.at(0);
    setPicture(letters,
               drawMorseChart(chartEntries(table, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")),
                              letters->size(), 7));
    QLabel* figures = pictures.charts.at(1);
    setPicture(figures,
               drawMorseChart(chartEntries(table, QStringLiteral("0123456789.,?/=+-'():@\"!")),
                              figures->size(), 6));
}

void KidsView::setShown(bool shown) {
    // The flag is set before the calls below, because each of them returns early while it is
    // false.
    m_shown = shown;
    const Pictures& p = m_pictures;
    if (!shown) {
        p.keyUp->hide();
        p.keyDown->hide();
        p.chartBar->hide();
        for (QLabel* picture : p.rabbit) {
            picture->hide();
        }
        for (QLabel* picture : p.charts) {
            picture->hide();
        }
        return;
    }
    // drawPictures only does work on the first showing.
    drawPictures();
    showRabbit(0); // at rest: shown only after a stop
    showKey(false);
    // The chart shown is the one the bar already points at.
    showChart(chartPosition());
    p.chartBar->show();
}

void KidsView::showRabbit(int picture) {
    if (!m_shown) {
        return;
    }
    for (std::size_t i = 0; i < m_pictures.rabbit.size(); ++i) {
        // Only the picture whose index matches is visible. A number outside 0..3 hides all four.
        m_pictures.rabbit.at(i)->setVisible(static_cast<int>(i) == picture);
    }
}

void KidsView::showKey(bool down) {
    if (!m_shown) {
        return;
    }
    m_pictures.keyDown->setVisible(down);
    m_pictures.keyUp->setVisible(!down);
}

void KidsView::setChartPosition(int position) {
    // The blocker stops valueChanged, so chartMoved is emitted only for moves the user makes.
    const QSignalBlocker quiet(m_pictures.chartBar);
    m_pictures.chartBar->setValue(position);
    // The value is read back because the bar clamps to its range. A position past the maximum
    // shows the chart for the maximum.
    showChart(m_pictures.chartBar->value());
}

int KidsView::chartPosition() const {
    return m_pictures.chartBar->value();
}

void KidsView::showChart(int position) {
    if (!m_shown) {
        return;
    }
    // Only position 0 shows the letters. Any other value shows the figures.
    m_pictures.charts.at(0)->setVisible(position == 0);
    m_pictures.charts.at(1)->setVisible(position != 0);
}

QPixmap KidsView::rabbitIcon(QSize size) {
    // The part is in the SVG's own units: the 136×136 square at (64, 84) is stretched over the
    // whole of `size`.
    return drawing(QStringLiteral("lapin0"), size, QRectF(64, 84, 136, 136)); // the head
}

} // namespace kalventor::monitor
