// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/modechoice.h"

#include <QSize>

class QWidget;

namespace kalventor::shell {

/// The main window as a feature sees it beyond its own controls: the parent of the
/// feature's own windows, the mode shown, the window's size and the keying lamps.
class MainFrame {
public:
    virtual ~MainFrame() = default;

    [[nodiscard]] virtual QWidget& widget() = 0;
    [[nodiscard]] virtual ModeChoice currentMode() const = 0;
    [[nodiscard]] virtual QSize size() const = 0;
    virtual void setWindowSize(QSize size) = 0;
    virtual void showKeyingLamps(bool ptt, bool cw) = 0;
    /// Shows the mode's button unchecked: the mode was refused before it started.
    virtual void uncheckModeButton(ModeChoice mode) = 0;
};

} // namespace kalventor::shell
