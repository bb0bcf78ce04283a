// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

namespace kalventor::shell {

/// Enlarges a window laid out at 100 % (every control's place, size and font) and puts it back
/// exactly. The 100 % layout is remembered rather than recomputed, so that going up and down
/// in steps never lets rounding drift the controls. A control whose form gave it a font of
/// its own, or a style sheet (which keeps a control's font from following its window's),
/// grows as much as the rest.
class ZoomScaler {
public:
    /// Scales the window and its controls by percent / 100. Does nothing at 100 % or while an
    /// earlier enlargement has not been restored.
    void apply(QWidget& window, int percent);
    /// Returns the window to its 100 % layout; harmless when nothing is applied.
    void restore();
    [[nodiscard]] bool applied() const { return m_window != nullptr; }

private:
    /// The size limits a form or the program gave a widget; a fixed size has to grow too.
    struct SizeLimits {
        QSize minimum;
        QSize maximum;
    };
    struct SavedWidget {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont = false;
        SizeLimits limits;
        QString styleSheet;
    };

    static QFont scaledFont(QFont font, double factor);
    /// `sheet` with the sizes of its font declarations scaled.
    static QString scaledStyleSheet(const QString& sheet, double factor);
    static SizeLimits limitsOf(const QWidget& widget);
    static void setLimits(QWidget& widget, const SizeLimits& limits);
    static SizeLimits scaledLimits(const SizeLimits& limits, double factor);

    QPointer<QWidget> m_window;
    QSize m_windowSize;
    SizeLimits m_windowLimits;
    QFont m_windowFont;
    bool m_windowOwnFont = false;
    std::vector<SavedWidget> m_saved;
};

} // namespace kalventor::shell
