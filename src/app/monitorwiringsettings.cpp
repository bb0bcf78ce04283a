// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The Monitoring mode's part of the settings file: the menus, the panel's choices, the key
// lines and the keyer's supply, the audio filter.
#include "app/kidswiring.h"
#include "app/monitorchannels.h"
#include "app/monitorwiring.h"
#include "app/settings/settings.h"
#include "monitor/keyerportchoice.h"
#include "monitor/keyerpower.h"
#include "monitor/keyinputs.h"
#include "monitor/views/filterwindow.h"
#include "monitor/views/keyerlinesbox.h"
#include "monitor/views/monitorpanel.h"
#include "shell/windowparts.h"

#include <QAction>
#include <algorithm>

namespace kalventor::app {

// Moves the Monitoring mode's stored settings into the live window and session, and reads them
// back. applySettings pushes menu check marks, panel choices, key lines, keyer supply bits and the
// audio filter into the panel, the lines box, the key inputs, the session and the filter window,
// then passes the settings on to m_kids. storeSettings reads the same places back into a Settings
// and also ends with m_kids. The supply line set is a bit field: bit value 1 is DTR and 2 is RTS,
// so a stored 3 turns both on. Check marks come only from the menus, thresholds and choices from
// the panel, and key lines from the session's inputs.
void MonitorWiring::applySettings(const Settings& settings) {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    const MonitorSettings& mon = settings.monitor;
    m_panel->setLowerCase(mon.lowerCase);
    menus.errorCode->setChecked(mon.errorCode);
    menus.unlimitedDash->setChecked(mon.unlimitedDash);
    menus.specialAnsi->setChecked(mon.specialAnsi);
    // Text is checked only when special is set and ANSI is not, so the two items are never both
    // checked from the file.
    menus.specialText->setChecked(mon.special && !mon.specialAnsi);
    menus.localText->setChecked(mon.local);
    // The stored calibration is clamped to 0..5 before it picks an item: a stored 9 checks item 5
    // and -1 checks item 0.
    menus.calibration
        .at(static_cast<std::size_t>(std::clamp(settings.sound.speedCalibration, 0, 5)))
        ->setChecked(true);
    m_panel->setMode(modeOf(mon.channel));
    m_panel->setPort(portOf(settings.keyer.port));
    m_panel->setKeyCaption(monitor::keyBoxCaption(portOf(settings.keyer.port)));
    m_panel->setComControlsEnabled(settings.keyer.port == app::KeyerPort::Com);
    m_lines->setComControlsEnabled(settings.keyer.port == app::KeyerPort::Com);
    monitor::KeyInputOptions options;
    // A channel with no key mode still gives the inputs StraightKey, while the line below marks
    // the session as not keyed.
    options.mode = keyModeOf(modeOf(mon.channel)).value_or(monitor::KeyMode::StraightKey);
    options.port = portOf(settings.keyer.port);
    options.lines =
        monitor::ComKeyLines{lineOf(settings.keyer.dotLine), lineOf(settings.keyer.dashLine)};
    keyInputs().setOptions(options);
    m_session->setKeyed(keyModeOf(modeOf(mon.channel)).has_value());
    m_lines->showLines(options.lines);
    monitor::KeyerPowerLines lines;
    // For example, powerLines 2 gives dtr false and rts true.
    lines.dtr = (settings.keyer.powerLines & 1) != 0;
    lines.rts = (settings.keyer.powerLines & 2) != 0;
    m_lines->showPowerLines(lines);
    m_session->setPowerLines(lines);
    // the port panel has opened the port by now: a supply left on comes back
    if (!(settings.keyer.powerOn && m_session->resumePower())) {
        m_panel->setPowerDown(settings.keyer.powerOn);
        m_lines->setPowerDown(settings.keyer.powerOn);
    }
    m_panel->setThreshold(monitor::AudioChannel::Left, mon.leftThreshold);
    m_panel->setThreshold(monitor::AudioChannel::Right, mon.rightThreshold);
    m_panel->setFilterDown(mon.filter);
    const AudioFilterSettings& filter = settings.audioFilter;
    const monitor::FilterSettings values{filter.centreHz, filter.bandwidthHz, filter.active};
    m_filterWindow->setSettings(values);
    m_filterWindow->setLastPlace({filter.windowPlace.left, filter.windowPlace.top});
    m_session->setAudioFilter(values);
    // Only a channel that maps to an audio channel sets the session threshold, and it reads back
    // the value the panel has just been given.
    if (const auto channel = audioChannelOf(modeOf(mon.channel))) {
        m_session->setAudioThreshold(m_panel->threshold(*channel));
    }
    pushDisplayOptions();
    pushTiming();
    m_kids->applySettings(settings);
}

void MonitorWiring::storeSettings(Settings& settings) const {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    MonitorSettings& mon = settings.monitor;
    mon.lowerCase = m_panel->lowerCase();
    // With no mode on the panel, the channel already in the settings is kept.
    if (const auto mode = m_panel->mode()) {
        mon.channel = channelOf(*mode);
    }
    mon.errorCode = menus.errorCode->isChecked();
    mon.unlimitedDash = menus.unlimitedDash->isChecked();
    mon.specialAnsi = menus.specialAnsi->isChecked();
    mon.special = menus.specialText->isChecked();
    mon.local = menus.localText->isChecked();
    // The last checked item wins; with none checked, speedCalibration keeps its earlier value.
    for (std::size_t i = 0; i < menus.calibration.size(); ++i) {
        if (menus.calibration.at(i)->isChecked()) {
            settings.sound.speedCalibration = static_cast<int>(i);
        }
    }
    settings.keyer.port = settingsPortOf(m_panel->port());
    // The key lines come from the session's current input options, not from the lines box.
    const monitor::ComKeyLines lines = m_session->inputs().options().lines;
    settings.keyer.dotLine = settingsLineOf(lines.dot);
    settings.keyer.dashLine = settingsLineOf(lines.dash);
    settings.keyer.powerOn = m_panel->powerDown();
    // With no power lines from the session, the stored set stays as it was.
    if (const auto power = m_session->powerLines()) {
        settings.keyer.powerLines = power->lineSet();
    }
    mon.leftThreshold = m_panel->threshold(monitor::AudioChannel::Left);
    mon.rightThreshold = m_panel->threshold(monitor::AudioChannel::Right);
    mon.filter = m_panel->filterDown();
    const monitor::FilterSettings filter = m_filterWindow->settings();
    settings.audioFilter.centreHz = filter.centreHz;
    settings.audioFilter.bandwidthHz = filter.bandwidthHz;
    settings.audioFilter.active = filter.active;
    // A visible window saves where it is now; a hidden one saves the last place it remembered.
    const QPoint place =
        m_filterWindow->isVisible() ? m_filterWindow->pos() : m_filterWindow->lastPlace();
    settings.audioFilter.windowPlace = {.top = place.y(), .left = place.x()};
    m_kids->storeSettings(settings);
}

} // namespace kalventor::app
