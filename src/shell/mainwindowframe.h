// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/mainframe.h"
#include "shell/playbackcontrols.h"

namespace kalventor::shell {

class MainWindow;

/// The program's main window as the features' frame.
class MainWindowFrame final : public MainFrame {
public:
    explicit MainWindowFrame(MainWindow& window) : m_window(window) {}

    [[nodiscard]] QWidget& widget() override;
    [[nodiscard]] ModeChoice currentMode() const override;
    [[nodiscard]] QSize size() const override;
    void setWindowSize(QSize size) override;
    void showKeyingLamps(bool ptt, bool cw) override;
    void uncheckModeButton(ModeChoice mode) override;

private:
    MainWindow& m_window;
};

/// The shared controls of the program's main window.
[[nodiscard]] PlaybackControls playbackControlsOf(MainWindow& window);

} // namespace kalventor::shell
