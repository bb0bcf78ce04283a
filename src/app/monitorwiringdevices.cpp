// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The Monitoring mode's devices: the serial keyer's lines and port, and the sound-card
// decoder's threshold and filter.
#include "app/monitorchannels.h"
#include "app/monitorwiring.h"
#include "app/shellservices.h"
#include "monitor/keyerportchoice.h"
#include "monitor/keyinputs.h"
#include "monitor/monitoringsession.h"
#include "monitor/views/filterwindow.h"
#include "monitor/views/keyerlinesbox.h"
#include "monitor/views/monitorinfowindow.h"
#include "monitor/views/monitorpanel.h"
#include "shell/windowparts.h"

#include <QAction>
#include <QLineEdit>

namespace kalventor::app {

void MonitorWiring::connectKeyerLines() {
    using monitor::KeyerLinesBox;
    // Power from the key-lines box goes to the same session slot as the panel's power button.
    connect(m_lines, &KeyerLinesBox::powerToggled, m_session.get(),
            &monitor::MonitoringSession::setPower);
    connect(m_lines, &KeyerLinesBox::powerLineClicked, m_session.get(),
            &monitor::MonitoringSession::setPowerLine);
    // Dot and dash choices share this helper. It reads the key input options, changes only the
    // lines and writes them back, so the other input options are kept. It then shows the new pair
    // in the box.
    const auto chooseLines = [this](const monitor::ComKeyLines& lines) {
        monitor::KeyInputOptions options = keyInputs().options();
        options.lines = lines;
        keyInputs().setOptions(options);
        m_lines->showLines(lines);
    };
    connect(m_lines, &KeyerLinesBox::dotLineChosen, this,
            [this, chooseLines](monitor::ComLine line) {
                // The new pair is built from the lines currently stored in the key input options,
                // not from what the box shows.
                chooseLines(keyInputs().options().lines.withDot(line));
            });
    connect(m_lines, &KeyerLinesBox::dashLineChosen, this,
            [this, chooseLines](monitor::ComLine line) {
                chooseLines(keyInputs().options().lines.withDash(line));
            });
    // The live state of each COM line, as the key inputs report it, is shown in the box.
    connect(&keyInputs(), &monitor::KeyInputs::comLineShown, m_lines,
            &KeyerLinesBox::showLineState);
}

void MonitorWiring::serialPortChanged(bool open) {
    (void)open;
    // The session gets the panel's current keyer port and decides from it what changes; its
    // decision comes back through portChosen.
    m_session->serialPortChanged(m_panel->port());
}

// The warning is shown only when there is one, and the checked mode is cleared only when the
// outcome asks for it. Port, caption and COM-control state are set every time, on both the panel
// and the key-lines box.
void MonitorWiring::showPortOutcome(const monitor::KeyerPortOutcome& outcome) {
    if (!outcome.warning.isEmpty()) {
        m_ctx.shell.warn(outcome.warning);
    }
    if (outcome.modesUnchecked) {
        m_panel->setMode(std::nullopt);
    }
    m_panel->setPort(outcome.port);
    m_panel->setKeyCaption(outcome.caption);
    m_panel->setComControlsEnabled(outcome.comControlsEnabled);
    m_lines->setComControlsEnabled(outcome.comControlsEnabled);
}

void MonitorWiring::connectAudio() {
    connect(m_panel, &monitor::MonitorPanel::thresholdMoved, this,
            [this](monitor::AudioChannel channel, int value) {
                // A threshold move reaches the session only when it belongs to the channel of the
                // checked mode. Moving Right's slider while Left is checked, or while a keyed mode
                // or no mode is checked, changes nothing in the session.
                if (const auto mode = m_panel->mode(); mode && audioChannelOf(*mode) == channel) {
                    m_session->setAudioThreshold(value);
                }
                if (m_session->active()) {
                    m_parts.shared.textBox->setFocus();
                }
            });
    // The panel button and the filter window's own toggle both go through setFilterActive, so the
    // window, the button and the session agree.
    connect(m_panel, &monitor::MonitorPanel::filterToggled, this, &MonitorWiring::setFilterActive);
    connect(m_filterWindow.get(), &monitor::FilterWindow::activeToggled, this,
            &MonitorWiring::setFilterActive);
    // Value edits in the window go straight to the session without touching the panel's filter
    // button.
    connect(m_filterWindow.get(), &monitor::FilterWindow::valuesChanged, this,
            [this](const monitor::FilterSettings& values) { m_session->setAudioFilter(values); });
    connect(m_filterWindow.get(), &monitor::FilterWindow::helpRequested, this,
            [this](int topic) { m_ctx.shell.openHelp(topic); });
    connect(m_panel, &monitor::MonitorPanel::filterWindowAsked, m_filterWindow.get(),
            &monitor::FilterWindow::showAtLastPlace);
    connect(m_panel, &monitor::MonitorPanel::hintsClicked, this,
            [this] { m_infoWindow->toggle(m_ctx.frame.widget()); });
    connect(m_infoWindow.get(), &monitor::MonitorInfoWindow::helpRequested, this,
            [this] { m_ctx.shell.openHelp(monitor::MonitorInfoWindow::helpTopic); });
    // The menu item and the panel's button both open the filter window at the place it last had.
    connect(m_parts.monitorMenus.audioFilter, &QAction::triggered, m_filterWindow.get(),
            &monitor::FilterWindow::showAtLastPlace);
}

void MonitorWiring::setFilterActive(bool active) {
    // Only the active flag is changed on the window's current values, so the other filter values
    // are kept. The window, the panel button and the session all get the same values.
    monitor::FilterSettings values = m_filterWindow->settings();
    values.active = active;
    m_filterWindow->setSettings(values);
    m_panel->setFilterDown(active);
    m_session->setAudioFilter(values);
}

} // namespace kalventor::app
