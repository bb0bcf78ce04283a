// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The monitoring session's devices: the keyer's supply, the sidetone stream and the
// sound-card input.
#include "monitor/audioinput.h"
#include "monitor/monitoringsession.h"
#include "monitor/sidetone.h"

namespace kalventor::monitor {

void MonitoringSession::showPower(bool on) {
    Q_EMIT powerShown(on);
    // Held lines are 0 whenever the power is shown off or there is no supply.
    Q_EMIT powerHeldChanged(on && m_power ? m_power->lines().lineSet() : 0);
}

void MonitoringSession::setPower(bool on) {
    // Switching off cannot fail: it always ends with the power shown off.
    if (!on) {
        if (m_power) {
            m_power->switchOff();
        }
        showPower(false);
        return;
    }
    if (m_power && m_power->switchOn()) {
        showPower(true);
        return;
    }
    // Reached with no serial port or a failed switchOn; the power is then shown off.
    Q_EMIT warning(m_ctx.texts().noComPower);
    showPower(false);
}

// Like setPower(true) but silent: a supply that cannot come back gives false with no warning.
bool MonitoringSession::resumePower() {
    if (m_power && m_power->switchOn()) {
        showPower(true);
        return true;
    }
    return false;
}

void MonitoringSession::setPowerLines(const KeyerPowerLines& lines) {
    if (m_power) {
        m_power->setLines(lines);
    }
}

void MonitoringSession::setPowerLine(bool dtr, bool on) {
    if (!m_power) {
        return;
    }
    KeyerPowerLines lines = m_power->lines();
    if (dtr) {
        lines.setDtr(on);
    } else {
        lines.setRts(on);
    }
    m_power->setLines(lines);
    Q_EMIT powerLinesChanged(lines);
    // The held lines change only while the supply is on; off, they stay 0.
    if (m_power->on()) {
        Q_EMIT powerHeldChanged(lines.lineSet());
    }
}

std::optional<KeyerPowerLines> MonitoringSession::powerLines() const {
    if (!m_power) {
        return std::nullopt;
    }
    return m_power->lines();
}

void MonitoringSession::openDevices(bool powerWanted) {
    // entering the mode with the supply on raises its lines again
    if (powerWanted && m_power && !m_power->on() && m_power->switchOn()) {
        showPower(true);
    }
    if (m_devices.sidetoneStream) {
        // The sidetone is tuned before its stream opens, so the first press already uses the
        // playback's tone.
        if (m_ctx.tuneSidetone) {
            m_ctx.tuneSidetone(*m_sidetone);
        }
        m_devices.sidetoneStream(*m_sidetone, true);
    }
}

void MonitoringSession::closeDevices() {
    if (m_devices.sidetoneStream) {
        m_devices.sidetoneStream(*m_sidetone, false);
    }
}

void MonitoringSession::setAudioThreshold(int threshold) {
    m_audioDecoder->setThreshold(threshold);
}

void MonitoringSession::setAudioFilter(const FilterSettings& filter) {
    m_audioDecoder->setFilter(filter);
}

void MonitoringSession::chooseChannel(AudioChannel channel, int threshold) {
    m_inputs->stopSidetone();
    m_audioDecoder->setChannel(channel);
    m_audioDecoder->setThreshold(threshold);
    // A sound-card channel makes the session unkeyed, so updateActive turns the key inputs off.
    m_keyed = false;
    updateActive();
    // The input opens only while the mode is shown, and only once.
    if (m_active && !m_inputOpen) {
        openInput();
    }
}

void MonitoringSession::openInput() {
    m_audioDecoder->open();
    // The output is released before the input opens, and m_outputReleased lets closeInput restore
    // it only when this session released it.
    if (m_soundCard.releaseOutput) {
        m_soundCard.releaseOutput();
        m_outputReleased = true;
    }
    if (m_input) {
        m_input->close();
    }
    int error = 0;
    const bool outputFailed = m_soundCard.outputFailedAtStart && m_soundCard.outputFailedAtStart();
    if (m_input && !outputFailed) {
        // With no input device chooser, -1 is passed as the device.
        error = m_input->open(m_soundCard.inputDevice ? m_soundCard.inputDevice() : -1);
    }
    if (error != 0) {
        // The warning reads as the error number, then the localized text, e.g. "Err 5 : ...".
        Q_EMIT warning(
            QStringLiteral("Err %1 : %2").arg(error).arg(m_ctx.texts().cantOpenSoundCard));
        failInput();
        return;
    }
    m_inputOpen = true;
    m_inputFailed = false;
    Q_EMIT inputOpened();
}

void MonitoringSession::failInput() {
    // The failed flag stays set until a later openInput succeeds, so audioBlock drops every block
    // meanwhile.
    m_inputFailed = true;
    Q_EMIT inputFailed();
    m_inputOpen = false;
    if (m_input) {
        m_input->close();
    }
}

void MonitoringSession::closeInput() {
    if (m_input) {
        m_input->close();
    }
    m_inputOpen = false;
    // An empty level set tells the panel the input is closed.
    Q_EMIT levelsChanged({});
    if (m_outputReleased) {
        m_outputReleased = false;
        if (m_soundCard.restoreOutput) {
            m_soundCard.restoreOutput();
        }
    }
}

void MonitoringSession::audioBlock(std::span<std::uint8_t> block) {
    // Blocks arriving before the open completes or after a failure are dropped.
    if (!m_inputOpen || m_inputFailed) {
        return;
    }
    m_audioDecoder->processBlock(block);
    Q_EMIT levelsChanged(m_audioDecoder->levels());
}

} // namespace kalventor::monitor
