// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settingspanels.h"

namespace kalventor::app {

void SettingsPanels::add(QWidget* frame, CloseAction close, bool closedByStop) {
    m_panels.push_back({frame, std::move(close), closedByStop});
}

void SettingsPanels::addExternal(std::function<bool()> closeIfOpen) {
    m_external.push_back(std::move(closeIfOpen));
}

// The panel being opened is not closed even if it is registered. Registered panels close through
// their own actions, then the external ones, and only then is the frame shown.
void SettingsPanels::open(QWidget* frame) {
    for (const auto& panel : m_panels) {
        if (panel.frame != frame) {
            close(panel);
        }
    }
    for (const auto& closeIfOpen : m_external) {
        closeIfOpen();
    }
    frame->show();
    frame->raise();
}

void SettingsPanels::hide(QWidget* frame) {
    frame->hide();
}

// Panels are checked in registration order, and those with closedByStop off are skipped. At most
// one panel closes per call, and the external closers are asked only when no registered panel was
// open.
bool SettingsPanels::closeOpen() {
    for (const auto& panel : m_panels) {
        if (panel.closedByStop && isOpen(panel.frame)) {
            close(panel);
            return true;
        }
    }
    for (const auto& closeIfOpen : m_external) {
        if (closeIfOpen()) {
            return true;
        }
    }
    return false;
}

// Unlike closeOpen, this ignores closedByStop.
void SettingsPanels::closeAll() {
    for (const auto& panel : m_panels) {
        close(panel);
    }
    for (const auto& closeIfOpen : m_external) {
        closeIfOpen();
    }
}

bool SettingsPanels::isOpen(const QWidget* frame) const {
    // The QPointer becomes null when the widget is deleted, so a destroyed panel counts as closed.
    return frame != nullptr && !frame->isHidden();
}

void SettingsPanels::close(const Panel& panel) {
    // A hidden panel is left alone, so its close action never runs twice.
    if (!isOpen(panel.frame)) {
        return;
    }
    // The close action runs before the hide; a panel without one is only hidden.
    if (panel.close) {
        panel.close();
    }
    panel.frame->hide();
}

} // namespace kalventor::app
