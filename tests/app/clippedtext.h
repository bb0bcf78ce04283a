// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>
#include <vector>

class QWidget;

namespace kalventor::test {

/// A text that a control shows wider than the room the control gives it.
struct ClippedText {
    QString window;
    QString object;
    QChar language;
    QString text;
    int needed = 0;
    int actual = 0;
};

/// The cut-off texts among the title, the visible labels (one line, no picture), buttons,
/// check boxes, radio buttons, group box titles and tabs of `window`, as its style draws them.
[[nodiscard]] std::vector<ClippedText> clippedTexts(const QWidget& window);

/// "window / object / language / text / needed vs actual".
[[nodiscard]] QString describe(const ClippedText& clip);

} // namespace kalventor::test
