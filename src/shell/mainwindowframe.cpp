// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/mainwindowframe.h"

#include "shell/mainwindow.h"

#include <QRadioButton>

namespace kalventor::shell {

QWidget& MainWindowFrame::widget() {
    return m_window;
}

ModeChoice MainWindowFrame::currentMode() const {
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

void MainWindowFrame::uncheckModeButton(ModeChoice mode) {
    QRadioButton* button = m_window.modeButton(mode);
    // an exclusive radio button cannot be unchecked directly
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// The showPlaying lambda captures the window by reference, so the window must outlive the returned
// controls.
PlaybackControls playbackControlsOf(MainWindow& window) {
    PlaybackControls parts{window.parts().shared,
                           {},
                           [&window](bool playing) { window.showPlaying(playing); },
                           {},
                           {}};
    for (const ModeChoice mode : allModes) {
        // One entry per mode, keyed by the mode.
        parts.modeButtons[mode] = window.modeButton(mode);
    }
    const RandomMenuItems& random = window.parts().randomMenus;
    parts.seriesItems = {random.quickSeries, random.exam, random.vocabulary};
    // Copies the sets' range, so later changes to the window's list are not seen.
    parts.setItems = {random.sets.begin(), random.sets.end()};
    return parts;
}

} // namespace kalventor::shell
