// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/zoomscaler.h"

#include <cmath>

namespace kalventor::shell {

namespace {
int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}
} // namespace

void ZoomScaler::apply(QWidget& window, int percent) {
    if (percent == 100 || percent <= 0 || m_window) {
        return;
    }
    const double factor = percent / 100.0;
    m_window = &window;
    m_windowSize = window.size();
    m_windowFont = window.font();
    m_windowOwnFont = window.testAttribute(Qt::WA_SetFont);
    m_saved.clear();
    const auto children = window.findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->isWindow()) {
            continue;
        }
        m_saved.push_back(
            {child, child->geometry(), child->font(), child->testAttribute(Qt::WA_SetFont)});
    }
    window.setFont(scaledFont(m_windowFont, factor));
    for (const SavedWidget& saved : m_saved) {
        const QRect& r = saved.geometry;
        saved.widget->setGeometry(scaled(r.x(), factor), scaled(r.y(), factor),
                                  scaled(r.width(), factor), scaled(r.height(), factor));
        if (saved.ownFont) {
            saved.widget->setFont(scaledFont(saved.font, factor));
        }
    }
    window.resize(scaled(m_windowSize.width(), factor), scaled(m_windowSize.height(), factor));
}

void ZoomScaler::restore() {
    if (!m_window) {
        return;
    }
    for (const SavedWidget& saved : m_saved) {
        if (!saved.widget) {
            continue;
        }
        saved.widget->setGeometry(saved.geometry);
        saved.widget->setFont(saved.ownFont ? saved.font : QFont());
    }
    m_window->setFont(m_windowOwnFont ? m_windowFont : QFont());
    m_window->resize(m_windowSize);
    m_saved.clear();
    m_window = nullptr;
}

QFont ZoomScaler::scaledFont(QFont font, double factor) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(scaled(font.pixelSize(), factor));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

} // namespace kalventor::shell
