// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/monitorwiring.h"

#include "app/kidswiring.h"
#include "app/playbackarbiter.h"
#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "audio/playbacksource.h"
#include "audio/soundcontrols.h"
#include "base/clock.h"
#include "monitor/adaptiveclassifier.h"
#include "monitor/audioinput.h"
#include "monitor/audioinputdecoder.h"
#include "monitor/characterdecoder.h"
#include "monitor/electronickeyer.h"
#include "monitor/gaptimer.h"
#include "monitor/joystick.h"
#include "monitor/keyerportchoice.h"
#include "monitor/keyerpower.h"
#include "monitor/keyinputs.h"
#include "monitor/monitordisplay.h"
#include "monitor/serialport.h"
#include "monitor/sidetone.h"
#include "monitor/straightkeyclassifier.h"
#include "monitor/timedelementplayer.h"
#include "monitor/views/filterwindow.h"
#include "monitor/views/keyerlinesbox.h"
#include "monitor/views/monitorinfowindow.h"
#include "monitor/views/monitorpanel.h"
#include "morse/morsetable.h"
#include "shell/windowparts.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kalventor::app {

using KeyPort = monitor::KeyerPort;
using monitor::MonitorMode;

namespace {

/// What the engine plays while the user keys: nothing typed in the text box sounds.
class SilentSource final : public audio::PlaybackSource {
public:
    std::optional<std::uint8_t> headCharacter(std::uint8_t) override { return std::nullopt; }
};

// the settings file's channel of each monitoring mode, one row each way
constexpr std::array<std::pair<MonitorChannel, MonitorMode>, 6> channelModes{{
    {MonitorChannel::Left, MonitorMode::Left},
    {MonitorChannel::Right, MonitorMode::Right},
    {MonitorChannel::ElKeyN, MonitorMode::ElectronicNormal},
    {MonitorChannel::ElKeyR, MonitorMode::ElectronicReverse},
    {MonitorChannel::SimpleKey, MonitorMode::StraightKey},
    {MonitorChannel::CtrlKey, MonitorMode::CtrlKey},
}};

MonitorMode modeOf(MonitorChannel channel) {
    for (const auto& [stored, mode] : channelModes) {
        if (stored == channel) {
            return mode;
        }
    }
    return MonitorMode::Left;
}

MonitorChannel channelOf(MonitorMode mode) {
    for (const auto& [channel, shown] : channelModes) {
        if (shown == mode) {
            return channel;
        }
    }
    return MonitorChannel::Left;
}

std::optional<monitor::KeyMode> keyModeOf(std::optional<MonitorMode> mode) {
    if (!mode) {
        return std::nullopt;
    }
    switch (*mode) {
    case MonitorMode::StraightKey:
        return monitor::KeyMode::StraightKey;
    case MonitorMode::ElectronicNormal:
        return monitor::KeyMode::ElectronicNormal;
    case MonitorMode::ElectronicReverse:
        return monitor::KeyMode::ElectronicReverse;
    case MonitorMode::CtrlKey:
        return monitor::KeyMode::CtrlKey;
    default:
        return std::nullopt;
    }
}

monitor::ComLine lineOf(KeyerLine line) {
    return line == KeyerLine::Dsr   ? monitor::ComLine::Dsr
           : line == KeyerLine::Cts ? monitor::ComLine::Cts
                                    : monitor::ComLine::Dcd;
}

KeyerLine settingsLineOf(monitor::ComLine line) {
    return line == monitor::ComLine::Dsr   ? KeyerLine::Dsr
           : line == monitor::ComLine::Cts ? KeyerLine::Cts
                                           : KeyerLine::Dcd;
}

std::optional<monitor::AudioChannel> audioChannelOf(MonitorMode mode) {
    if (mode == MonitorMode::Left) {
        return monitor::AudioChannel::Left;
    }
    if (mode == MonitorMode::Right) {
        return monitor::AudioChannel::Right;
    }
    return std::nullopt;
}

KeyPort portOf(app::KeyerPort port) {
    return port == app::KeyerPort::Game  ? KeyPort::Joystick
           : port == app::KeyerPort::Com ? KeyPort::Com
                                         : KeyPort::Mouse;
}

app::KeyerPort settingsPortOf(KeyPort port) {
    return port == KeyPort::Joystick ? app::KeyerPort::Game
           : port == KeyPort::Com    ? app::KeyerPort::Com
                                     : app::KeyerPort::Mouse;
}

} // namespace

MonitorWiring::MonitorWiring(const FeatureContext& context, Options options, QObject* parent)
    : QObject(parent), m_ctx(context), m_options(std::move(options)), m_parts(m_ctx.parts),
      m_panel(new monitor::MonitorPanel(m_parts.frames.monitor)),
      m_silent(std::make_unique<SilentSource>()), m_serial(options.serial),
      m_lines(new monitor::KeyerLinesBox(m_parts.frames.port)) {
    m_parts.frames.monitor->layout()->addWidget(m_panel);
    m_display = std::make_unique<monitor::MonitorDisplay>(m_ctx.shell.texts());
    m_decoder = std::make_unique<monitor::CharacterDecoder>(m_ctx.workingTable, *m_display);
    m_gapTimer = std::make_unique<monitor::GapTimer>(
        m_options.devices.gapTimer ? m_options.devices.gapTimer() : m_ctx.clock.createTimer(),
        *m_decoder);
    m_straightKey = std::make_unique<monitor::StraightKeyClassifier>(*m_decoder, *m_gapTimer);
    m_gapTimer->setCharacterClosedHandler([this] { m_straightKey->characterClosed(); });
    m_player = std::make_unique<monitor::TimedElementPlayer>(m_ctx.clock, monitor::KeyerTiming{});
    m_keyer = std::make_unique<monitor::ElectronicKeyer>(*m_player, *m_decoder, *m_gapTimer);
    // the keyer's elements sound on the straight key's low-latency sidetone
    connect(m_player.get(), &monitor::TimedElementPlayer::elementStarted, this,
            [this] { m_sidetone->press(); });
    connect(m_player.get(), &monitor::TimedElementPlayer::elementToneEnded, this,
            [this] { m_sidetone->release(); });
    m_sidetone = std::make_unique<monitor::Sidetone>();
    m_inputs = std::make_unique<monitor::KeyInputs>(*m_straightKey, *m_keyer, m_sidetone.get());
    m_inputs->setActive(false);
    if (m_serial) {
        m_power = std::make_unique<monitor::KeyerPower>(*m_serial);
        m_serial->setLineHandler([this](const monitor::LineChange& change) {
            m_inputs->comLineChanged(change.line, change.on, change.at);
        });
    }
    m_joystick = m_options.devices.joystick ? m_options.devices.joystick() : nullptr;
    if (m_joystick) {
        m_joystick->setButtonHandler([this](int button, bool pressed, monitor::KeyTime at) {
            m_inputs->joystickButton(button, pressed, at);
        });
        m_joystick->open(); // taken for the program's life, as at start-up
    }
    m_classifier = std::make_unique<monitor::AdaptiveClassifier>(*m_decoder);
    m_audioDecoder = std::make_unique<monitor::AudioInputDecoder>(*m_classifier);
    m_input = m_options.devices.audioInput ? m_options.devices.audioInput() : nullptr;
    m_filterWindow = std::make_unique<monitor::FilterWindow>(&m_ctx.frame.widget());
    m_infoWindow = std::make_unique<monitor::MonitorInfoWindow>(&m_ctx.frame.widget());
    m_chooseSave = [this](const QString& folder, const QString& name) {
        return QFileDialog::getSaveFileName(&m_ctx.frame.widget(), QString(), folder + u'/' + name,
                                            m_ctx.shell.texts().textFileFilter);
    };
    m_kids = std::make_unique<KidsWiring>(
        KidsWiring::Context{m_ctx.frame, m_ctx.parts, m_ctx.engine, *m_decoder, *m_panel, *m_inputs,
                            morse::MorseTable::standardTable(), m_ctx.clock});
    m_parts.shared.textBox->installEventFilter(this);
    connect(m_decoder.get(), &monitor::CharacterDecoder::textChanged, this,
            &MonitorWiring::showText);
    connect(m_decoder.get(), &monitor::CharacterDecoder::beepRequested, this,
            [this] { m_ctx.shell.beep(); });
    connect(&m_ctx.controls, &audio::SoundControls::speedChanged, this, [this] { pushTiming(); });
    connect(&m_ctx.controls, &audio::SoundControls::weightChanged, this, [this] { pushTiming(); });
    connectPanel();
    connectMenus();
    connectAudio();
    pushTiming();
}

MonitorWiring::~MonitorWiring() {
    if (m_input) {
        m_input->close();
    }
    closeDevices();
}

std::chrono::microseconds MonitorWiring::now() const {
    if (m_options.devices.keyTime) {
        return m_options.devices.keyTime();
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(m_ctx.clock.now());
}

void MonitorWiring::connectPanel() {
    connect(m_panel, &monitor::MonitorPanel::modeClicked, this, &MonitorWiring::chooseMode);
    connect(m_panel, &monitor::MonitorPanel::portClicked, this, &MonitorWiring::choosePort);
    connect(m_panel, &monitor::MonitorPanel::keyPressed, this,
            [this](monitor::MouseButton button) { m_inputs->mousePress(button, now()); });
    connect(m_panel, &monitor::MonitorPanel::keyReleased, this,
            [this](monitor::MouseButton button) { m_inputs->mouseRelease(button, now()); });
    connect(m_panel, &monitor::MonitorPanel::pointerLeftKey, m_inputs.get(),
            &monitor::KeyInputs::pointerLeftKeyPicture);
    connect(m_panel, &monitor::MonitorPanel::caseToggled, this, [this](bool lower) {
        m_display->setLowerCase(lower);
        showText();
        m_parts.shared.textBox->setFocus();
    });
    connect(m_panel, &monitor::MonitorPanel::clearClicked, this, [this] {
        clearMonitor();
        m_kids->monitorCleared();
        m_straightKey->recomputeThresholds();
    });
    connect(m_panel, &monitor::MonitorPanel::memoEdited, this,
            [this](const QString& text, qsizetype caret) {
                m_display->setText(text, caret);
                m_kids->monitorCleared();
            });
    connect(m_panel, &monitor::MonitorPanel::powerToggled, this, &MonitorWiring::switchPower);
    connectKeyerLines();
}

void MonitorWiring::connectKeyerLines() {
    using monitor::KeyerLinesBox;
    connect(m_lines, &KeyerLinesBox::powerToggled, this, &MonitorWiring::switchPower);
    connect(m_lines, &KeyerLinesBox::powerLineClicked, this, &MonitorWiring::powerLineClicked);
    const auto chooseLines = [this](const monitor::ComKeyLines& lines) {
        monitor::KeyInputOptions options = m_inputs->options();
        options.lines = lines;
        m_inputs->setOptions(options);
        m_lines->showLines(lines);
    };
    connect(m_lines, &KeyerLinesBox::dotLineChosen, this,
            [this, chooseLines](monitor::ComLine line) {
                chooseLines(m_inputs->options().lines.withDot(line));
            });
    connect(m_lines, &KeyerLinesBox::dashLineChosen, this,
            [this, chooseLines](monitor::ComLine line) {
                chooseLines(m_inputs->options().lines.withDash(line));
            });
    connect(m_inputs.get(), &monitor::KeyInputs::comLineShown, m_lines,
            &KeyerLinesBox::showLineState);
}

bool MonitorWiring::comPortOpen() const {
    return m_serial != nullptr && m_serial->isOpen();
}

void MonitorWiring::serialPortChanged(bool open) {
    (void)open;
    if (m_power) {
        m_power->switchOff();
    }
    showPower(false);
    if (!comPortOpen() && m_panel->port() == KeyPort::Com) {
        // the keyer port falls back to the mouse without its reminder
        showPortOutcome({KeyPort::Mouse, {}, false, false, monitor::keyBoxCaption(KeyPort::Mouse)});
        monitor::KeyInputOptions options = m_inputs->options();
        options.port = KeyPort::Mouse;
        m_inputs->setOptions(options);
    }
}

void MonitorWiring::powerLineClicked(bool dtr, bool on) {
    if (!m_power) {
        return;
    }
    monitor::KeyerPowerLines lines = m_power->lines();
    if (dtr) {
        lines.setDtr(on);
    } else {
        lines.setRts(on);
    }
    m_power->setLines(lines);
    m_lines->showPowerLines(lines);
    if (m_power->on()) {
        Q_EMIT powerHeldChanged(lines.lineSet());
    }
}

void MonitorWiring::showPower(bool on) {
    m_panel->setPowerDown(on);
    m_lines->setPowerDown(on);
    Q_EMIT powerHeldChanged(on && m_power ? m_power->lines().lineSet() : 0);
}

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

void MonitorWiring::connectMenus() {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    for (QAction* item : {menus.errorCode, menus.unlimitedDash, menus.specialAnsi,
                          menus.specialText, menus.localText}) {
        connect(item, &QAction::toggled, this, [this] {
            pushDisplayOptions();
            pushTiming();
        });
    }
    // the two ways of showing special characters exclude each other; both off is brackets
    connect(menus.specialAnsi, &QAction::triggered, this, [menus](bool on) {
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
        connect(item, &QAction::triggered, this, [this] { pushTiming(); });
    }
    connect(menus.debug, &QAction::triggered, m_panel, &monitor::MonitorPanel::showDebugLabel);
    connect(menus.clear, &QAction::triggered, this, &MonitorWiring::clearMonitor);
    connect(menus.save, &QAction::triggered, this, &MonitorWiring::saveMonitor);
}

void MonitorWiring::pushDisplayOptions() {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    monitor::MonitorDisplayOptions options;
    options.specialCharacters =
        menus.specialAnsi->isChecked()   ? monitor::SpecialCharacterDisplay::Ansi
        : menus.specialText->isChecked() ? monitor::SpecialCharacterDisplay::Text
                                         : monitor::SpecialCharacterDisplay::Brackets;
    options.errorCodeActive = menus.errorCode->isChecked();
    options.localCharactersAsText = menus.localText->isChecked();
    options.lowerCase = m_panel->lowerCase();
    m_display->setOptions(options);
    m_decoder->setErrorCodeActive(options.errorCodeActive);
}

void MonitorWiring::pushTiming() {
    const int wpm = m_ctx.controls.speed();
    const int weight = m_ctx.controls.weight();
    m_straightKey->setOptions({wpm, weight, m_parts.monitorMenus.unlimitedDash->isChecked()});
    int calibration = 1;
    for (std::size_t i = 0; i < m_parts.monitorMenus.calibration.size(); ++i) {
        if (m_parts.monitorMenus.calibration.at(i)->isChecked()) {
            calibration = static_cast<int>(i);
        }
    }
    m_player->setTiming(monitor::KeyerTiming::compute(wpm, weight, calibration * 0.2L));
    showText();
}

void MonitorWiring::showText() {
    m_panel->showText(m_display->text(), m_display->caret());
    m_panel->showDebug(m_decoder->debugLine(), m_decoder->debugLabel());
}

void MonitorWiring::applySettings(const Settings& settings) {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    const MonitorSettings& mon = settings.monitor;
    m_panel->setLowerCase(mon.lowerCase);
    menus.errorCode->setChecked(mon.errorCode);
    menus.unlimitedDash->setChecked(mon.unlimitedDash);
    menus.specialAnsi->setChecked(mon.specialAnsi);
    menus.specialText->setChecked(mon.special && !mon.specialAnsi);
    menus.localText->setChecked(mon.local);
    menus.calibration
        .at(static_cast<std::size_t>(std::clamp(settings.sound.speedCalibration, 0, 5)))
        ->setChecked(true);
    m_panel->setMode(modeOf(mon.channel));
    m_panel->setPort(portOf(settings.keyer.port));
    m_panel->setKeyCaption(monitor::keyBoxCaption(portOf(settings.keyer.port)));
    m_panel->setComControlsEnabled(settings.keyer.port == app::KeyerPort::Com);
    m_lines->setComControlsEnabled(settings.keyer.port == app::KeyerPort::Com);
    monitor::KeyInputOptions options;
    options.mode = keyModeOf(modeOf(mon.channel)).value_or(monitor::KeyMode::StraightKey);
    options.port = portOf(settings.keyer.port);
    options.lines =
        monitor::ComKeyLines{lineOf(settings.keyer.dotLine), lineOf(settings.keyer.dashLine)};
    m_inputs->setOptions(options);
    m_lines->showLines(options.lines);
    monitor::KeyerPowerLines lines;
    lines.dtr = (settings.keyer.powerLines & 1) != 0;
    lines.rts = (settings.keyer.powerLines & 2) != 0;
    m_lines->showPowerLines(lines);
    if (m_power) {
        m_power->setLines(lines);
    }
    // the port panel has opened the port by now: a supply left on comes back
    if (settings.keyer.powerOn && m_power && m_power->switchOn()) {
        showPower(true);
    } else {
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
    m_audioDecoder->setFilter(values);
    if (const auto channel = audioChannelOf(modeOf(mon.channel))) {
        m_audioDecoder->setThreshold(m_panel->threshold(*channel));
    }
    pushDisplayOptions();
    pushTiming();
    m_kids->applySettings(settings);
}

void MonitorWiring::storeSettings(Settings& settings) const {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    MonitorSettings& mon = settings.monitor;
    mon.lowerCase = m_panel->lowerCase();
    if (const auto mode = m_panel->mode()) {
        mon.channel = channelOf(*mode);
    }
    mon.errorCode = menus.errorCode->isChecked();
    mon.unlimitedDash = menus.unlimitedDash->isChecked();
    mon.specialAnsi = menus.specialAnsi->isChecked();
    mon.special = menus.specialText->isChecked();
    mon.local = menus.localText->isChecked();
    for (std::size_t i = 0; i < menus.calibration.size(); ++i) {
        if (menus.calibration.at(i)->isChecked()) {
            settings.sound.speedCalibration = static_cast<int>(i);
        }
    }
    settings.keyer.port = settingsPortOf(m_panel->port());
    const monitor::ComKeyLines lines = m_inputs->options().lines;
    settings.keyer.dotLine = settingsLineOf(lines.dot);
    settings.keyer.dashLine = settingsLineOf(lines.dash);
    settings.keyer.powerOn = m_panel->powerDown();
    if (m_power) {
        settings.keyer.powerLines = m_power->lines().lineSet();
    }
    mon.leftThreshold = m_panel->threshold(monitor::AudioChannel::Left);
    mon.rightThreshold = m_panel->threshold(monitor::AudioChannel::Right);
    mon.filter = m_panel->filterDown();
    const monitor::FilterSettings filter = m_filterWindow->settings();
    settings.audioFilter.centreHz = filter.centreHz;
    settings.audioFilter.bandwidthHz = filter.bandwidthHz;
    settings.audioFilter.active = filter.active;
    const QPoint place =
        m_filterWindow->isVisible() ? m_filterWindow->pos() : m_filterWindow->lastPlace();
    settings.audioFilter.windowPlace = {.top = place.y(), .left = place.x()};
    m_kids->storeSettings(settings);
}

void MonitorWiring::entered() {
    m_active = true;
    m_ctx.arbiter.take(PlaybackHolder::Monitoring, m_silent.get());
    m_decoder->discard();
    m_straightKey->resetLengths();
    pushTiming();
    m_straightKey->recomputeThresholds();
    m_audioDecoder->setFilter(m_filterWindow->settings());
    openDevices();
    if (const auto mode = m_panel->mode()) {
        chooseMode(*mode);
    }
    showText();
    m_parts.shared.textBox->setFocus();
    m_kids->monitoringEntered();
}

void MonitorWiring::left() {
    m_kids->monitoringLeft();
    m_inputs->stopSidetone();
    m_inputs->pointerLeftKeyPicture();
    m_inputs->setActive(false);
    m_gapTimer->reset();
    m_decoder->discard();
    closeInput();
    closeDevices();
    m_active = false;
    m_ctx.arbiter.release(PlaybackHolder::Monitoring);
}

void MonitorWiring::updateActive() {
    m_inputs->setActive(m_active && keyModeOf(m_panel->mode()).has_value());
}

void MonitorWiring::chooseMode(MonitorMode mode) {
    const auto keyMode = keyModeOf(mode);
    if (!keyMode) {
        if (const auto channel = audioChannelOf(mode)) {
            chooseChannel(*channel);
        }
        return;
    }
    closeInput();
    if (*keyMode != monitor::KeyMode::StraightKey) {
        m_inputs->stopSidetone();
    }
    const monitor::KeySourcesPresent present{m_joystick && m_joystick->isOpen(), comPortOpen(),
                                             m_active};
    const monitor::KeyerPortOutcome outcome =
        monitor::chooseKeyMode(*keyMode, m_panel->port(), present, m_ctx.shell.texts());
    showPortOutcome(outcome);
    monitor::KeyInputOptions options = m_inputs->options();
    options.mode = *keyMode;
    options.port = outcome.port;
    m_inputs->setOptions(options);
    if (*keyMode == monitor::KeyMode::StraightKey || *keyMode == monitor::KeyMode::CtrlKey) {
        m_straightKey->resetTiming();
        m_straightKey->recomputeThresholds();
    }
    updateActive();
    if (m_active) {
        m_parts.shared.textBox->setFocus();
    }
}

void MonitorWiring::choosePort(KeyPort port) {
    const monitor::KeySourcesPresent present{m_joystick && m_joystick->isOpen(), comPortOpen(),
                                             m_active};
    const monitor::KeyerPortOutcome outcome =
        monitor::chooseKeyerPort(port, present, m_ctx.shell.texts());
    showPortOutcome(outcome);
    monitor::KeyInputOptions options = m_inputs->options();
    options.port = outcome.port;
    m_inputs->setOptions(options);
    updateActive();
}

void MonitorWiring::clearMonitor() {
    m_display->clear();
    m_decoder->clearDebugLine();
    showText();
}

void MonitorWiring::saveMonitor() {
    if (!m_active) {
        m_ctx.shell.beep();
        return;
    }
    if (m_display->text().isEmpty()) {
        m_ctx.shell.warn(m_ctx.shell.texts().nothingToRecord);
        return;
    }
    const QString path =
        m_chooseSave(m_ctx.shell.userFiles().folder(), QStringLiteral("Monitoring1.txt"));
    if (path.isEmpty()) {
        return;
    }
    m_ctx.shell.userFiles().used(path);
    QString error;
    if (m_display->save(path, &error) == monitor::MonitorDisplay::SaveResult::Failed) {
        m_ctx.shell.warn(error);
    }
}

void MonitorWiring::switchPower(bool on) {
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
    m_ctx.shell.warn(m_ctx.shell.texts().noComPower);
    showPower(false);
}

void MonitorWiring::openDevices() {
    // entering the mode with the supply on raises its lines again
    if (m_panel->powerDown() && m_power && !m_power->on() && m_power->switchOn()) {
        showPower(true);
    }
    if (m_options.devices.sidetoneStream) {
        m_sidetone->setTone(m_ctx.engine.tables(),
                            static_cast<int>(std::lround(m_ctx.controls.pitch())));
        m_options.devices.sidetoneStream(*m_sidetone, true);
    }
}

void MonitorWiring::closeDevices() {
    if (m_options.devices.sidetoneStream) {
        m_options.devices.sidetoneStream(*m_sidetone, false);
    }
}

void MonitorWiring::connectAudio() {
    connect(m_panel, &monitor::MonitorPanel::thresholdMoved, this,
            [this](monitor::AudioChannel channel, int value) {
                if (const auto mode = m_panel->mode(); mode && audioChannelOf(*mode) == channel) {
                    m_audioDecoder->setThreshold(value);
                }
                if (m_active) {
                    m_parts.shared.textBox->setFocus();
                }
            });
    connect(m_panel, &monitor::MonitorPanel::filterToggled, this, &MonitorWiring::setFilterActive);
    connect(m_filterWindow.get(), &monitor::FilterWindow::activeToggled, this,
            &MonitorWiring::setFilterActive);
    connect(m_filterWindow.get(), &monitor::FilterWindow::valuesChanged, this,
            [this](const monitor::FilterSettings& values) { m_audioDecoder->setFilter(values); });
    connect(m_filterWindow.get(), &monitor::FilterWindow::helpRequested, this,
            [this](int topic) { m_ctx.shell.openHelp(topic); });
    connect(m_panel, &monitor::MonitorPanel::filterWindowAsked, m_filterWindow.get(),
            &monitor::FilterWindow::showAtLastPlace);
    connect(m_panel, &monitor::MonitorPanel::hintsClicked, this,
            [this] { m_infoWindow->toggle(m_ctx.frame.widget()); });
    connect(m_infoWindow.get(), &monitor::MonitorInfoWindow::helpRequested, this,
            [this] { m_ctx.shell.openHelp(monitor::MonitorInfoWindow::helpTopic); });
    connect(m_parts.monitorMenus.audioFilter, &QAction::triggered, m_filterWindow.get(),
            &monitor::FilterWindow::showAtLastPlace);
    if (m_input) {
        m_input->setBlockHandler([this](std::span<std::uint8_t> block) { audioBlock(block); });
        m_input->setFailureHandler([this](int) { inputFailed(); });
    }
}

void MonitorWiring::setFilterActive(bool active) {
    monitor::FilterSettings values = m_filterWindow->settings();
    values.active = active;
    m_filterWindow->setSettings(values);
    m_panel->setFilterDown(active);
    m_audioDecoder->setFilter(values);
}

void MonitorWiring::chooseChannel(monitor::AudioChannel channel) {
    m_inputs->stopSidetone();
    m_audioDecoder->setChannel(channel);
    m_audioDecoder->setThreshold(m_panel->threshold(channel));
    updateActive();
    if (m_active && !m_inputOpen) {
        openInput();
    }
    if (m_active) {
        m_parts.shared.textBox->setFocus();
    }
}

void MonitorWiring::openInput() {
    m_audioDecoder->open();
    if (m_options.soundCard.releaseOutput) {
        m_options.soundCard.releaseOutput();
        m_outputReleased = true;
    }
    if (m_input) {
        m_input->close();
    }
    int error = 0;
    const bool outputFailed =
        m_options.soundCard.outputFailedAtStart && m_options.soundCard.outputFailedAtStart();
    if (m_input && !outputFailed) {
        error =
            m_input->open(m_options.soundCard.inputDevice ? m_options.soundCard.inputDevice() : -1);
    }
    if (error != 0) {
        m_ctx.shell.warn(
            QStringLiteral("Err %1 : %2").arg(error).arg(m_ctx.shell.texts().cantOpenSoundCard));
        inputFailed();
        return;
    }
    m_inputOpen = true;
    m_panel->hideSoundError();
}

void MonitorWiring::languageChanged() {
    m_display->setTexts(m_ctx.shell.texts());
    if (m_panel->soundErrorShown()) {
        m_panel->showSoundError(m_ctx.shell.texts().soundCardDecodingError);
    }
}

void MonitorWiring::inputFailed() {
    m_panel->showSoundError(m_ctx.shell.texts().soundCardDecodingError);
    m_inputOpen = false;
    if (m_input) {
        m_input->close();
    }
}

void MonitorWiring::closeInput() {
    if (m_input) {
        m_input->close();
    }
    m_inputOpen = false;
    m_panel->showLevels({});
    if (m_outputReleased) {
        m_outputReleased = false;
        if (m_options.soundCard.restoreOutput) {
            m_options.soundCard.restoreOutput();
        }
    }
}

void MonitorWiring::audioBlock(std::span<std::uint8_t> block) {
    if (!m_inputOpen || m_panel->soundErrorShown()) {
        return;
    }
    m_audioDecoder->processBlock(block);
    m_panel->showLevels(m_audioDecoder->levels());
}

bool MonitorWiring::stopKidsAnimation() {
    return m_kids->stopAnimation();
}

bool MonitorWiring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_parts.shared.textBox && event->type() == QEvent::KeyPress &&
        m_kids->textFieldKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    if (m_active && watched == m_parts.shared.textBox &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Control) {
            if (event->type() == QEvent::KeyPress) {
                m_inputs->ctrlPress(key->isAutoRepeat(), now());
            } else {
                m_inputs->ctrlRelease(key->isAutoRepeat(), now());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget* MonitorWiring::clipboardArea() const {
    return &m_panel->memo();
}

void MonitorWiring::textFontChosen(const shell::FontChoice& font, bool byUser) {
    (void)byUser;
    font.applyTo(m_panel->memo());
}

void MonitorWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    m_kids->setDisplayZoom(step.percent);
}

} // namespace kalventor::app
