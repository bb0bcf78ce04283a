// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/mainwindowframe.h"

#include "shell/mainwindow.h"

#include <QRadioButton>

namespace kalventor::app {

// Passes each frame call straight to the main window. The lamp call sets the PTT lamp and the CW
// lamp one after the other. Unchecking a mode button lifts its exclusivity for a moment, because a
// checked exclusive radio button cannot be unchecked directly.
QWidget& MainWindowFrame::widget() {
    return m_window;
}

shell::ModeChoice MainWindowFrame::currentMode() const {
    return m_window.currentMode();
}

QSize MainWindowFrame::size() const {
    return m_window.size();
}

void MainWindowFrame::setWindowSize(QSize size) {
    m_window.setWindowSize(size);
}

void MainWindowFrame::showKeyingLamps(bool ptt, bool cw) {
    m_window.setPttLamp(ptt);
    m_window.setCwLamp(cw);
}

void MainWindowFrame::uncheckModeButton(shell::ModeChoice mode) {
    QRadioButton* button = m_window.modeButton(mode);
    // an exclusive radio button cannot be unchecked directly
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Exclusivity is turned back on so that the mode buttons keep acting as one group.
    button->setAutoExclusive(true);
}

} // namespace kalventor::app
