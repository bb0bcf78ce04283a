// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/featurecontext.h"

namespace kalventor::shell {
class MainWindow;
}

namespace kalventor::app {

/// The program's main window as the features' frame.
class MainWindowFrame final : public MainFrame {
public:
    explicit MainWindowFrame(shell::MainWindow& window) : m_window(window) {}

    [[nodiscard]] QWidget& widget() override;
    [[nodiscard]] shell::ModeChoice currentMode() const override;
    [[nodiscard]] QSize size() const override;
    void setWindowSize(QSize size) override;
    void showKeyingLamps(bool ptt, bool cw) override;
    void uncheckModeButton(shell::ModeChoice mode) override;

private:
    shell::MainWindow& m_window;
};

} // namespace kalventor::app
