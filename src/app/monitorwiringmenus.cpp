// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The Monitoring mode's menu items: how the monitor text shows, the speed calibration, and
// clearing and saving the text.
#include "app/monitorwiring.h"
#include "app/shellservices.h"
#include "monitor/characterdecoder.h"
#include "monitor/monitordisplay.h"
#include "monitor/views/monitorpanel.h"
#include "shell/windowparts.h"

#include <QAction>

namespace kalventor::app {

void MonitorWiring::connectMenus() {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    // Each of these toggles re-pushes the display options and then the timing, since unlimitedDash
    // also feeds timing().
    for (QAction* item : {menus.errorCode, menus.unlimitedDash, menus.specialAnsi,
                          menus.specialText, menus.localText}) {
        connect(item, &QAction::toggled, this, [this] {
            pushDisplayOptions();
            pushTiming();
        });
    }
    // the two ways of showing special characters exclude each other; both off is brackets
    connect(menus.specialAnsi, &QAction::triggered, this, [menus](bool on) {
        // Only checking an item clears the other. Because triggered comes from the user and not
        // from setChecked, the setChecked here does not start the other item's triggered handler.
        // The other item's toggled handler still pushes the options again.
        if (on) {
            menus.specialText->setChecked(false);
        }
    });
    connect(menus.specialText, &QAction::triggered, this, [menus](bool on) {
        if (on) {
            menus.specialAnsi->setChecked(false);
        }
    });
    for (QAction* item : menus.calibration) {
        // Each calibration click re-pushes the timing, and timing() then picks the checked item's
        // index.
        connect(item, &QAction::triggered, this, [this] { pushTiming(); });
    }
    connect(menus.debug, &QAction::triggered, m_panel, &monitor::MonitorPanel::showDebugLabel);
    connect(menus.clear, &QAction::triggered, this, &MonitorWiring::clearMonitor);
    connect(menus.save, &QAction::triggered, this, &MonitorWiring::saveMonitor);
}

void MonitorWiring::pushDisplayOptions() {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    monitor::MonitorDisplayOptions options;
    // Ansi wins if both items are checked. With neither checked, brackets are used.
    options.specialCharacters =
        menus.specialAnsi->isChecked()   ? monitor::SpecialCharacterDisplay::Ansi
        : menus.specialText->isChecked() ? monitor::SpecialCharacterDisplay::Text
                                         : monitor::SpecialCharacterDisplay::Brackets;
    options.errorCodeActive = menus.errorCode->isChecked();
    options.localCharactersAsText = menus.localText->isChecked();
    // Lower case comes from the panel's case button, not from a menu item.
    options.lowerCase = m_panel->lowerCase();
    m_session->display().setOptions(options);
    // The decoder gets the same error-code flag, so decoding and display agree.
    m_session->decoder().setErrorCodeActive(options.errorCodeActive);
}

void MonitorWiring::clearMonitor() {
    // This clears only the display and the debug line, then redraws. The kids mode and the
    // thresholds are untouched here.
    m_session->display().clear();
    m_session->decoder().clearDebugLine();
    showText();
}

void MonitorWiring::saveMonitor() {
    // Saving needs an active session; otherwise it only beeps. An empty text gives a warning
    // instead of a dialog.
    if (!m_session->active()) {
        m_ctx.shell.beep();
        return;
    }
    if (m_session->display().text().isEmpty()) {
        m_ctx.shell.warn(m_ctx.shell.texts().nothingToRecord);
        return;
    }
    // The dialog proposes Monitoring1.txt in the user-files folder. A cancel returns an empty
    // path, and nothing is saved.
    const QString path =
        m_chooseSave(m_ctx.shell.userFiles().folder(), QStringLiteral("Monitoring1.txt"));
    if (path.isEmpty()) {
        return;
    }
    // The path is recorded as used before the save, so it is recorded even when the save then
    // fails.
    m_ctx.shell.userFiles().used(path);
    QString error;
    // Only the Failed result warns, with the error text the save filled in.
    if (m_session->display().save(path, &error) == monitor::MonitorDisplay::SaveResult::Failed) {
        m_ctx.shell.warn(error);
    }
}

} // namespace kalventor::app
