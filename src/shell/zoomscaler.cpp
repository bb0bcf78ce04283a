// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/zoomscaler.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kalventor::shell {

namespace {
int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// 0 and the unbounded maximum are no limit at all and stay as they are
int scaledLimit(int value, double factor) {
    return value <= 0 || value >= QWIDGETSIZE_MAX
               ? value
               : std::min(scaled(value, factor), QWIDGETSIZE_MAX);
}
} // namespace

void ZoomScaler::apply(QWidget& window, int percent) {
    // Scaling again would scale geometry that is already enlarged and overwrite the saved 100 %
    // layout with it, so an applied enlargement must be restored before another one; a factor of
    // zero or below would collapse every control.
    if (percent == 100 || percent <= 0 || m_window) {
        return;
    }
    // For example, 150 gives a factor of 1.5 and 125 gives 1.25.
    const double factor = percent / 100.0;
    m_window = &window;
    m_windowSize = window.size();
    m_windowLimits = limitsOf(window);
    m_windowFont = window.font();
    // WA_SetFont tells an explicitly set font from an inherited one, and restore chooses what to
    // give the window back by it.
    m_windowOwnFont = window.testAttribute(Qt::WA_SetFont);
    m_saved.clear();
    // findChildren searches recursively, and each child's geometry is relative to its parent, so
    // scaling every level by the same factor scales the whole tree.
    const auto children = window.findChildren<QWidget*>();
    for (QWidget* child : children) {
        // another window's controls (a secondary window and what it holds) scale with it
        if (child->window() != &window) {
            continue;
        }
        // Every control is recorded before any font changes, because setting the window's font at
        // the next step would reach the children that inherit it and alter what child->font()
        // reports.
        m_saved.push_back({child, child->geometry(), child->font(),
                           child->testAttribute(Qt::WA_SetFont), limitsOf(*child),
                           child->styleSheet()});
    }
    // Controls that inherit their font take this one from the window; only those with their own
    // font or a style sheet are given one explicitly below.
    window.setFont(scaledFont(m_windowFont, factor));
    setLimits(window, scaledLimits(m_windowLimits, factor));
    for (const SavedWidget& saved : m_saved) {
        // Limits are set before geometry so the old limits cannot clamp the new size: a fixed
        // 80-wide button at 1.5 needs its maximum at 120 before setGeometry asks for 120.
        setLimits(*saved.widget, scaledLimits(saved.limits, factor));
        const QRect& r = saved.geometry;
        // Each value is rounded on its own: x 10 and width 15 at 1.25 become 13 and 19.
        saved.widget->setGeometry(scaled(r.x(), factor), scaled(r.y(), factor),
                                  scaled(r.width(), factor), scaled(r.height(), factor));
        if (!saved.styleSheet.isEmpty()) {
            saved.widget->setStyleSheet(scaledStyleSheet(saved.styleSheet, factor));
        }
        // a style sheet fixes the font the control had when it was polished
        if (saved.ownFont || !saved.styleSheet.isEmpty()) {
            saved.widget->setFont(scaledFont(saved.font, factor));
        }
    }
    // The resize comes last, after the scaled limits are in place.
    window.resize(scaled(m_windowSize.width(), factor), scaled(m_windowSize.height(), factor));
}

void ZoomScaler::restore() {
    // When the window was destroyed while enlarged, the QPointer is null and nothing is restored;
    // the next apply clears the stale list.
    if (!m_window) {
        return;
    }
    // the window first: the controls that inherit their font take it back from there
    m_window->setFont(m_windowOwnFont ? m_windowFont : QFont());
    setLimits(*m_window, m_windowLimits);
    m_window->resize(m_windowSize);
    for (const SavedWidget& saved : m_saved) {
        // A control deleted while enlarged leaves a null QPointer and is skipped.
        if (!saved.widget) {
            continue;
        }
        setLimits(*saved.widget, saved.limits);
        saved.widget->setGeometry(saved.geometry);
        saved.widget->setFont(saved.ownFont ? saved.font : QFont());
        if (!saved.styleSheet.isEmpty()) {
            saved.widget->setStyleSheet(saved.styleSheet);
        }
    }
    // Once m_window is null, applied() reports false and apply accepts a new enlargement.
    m_saved.clear();
    m_window = nullptr;
}

ZoomScaler::SizeLimits ZoomScaler::limitsOf(const QWidget& widget) {
    return {widget.minimumSize(), widget.maximumSize()};
}

void ZoomScaler::setLimits(QWidget& widget, const SizeLimits& limits) {
    // the order matters when a fixed size grows or shrinks: never let minimum pass maximum
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(limits.maximum);
    widget.setMinimumSize(limits.minimum);
}

ZoomScaler::SizeLimits ZoomScaler::scaledLimits(const SizeLimits& limits, double factor) {
    return {
        {scaledLimit(limits.minimum.width(), factor), scaledLimit(limits.minimum.height(), factor)},
        {scaledLimit(limits.maximum.width(), factor),
         scaledLimit(limits.maximum.height(), factor)}};
}

// Text outside font declarations is copied unchanged. Inside them, numbers followed by px or pt
// are rewritten: "font-size: 15px" at 1.5 becomes "font-size: 23px", and "font: bold 12pt Arial"
// at 1.25 becomes "font: bold 15pt Arial".
QString ZoomScaler::scaledStyleSheet(const QString& sheet, double factor) {
    // the sizes in "font-size: 15px" and "font: bold 12pt Arial"; other lengths are left
    static const QRegularExpression declaration(QStringLiteral(R"(font(-size)?\s*:[^;}]*)"));
    static const QRegularExpression size(QStringLiteral(R"((\d+(?:\.\d+)?)\s*(px|pt))"));
    QString result;
    // Index in sheet up to which the text has been copied into result.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& found : declaration.globalMatch(sheet)) {
        result += sheet.mid(done, found.capturedStart() - done);
        QString text = found.captured();
        QString scaledText;
        qsizetype inner = 0;
        for (const QRegularExpressionMatch& number : size.globalMatch(text)) {
            scaledText += text.mid(inner, number.capturedStart() - inner);
            const double value = number.captured(1).toDouble() * factor;
            const bool pixels = number.captured(2) == QLatin1String("px");
            // Pixel sizes are rounded to whole pixels, while point sizes keep their fraction: 9pt
            // at 1.25 gives 11.25pt.
            scaledText += (pixels ? QString::number(std::lround(value)) : QString::number(value)) +
                          number.captured(2);
            inner = number.capturedEnd();
        }
        result += scaledText + text.mid(inner);
        done = found.capturedEnd();
    }
    // A sheet without font declarations comes back unchanged.
    return result + sheet.mid(done);
}

QFont ZoomScaler::scaledFont(QFont font, double factor) {
    // pixelSize is -1 for a font given in points, so in that case the point size is scaled
    // instead: 12pt at 1.75 gives 21pt.
    if (font.pixelSize() > 0) {
        font.setPixelSize(scaled(font.pixelSize(), factor));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

} // namespace kalventor::shell
