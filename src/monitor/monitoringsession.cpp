// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/monitoringsession.h"

#include "base/clock.h"
#include "monitor/adaptiveclassifier.h"
#include "monitor/audioinput.h"
#include "monitor/characterdecoder.h"
#include "monitor/electronickeyer.h"
#include "monitor/gaptimer.h"
#include "monitor/joystick.h"
#include "monitor/monitordisplay.h"
#include "monitor/serialport.h"
#include "monitor/sidetone.h"
#include "monitor/straightkeyclassifier.h"
#include "monitor/timedelementplayer.h"

#include <utility>

namespace kalventor::monitor {

// The keying chain is built first because the adaptive classifier below feeds the same character
// decoder, and the audio decoder in turn holds that classifier; m_input must exist before
// connectDevices so its handlers can be set.
MonitoringSession::MonitoringSession(const Context& context, Devices devices,
                                     SoundCardLink soundCard, QObject* parent)
    : QObject(parent), m_ctx(context), m_devices(std::move(devices)),
      m_soundCard(std::move(soundCard)) {
    buildKeying();
    m_classifier = std::make_unique<AdaptiveClassifier>(*m_decoder);
    m_audioDecoder = std::make_unique<AudioInputDecoder>(*m_classifier);
    // Without an audioInput factory m_input stays null, and the input handlers and the open call
    // are skipped.
    m_input = m_devices.audioInput ? m_devices.audioInput() : nullptr;
    connectDevices();
}

MonitoringSession::~MonitoringSession() {
    if (m_input) {
        m_input->close();
    }
    // Runs after the input is closed and only switches off the sidetone stream; the serial port is
    // left to its owner.
    closeDevices();
}

void MonitoringSession::buildKeying() {
    m_display = std::make_unique<MonitorDisplay>(m_ctx.texts());
    m_decoder = std::make_unique<CharacterDecoder>(m_ctx.table, *m_display);
    m_gapTimer = std::make_unique<GapTimer>(
        m_devices.gapTimer ? m_devices.gapTimer() : m_ctx.clock.createTimer(), *m_decoder);
    m_straightKey = std::make_unique<StraightKeyClassifier>(*m_decoder, *m_gapTimer);
    // When the gap timer decides a character has ended, the straight key is told so it can close
    // its own element run.
    m_gapTimer->setCharacterClosedHandler([this] { m_straightKey->characterClosed(); });
    // Default timing holds only until setTiming computes one from the chosen speed.
    m_player = std::make_unique<TimedElementPlayer>(m_ctx.clock, KeyerTiming{});
    m_keyer = std::make_unique<ElectronicKeyer>(*m_player, *m_decoder, *m_gapTimer);
    // the keyer's elements sound on the straight key's low-latency sidetone
    connect(m_player.get(), &TimedElementPlayer::elementStarted, this,
            [this] { m_sidetone->press(); });
    connect(m_player.get(), &TimedElementPlayer::elementToneEnded, this,
            [this] { m_sidetone->release(); });
    m_sidetone = std::make_unique<Sidetone>();
    m_inputs = std::make_unique<KeyInputs>(*m_straightKey, *m_keyer, m_sidetone.get());
    // Inputs start inactive; updateActive enables them only while the mode is shown and a keyed
    // mode is chosen.
    m_inputs->setActive(false);
    connect(m_decoder.get(), &CharacterDecoder::textChanged, this, &MonitoringSession::textChanged);
    connect(m_decoder.get(), &CharacterDecoder::beepRequested, this,
            &MonitoringSession::beepRequested);
}

void MonitoringSession::connectDevices() {
    if (m_devices.serial) {
        m_power = std::make_unique<KeyerPower>(*m_devices.serial);
        // Each line change reaches the key inputs with its own timestamp, so timing does not
        // depend on when the handler runs.
        m_devices.serial->setLineHandler([this](const LineChange& change) {
            m_inputs->comLineChanged(change.line, change.on, change.at);
        });
    }
    m_joystick = m_devices.joystick ? m_devices.joystick() : nullptr;
    if (m_joystick) {
        m_joystick->setButtonHandler([this](int button, bool pressed, KeyTime at) {
            m_inputs->joystickButton(button, pressed, at);
        });
        m_joystick->open(); // taken for the program's life, as at start-up
    }
    if (m_input) {
        m_input->setBlockHandler([this](std::span<std::uint8_t> block) { audioBlock(block); });
        // The error code is ignored: any failure marks the input failed and closes it.
        m_input->setFailureHandler([this](int) { failInput(); });
    }
}

std::chrono::microseconds MonitoringSession::now() const {
    if (m_devices.keyTime) {
        return m_devices.keyTime();
    }
    // Without a keyTime source the clock's time is truncated to microseconds.
    return std::chrono::duration_cast<std::chrono::microseconds>(m_ctx.clock.now());
}

void MonitoringSession::setTiming(const Timing& timing) {
    m_straightKey->setOptions(timing.straightKey);
    // The calibration step is scaled by 0.2, so step 3 passes 0.6.
    m_player->setTiming(KeyerTiming::compute(timing.straightKey.wpm, timing.straightKey.weight,
                                             timing.calibration * 0.2L));
}

void MonitoringSession::enter(const Timing& timing, const FilterSettings& filter,
                              bool powerWanted) {
    // The flag is set first because present() reports it while openDevices runs.
    m_active = true;
    m_decoder->discard();
    m_straightKey->resetLengths();
    setTiming(timing);
    // Thresholds are recomputed after setTiming, since they follow the new options.
    m_straightKey->recomputeThresholds();
    m_audioDecoder->setFilter(filter);
    openDevices(powerWanted);
}

void MonitoringSession::leave() {
    // Sound and pointer state are cleared while the inputs are still active, and m_active drops
    // last so nothing in between sees the mode as hidden.
    m_inputs->stopSidetone();
    m_inputs->pointerLeftKeyPicture();
    m_inputs->setActive(false);
    m_gapTimer->reset();
    m_decoder->discard();
    closeInput();
    closeDevices();
    m_active = false;
}

void MonitoringSession::updateActive() {
    m_inputs->setActive(m_active && m_keyed);
}

bool MonitoringSession::comPortOpen() const {
    return m_devices.serial != nullptr && m_devices.serial->isOpen();
}

KeySourcesPresent MonitoringSession::present() const {
    return {m_joystick && m_joystick->isOpen(), comPortOpen(), m_active};
}

void MonitoringSession::chooseKeyMode(KeyMode mode, KeyerPort shownPort) {
    // A keyed mode replaces the sound-card channel, so its input stops recording and the sound
    // card's output is restored.
    closeInput();
    if (mode != KeyMode::StraightKey) {
        // Only the straight key keeps its running sidetone.
        m_inputs->stopSidetone();
    }
    const KeyerPortOutcome outcome =
        monitor::chooseKeyMode(mode, shownPort, present(), m_ctx.texts());
    Q_EMIT portChosen(outcome);
    // The choice leaves the session unkeyed when the outcome unticks the modes, for example when
    // the needed port is not present.
    m_keyed = !outcome.modesUnchecked;
    KeyInputOptions options = m_inputs->options();
    options.mode = mode;
    options.port = outcome.port;
    m_inputs->setOptions(options);
    // Straight key and Ctrl key are timed by the straight-key classifier, so its learned timing
    // restarts.
    if (mode == KeyMode::StraightKey || mode == KeyMode::CtrlKey) {
        m_straightKey->resetTiming();
        m_straightKey->recomputeThresholds();
    }
    updateActive();
}

void MonitoringSession::choosePort(KeyerPort port) {
    const KeyerPortOutcome outcome = chooseKeyerPort(port, present(), m_ctx.texts());
    Q_EMIT portChosen(outcome);
    // A port choice can only clear m_keyed, never set it.
    m_keyed = m_keyed && !outcome.modesUnchecked;
    KeyInputOptions options = m_inputs->options();
    options.port = outcome.port;
    m_inputs->setOptions(options);
    updateActive();
}

void MonitoringSession::serialPortChanged(KeyerPort shownPort) {
    if (m_power) {
        m_power->switchOff();
    }
    showPower(false);
    // Only a COM port shown without an open serial port falls back; other shown ports keep their
    // setting.
    if (!comPortOpen() && shownPort == KeyerPort::Com) {
        // the keyer port falls back to the mouse without its reminder
        Q_EMIT portChosen({KeyerPort::Mouse, {}, false, false, keyBoxCaption(KeyerPort::Mouse)});
        KeyInputOptions options = m_inputs->options();
        options.port = KeyerPort::Mouse;
        m_inputs->setOptions(options);
    }
}

} // namespace kalventor::monitor
