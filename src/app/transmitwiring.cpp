// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/transmitwiring.h"

#include "app/playbackarbiter.h"
#include "app/settings/settings.h"
#include "app/settingspanels.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "base/clock.h"
#include "monitor/serialport.h"
#include "shell/windowparts.h"
#include "transmit/mmkeyingtimer.h"
#include "transmit/transmitkeyer.h"
#include "transmit/transmitport.h"
#include "transmit/views/portpanel.h"

#include <QAction>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

namespace kalventor::app {

namespace {

constexpr int transmitHelpTopic = 17;
// The TX delay list has five items, which delayOfItem maps to 50, 100, 150, 200 and 250 ms.
constexpr int delayItems = 5;

// Example: item 2 gives 2 * 50 + 50 = 150 ms.
std::chrono::milliseconds delayOfItem(int item) {
    return std::chrono::milliseconds(item * 50 + 50);
}

// Inverse of delayOfItem, clamped into 0..4: 150 ms gives item 2; 120 ms gives 70 / 50 = 1, so it
// snaps down to 100 ms; 0 ms gives -1, clamped to 0; 1000 ms gives 19, clamped to 4.
int itemOfDelay(int ms) {
    return std::clamp((ms - 50) / 50, 0, delayItems - 1);
}

// Without a slot finder, the parallel choice starts from an empty ParallelSlots.
transmit::ParallelSlots discoveredSlots(const TransmitDevices& devices) {
    return devices.parallelSlots ? devices.parallelSlots() : transmit::ParallelSlots{};
}

} // namespace

// Initialisation follows declaration order: m_frame is read from the window parts before the panel
// is created inside it, and m_options is moved in before its devices are used for m_parallel.
TransmitWiring::TransmitWiring(const FeatureContext& context, Options options, QObject* parent)
    : QObject(parent), m_ctx(context), m_options(std::move(options)),
      m_frame(m_ctx.parts.frames.port), m_panel(new transmit::PortPanel(m_frame)),
      m_parallel(discoveredSlots(m_options.devices)) {
    m_frame->layout()->addWidget(m_panel);
    // The panel registry gets closePanel as the callback for when it closes this frame.
    m_ctx.panels.add(m_frame, [this] { closePanel(); });
    // The keyer runs on the engine's keying schedule, with the injected keying timer when one is
    // given, else an MMKeyingTimer, plus a timer from the clock.
    m_keyer = std::make_unique<transmit::TransmitKeyer>(
        m_ctx.engine.keyingSchedule(),
        m_options.devices.keyingTimer ? m_options.devices.keyingTimer()
                                      : std::make_unique<transmit::MMKeyingTimer>(),
        m_ctx.clock.createTimer());
    // The latency source is installed only when one is given.
    if (m_options.outputLatency) {
        m_keyer->setOutputLatency(m_options.outputLatency);
    }
    // The engine keeps a raw pointer to the keyer, so the destructor clears it before m_keyer is
    // destroyed.
    m_ctx.engine.setTransmitKeying(m_keyer.get());
    // Without a serial device no TransmitPort exists, and chooseCom then refuses every real device
    // with a warning.
    if (m_options.serial != nullptr) {
        m_port = std::make_unique<transmit::TransmitPort>(*m_options.serial, *m_keyer);
    }
    // the CW steps signal from the keying timer's thread: the lamps change on this one
    connect(m_keyer.get(), &transmit::TransmitKeyer::ledsChanged, this,
            [this](bool ptt, bool cw) { m_ctx.frame.showKeyingLamps(ptt, cw); });
    // A parallel-port failure is only signalled by a beep; the panel is left as it is.
    connect(m_keyer.get(), &transmit::TransmitKeyer::parallelPortFailed, this,
            [this] { m_ctx.shell.beep(); });
    // queued: the port is let go once the keyer's step that found it gone has ended
    connect(m_keyer.get(), &transmit::TransmitKeyer::serialPortFailed, this,
            &TransmitWiring::serialPortLost, Qt::QueuedConnection);
    connect(m_ctx.parts.menus.port, &QAction::triggered, this, &TransmitWiring::openPanel);
    // The discovered slots are shown before the panel's signals are connected, so filling the
    // panel here triggers no handlers.
    m_panel->showParallelSlots(m_parallel.slots());
    connectPanel();
}

// The engine is detached first, then the ports are released while m_keyer is still alive, because
// releasePorts calls into it.
TransmitWiring::~TransmitWiring() {
    m_ctx.engine.setTransmitKeying(nullptr);
    releasePorts();
}

void TransmitWiring::connectPanel() {
    using transmit::PortPanel;
    // A choice made in the panel drops both values kept from the settings, so storeSettings saves
    // what the user picked.
    connect(m_panel, &PortPanel::comChosen, this, [this](int item) {
        m_comKept = 0; // the user's own choice from now on
        m_otherComKept = false;
        chooseCom(item);
    });
    connect(m_panel, &PortPanel::otherComClicked, this, &TransmitWiring::chooseOtherCom);
    connect(m_panel, &PortPanel::pttLineClicked, this,
            [this](int line, bool on) { lineClicked(true, line, on); });
    connect(m_panel, &PortPanel::cwLineClicked, this,
            [this](int line, bool on) { lineClicked(false, line, on); });
    connect(m_panel, &PortPanel::txDelayChosen, this,
            [this](int item) { m_keyer->setTxDelay(delayOfItem(item)); });
    connect(m_panel, &PortPanel::lptChosen, this, &TransmitWiring::chooseLpt);
    // Each edit is stored, but the port is reopened only when the edited slot is the current one
    // and no user address overrides it.
    connect(m_panel, &PortPanel::slotAddressEdited, this, [this](int lpt, const QString& text) {
        m_parallel.setSlotAddressText(lpt, text);
        if (lpt == m_parallel.item() && !m_parallel.userAddressOn()) {
            reopenParallel();
        }
    });
    connect(m_panel, &PortPanel::userAddressToggled, this,
            [this](bool checked) { userAddressToggled(checked, false); });
    connect(m_panel, &PortPanel::userAddressEdited, this, &TransmitWiring::userAddressEdited);
    // The negative-logic flag is looked up by the pin's index in the panel's array, so the keyer
    // gets the pin and its polarity together.
    connect(m_panel, &PortPanel::pinChosen, this, [this](transmit::LptPin pin) {
        m_keyer->setPin(pin, m_panel->negativeLogic().at(static_cast<std::size_t>(pin)));
    });
    // A polarity change for a pin that is not active is not passed to the keyer; it is read from
    // the panel when that pin is chosen or the port is reopened.
    connect(m_panel, &PortPanel::logicClicked, this, [this](transmit::LptPin pin, bool negative) {
        if (pin == m_panel->pin()) {
            m_keyer->setPin(pin, negative);
        }
    });
    connect(m_panel, &PortPanel::closeClicked, this, [this] {
        m_ctx.panels.hide(m_frame);
        closePanel();
    });
    connect(m_panel, &PortPanel::helpClicked, this,
            [this] { m_ctx.shell.openHelp(transmitHelpTopic); });
}

// Panel -----------------------------------------------------------------------------------

void TransmitWiring::openPanel() {
    // Opening the panel stops a running quiz, while other playback holders are left running.
    if (m_ctx.arbiter.holds(PlaybackHolder::Quiz)) {
        m_ctx.arbiter.requestStop(); // a running quiz stops as with Stop
    }
    m_ctx.panels.open(m_frame);
}

void TransmitWiring::closePanel() {
    m_frame->hide();
    // The text box does not take focus while a file is playing.
    if (!m_ctx.arbiter.holds(PlaybackHolder::FilePlay)) {
        m_ctx.parts.shared.textBox->setFocus();
    }
}

// Serial port -----------------------------------------------------------------------------

bool TransmitWiring::serialPortOpen() const {
    // A port counts as open only when a TransmitPort exists and holds a device name.
    return m_port && !m_port->device().isEmpty();
}

// Item 0 means no port, 1..n means ports.at(item - 1) under /dev, and otherComItem means the typed
// device. With ports {"ttyS0", "ttyUSB0"}, item 2 gives "/dev/ttyUSB0". An out-of-range item gives
// an empty device, which closes the port.
void TransmitWiring::chooseCom(int item) {
    const QStringList ports = m_panel->comPorts();
    QString device;
    if (item == m_panel->otherComItem()) {
        device = m_panel->otherComDevice();
    } else if (item > 0 && item <= ports.size()) {
        device = QStringLiteral("/dev/") + ports.at(item - 1);
    }
    // Without a TransmitPort, a real device resets the panel to item 0 and warns, while item 0
    // just returns.
    if (!m_port) {
        if (!device.isEmpty()) {
            m_panel->setComItem(0);
            m_ctx.shell.warn(m_ctx.shell.texts().errorCom);
        }
        return;
    }
    // Reopening the device already open is skipped. An empty device still goes on, so it closes
    // the port.
    if (!device.isEmpty() && device == m_port->device()) {
        return;
    }
    // The open state is read before and after choose, so the signal fires when a port opens,
    // closes or is switched, but not when none was open and none opened.
    const bool wasOpen = serialPortOpen();
    const QString error = m_port->choose(device, m_ctx.shell.texts());
    // After a failure the panel falls back to item 0, and the signal check below still runs, so a
    // port that was open reports its closing.
    if (!error.isEmpty()) {
        m_panel->setComItem(0);
        m_ctx.shell.warn(error);
        m_ctx.parts.shared.textBox->setFocus();
    }
    if (wasOpen || serialPortOpen()) {
        Q_EMIT serialPortChanged(serialPortOpen());
    }
}

// The dialog is prefilled with the last typed device, or "/dev/" when there is none.
void TransmitWiring::chooseOtherCom() {
    const QString known = m_panel->otherComDevice();
    const auto answer = m_ctx.shell.askText(m_ctx.shell.texts().otherComQuestion,
                                            known.isEmpty() ? QStringLiteral("/dev/") : known);
    // A cancelled dialog (no value) and a blank answer are both treated as a cancel.
    const QString device = answer.value_or(QString()).trimmed();
    if (device.isEmpty()) {
        m_panel->setComItem(openComItem()); // cancelled: the port open stays chosen
        return;
    }
    // A device typed in replaces both kept settings.
    m_comKept = 0;
    m_otherComKept = false;
    openOtherCom(device);
}

void TransmitWiring::openOtherCom(const QString& device) {
    if (const auto refusal = transmit::refusedTransmitDevice(device)) {
        m_panel->setComItem(openComItem());
        m_ctx.shell.warn(m_ctx.shell.texts().errorCom + QStringLiteral("\n") + *refusal);
        return;
    }
    // The device is stored in the panel before chooseCom runs, because chooseCom reads
    // otherComDevice back from the panel.
    m_panel->setOtherComDevice(device);
    m_panel->setComItem(m_panel->otherComItem());
    chooseCom(m_panel->otherComItem());
}

// Reverse of chooseCom's mapping: the typed device is checked first, then the file name is looked
// up in the list. Example: "/dev/ttyUSB0" gives "ttyUSB0" at index 1, which is item 2.
int TransmitWiring::openComItem() const {
    if (!serialPortOpen()) {
        return 0;
    }
    const QString device = m_port->device();
    if (device == m_panel->otherComDevice()) {
        return m_panel->otherComItem();
    }
    const auto index = m_panel->comPorts().indexOf(QFileInfo(device).fileName());
    return index >= 0 ? static_cast<int>(index) + 1 : 0;
}

// This runs queued, so it may come after an earlier call already closed the port.
void TransmitWiring::serialPortLost() {
    if (!serialPortOpen()) {
        return; // already let go: a later step found it gone too
    }
    QString device = m_port->device();
    // A non-zero line error from the serial device is added to the warning as the system's error
    // text.
    if (const int error = m_options.serial->lineError(); error != 0) {
        device += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    }
    chooseCom(0); // every line the port still answers for goes down
    // chooseCom(0) does not touch the panel on success, so the panel's selection is reset here.
    m_panel->setComItem(0);
    m_ctx.shell.warn(m_ctx.shell.texts().errorCom + QStringLiteral("\n") + device);
}

// The keyer's answer is ignored; the panel is redrawn from the keyer's actual line state instead.
void TransmitWiring::lineClicked(bool ptt, int line, bool on) {
    (void)(ptt ? m_keyer->setPttLine(line, on) : m_keyer->setCwLine(line, on));
    showLines();
}

void TransmitWiring::showLines() {
    m_panel->showLines(m_keyer->pttLines(), m_keyer->cwLines(), m_held);
}

void TransmitWiring::setHeldAsPower(int lines) {
    const bool released = m_held != 0 && lines == 0;
    m_held = lines;
    m_keyer->setHeldAsPower(lines);
    if (released) {
        m_keyer->endOfPlayback(); // every line down, both lamps off
    }
    showLines();
}

void TransmitWiring::straightKey(bool down) {
    if (down) {
        m_keyer->straightKeyDown();
    } else {
        m_keyer->straightKeyUp();
    }
}

// Parallel port ---------------------------------------------------------------------------

void TransmitWiring::chooseLpt(int item) {
    // The previous item is kept so that a refused choice puts the panel back where it was.
    const int previous = m_parallel.item();
    if (!m_parallel.chooseItem(item)) {
        m_ctx.shell.beep();
        m_panel->setLptItem(previous);
        return;
    }
    reopenParallel();
}

// startingUp is true only from applySettings and is passed to the address check. When the box is
// checked, the LPT group is disabled. Warnings and the beep come only after the port has been
// reopened.
void TransmitWiring::userAddressToggled(bool checked, bool startingUp) {
    if (!checked) {
        m_parallel.uncheckUserAddress();
        m_panel->setLptGroupEnabled(true);
        reopenParallel();
        return;
    }
    const QString field = m_panel->userAddressField();
    const auto check = m_parallel.checkUserAddress(field, m_ctx.shell.texts(), startingUp);
    m_panel->setUserAddress(check.checked, check.clearField ? QString() : field);
    m_panel->setLptGroupEnabled(!check.checked);
    reopenParallel();
    for (const QString& warning : check.warnings) {
        m_ctx.shell.warn(warning);
    }
    if (check.beep) {
        m_ctx.shell.beep();
    }
}

// Editing the field while a user address is on switches it off, keeps the typed text and reopens
// the slot's port.
void TransmitWiring::userAddressEdited() {
    if (m_parallel.userAddressOn()) {
        m_parallel.uncheckUserAddress();
        m_panel->setUserAddress(false, m_panel->userAddressField());
        m_panel->setLptGroupEnabled(true);
        reopenParallel();
    }
}

// The keyer is detached before the register is destroyed, so it never points at a freed register.
// Any shown error is cleared. Nothing is opened without a target or an opener.
void TransmitWiring::reopenParallel() {
    m_keyer->setParallelPort(nullptr);
    m_register.reset();
    m_panel->showParallelError({});
    const auto target = m_parallel.target();
    if (!target || !m_options.devices.openParallel) {
        return;
    }
    auto opened = m_options.devices.openParallel(*target);
    // The variant holds a QString when opening failed, and that text is the reason shown.
    if (auto* reason = std::get_if<QString>(&opened)) {
        m_ctx.shell.beep();
        m_panel->showParallelError(*reason);
        return;
    }
    m_register = std::move(std::get<std::unique_ptr<transmit::ControlRegister>>(opened));
    // The pin and its polarity are set before the port is attached, so attaching brings the right
    // pin to its key-up level.
    m_keyer->setPin(m_panel->pin(),
                    m_panel->negativeLogic().at(static_cast<std::size_t>(m_panel->pin())));
    m_keyer->setParallelPort(m_register.get()); // the pin goes to its key-up level
}

// Same order as reopenParallel: detach, then destroy. An empty device name closes the serial
// lines.
void TransmitWiring::releasePorts() {
    m_keyer->setParallelPort(nullptr);
    m_register.reset();
    if (m_port) {
        (void)m_port->choose({}, m_ctx.shell.texts());
    }
}

// Settings --------------------------------------------------------------------------------

void TransmitWiring::applySettings(const Settings& settings) {
    const TransmitSettings& t = settings.transmit;
    const QStringList ports =
        m_options.serialPortNames ? m_options.serialPortNames() : QStringList{};
    m_panel->setComPorts(ports);
    // a port missing or busy at this start is remembered, not forgotten
    m_comKept = t.comPort;
    m_panel->setOtherComDevice(t.otherComDevice);
    // A typed device is kept only when it was on and named. It is opened only if it exists now;
    // otherwise m_otherComKept stays true and the device is saved again.
    m_otherComKept = t.otherComOn && !t.otherComDevice.isEmpty();
    if (m_otherComKept) {
        if (QFileInfo::exists(t.otherComDevice)) {
            openOtherCom(t.otherComDevice);
        }
    } else if (const auto port = transmit::comPortOfSetting(t.comPort, ports)) {
        const int item = static_cast<int>(ports.indexOf(*port)) + 1;
        m_panel->setComItem(item);
        chooseCom(item);
    }
    // pttLines and cwLines are bit masks tested against the Dtr and Rts bits.
    for (const int line : {transmit::Dtr, transmit::Rts}) {
        (void)m_keyer->setPttLine(line, (t.pttLines & line) != 0);
    }
    for (const int line : {transmit::Dtr, transmit::Rts}) {
        (void)m_keyer->setCwLine(line, (t.cwLines & line) != 0);
    }
    showLines();
    // The stored delay is snapped to an item and the keyer gets that item's delay, so the panel
    // and the keyer agree. Example: 120 ms becomes item 1, which is 100 ms.
    const int delayItem = itemOfDelay(t.txDelayMs);
    m_panel->setTxDelayItem(delayItem);
    m_keyer->setTxDelay(delayOfItem(delayItem));
    // The saved pin index is clamped into 0..3 before it becomes an LptPin.
    m_panel->setPin(static_cast<transmit::LptPin>(std::clamp(t.cwPin, 0, 3)));
    m_panel->setNegativeLogic(t.pinNegativeLogic);
    // The saved address is applied only when the saved LPT item is accepted.
    if (m_parallel.chooseItem(t.lptPort)) {
        m_parallel.applySavedAddress(static_cast<std::uint16_t>(t.lptAddress));
    }
    m_panel->showParallelSlots(m_parallel.slots());
    m_panel->setLptItem(m_parallel.item());
    const int user = t.userLptAddress();
    // The field is first filled unchecked, with the saved text only when its address is non-zero.
    m_panel->setUserAddress(false, user != 0 ? t.userLptAddressText : QString());
    // Both branches open the parallel port exactly once: through userAddressToggled with
    // startingUp true, or directly.
    if (t.userLptAddressOn) {
        m_panel->setUserAddress(true, m_panel->userAddressField());
        userAddressToggled(true, true);
    } else {
        reopenParallel();
    }
}

void TransmitWiring::storeSettings(Settings& settings) const {
    TransmitSettings& t = settings.transmit;
    // the choice shown, not the open port: quitting lets the port go before this runs
    const QStringList ports = m_panel->comPorts();
    const int item = m_panel->comItem();
    const bool other = item == m_panel->otherComItem();
    // A typed device is saved as comPort 0 with otherComOn set.
    if (other) {
        t.comPort = 0;
    } else {
        // With no port chosen, m_comKept is written, so a port missing at this start is not lost.
        t.comPort = item > 0 ? transmit::comSettingOfPort(ports.at(item - 1), ports) : m_comKept;
    }
    t.otherComOn = other || m_otherComKept;
    t.otherComDevice = m_panel->otherComDevice();
    t.pttLines = m_keyer->pttLines();
    t.cwLines = m_keyer->cwLines();
    // The delay is saved as the chosen item's milliseconds, not as the item number.
    t.txDelayMs = static_cast<int>(delayOfItem(m_panel->txDelayItem()).count());
    t.lptPort = m_parallel.item();
    // The chosen slot's address is saved (slot item - 1), and 0 when no slot is chosen.
    t.lptAddress =
        m_parallel.item() > 0
            ? m_parallel.slots().at(static_cast<std::size_t>(m_parallel.item() - 1)).address
            : 0;
    t.userLptAddressOn = m_parallel.userAddressOn();
    t.userLptAddressText = m_panel->userAddressField();
    t.cwPin = static_cast<int>(m_panel->pin());
    t.pinNegativeLogic = m_panel->negativeLogic();
}

} // namespace kalventor::app
