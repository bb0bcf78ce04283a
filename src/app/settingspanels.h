// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace kalventor::app {

/// The settings panels that open over the mode panels, one at a time. Opening one closes the
/// others as their own exit buttons would; Stop and Quit close the open one instead of
/// doing their own work.
class SettingsPanels {
public:
    /// Runs the panel's exit, OK or cancel button.
    using CloseAction = std::function<void()>;

    /// Registers a panel frame; the order of registration is the order in which Stop looks
    /// for an open panel. A panel without a close action is simply hidden.
    void add(QWidget* frame, CloseAction close = {}, bool closedByStop = true);
    /// Another owner's panels (they report and close themselves).
    void addExternal(std::function<bool()> closeIfOpen);

    /// Closes every other panel, then shows this one on top of the mode panel.
    void open(QWidget* frame);
    /// Hides a panel without running its close action (the action itself calls this).
    void hide(QWidget* frame);
    /// Stop and Quit: closes the first open panel that Stop closes; true if there was one.
    bool closeOpen();
    /// Closes every open panel.
    void closeAll();
    [[nodiscard]] bool isOpen(const QWidget* frame) const;

private:
    struct Panel {
        QPointer<QWidget> frame;
        CloseAction close;
        bool closedByStop = true;
    };
    void close(const Panel& panel);

    std::vector<Panel> m_panels;
    std::vector<std::function<bool()>> m_external;
};

} // namespace kalventor::app
