// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "transmit/parallelportchoice.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <variant>

namespace kalventor::base {
class Clock;
}
namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::monitor {
class SerialPort;
}
namespace kalventor::transmit {
class ControlRegister;
class KeyingTimer;
class PortPanel;
class TransmitKeyer;
class TransmitPort;
} // namespace kalventor::transmit

namespace kalventor::app {

class PlaybackArbiter;
class SettingsPanels;
class ShellServices;

/// The transmitter's hardware; each may be missing (tests, machines without one).
struct TransmitDevices {
    using OpenedRegister = std::variant<std::unique_ptr<transmit::ControlRegister>, QString>;
    /// LPT1 to LPT3 as found on this machine; none when not given.
    std::function<transmit::ParallelSlots()> parallelSlots;
    /// Opens the control register of a parallel port, or says why it cannot.
    std::function<OpenedRegister(const transmit::LptTarget&)> openParallel;
    /// `MMTimerCW`; the program's high-resolution timer thread when not given.
    std::function<std::unique_ptr<transmit::KeyingTimer>()> keyingTimer;
};

/// Keying a transmitter put into the window: the port panel (menu "Port"), PTT before every
/// text with its TX delay, the CW key in step with the sound on the serial lines or a
/// parallel-port pin, the straight key of the Monitoring mode keying it, and the PTT and CW
/// lamps. The serial port is the one the key lines of the Monitoring mode are read from.
class TransmitWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What this feature needs beyond the common context.
    struct Options {
        monitor::SerialPort* serial;
        /// The serial ports offered, as device names under /dev.
        std::function<QStringList()> serialPortNames;
        /// How long the sound written now takes to be heard.
        std::function<std::chrono::microseconds()> outputLatency;
        TransmitDevices devices;
    };

    explicit TransmitWiring(const FeatureContext& context, Options options,
                            QObject* parent = nullptr);
    ~TransmitWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;

    [[nodiscard]] transmit::PortPanel& panel() { return *m_panel; }
    [[nodiscard]] transmit::TransmitKeyer& keyer() { return *m_keyer; }
    [[nodiscard]] bool serialPortOpen() const;
    void openPanel();
    /// The keyer's supply holds these lines (0 when its power is off).
    void setHeldAsPower(int lines);
    /// The straight key of the Monitoring mode went down or up.
    void straightKey(bool down);
    /// The serial lines and the parallel port are let go (quitting).
    void releasePorts();

Q_SIGNALS:
    /// The serial port was opened or closed from the panel.
    void serialPortChanged(bool open);

private:
    void connectPanel();
    void chooseCom(int item);
    /// "Other...": the device is asked for, checked as `send` checks it, then opened.
    void chooseOtherCom();
    /// A device typed in: refused with the reason when it must not be keyed (the item open
    /// before stays), otherwise remembered and opened.
    void openOtherCom(const QString& device);
    /// The item of the port open, 0 when none is.
    [[nodiscard]] int openComItem() const;
    /// The serial port stopped answering while keying: it is closed and the user told.
    void serialPortLost();
    void lineClicked(bool ptt, int line, bool on);
    void chooseLpt(int item);
    void userAddressToggled(bool checked, bool startingUp);
    void userAddressEdited();
    void reopenParallel();
    void showLines();
    void closePanel();

    FeatureContext m_ctx;
    Options m_options;
    QWidget* m_frame;
    transmit::PortPanel* m_panel; ///< owned by its frame
    std::unique_ptr<transmit::TransmitKeyer> m_keyer;
    std::unique_ptr<transmit::TransmitPort> m_port;
    transmit::ParallelPortChoice m_parallel;
    std::unique_ptr<transmit::ControlRegister> m_register;
    int m_held = 0;
    int m_comKept = 0;           ///< the saved `COM` while the user has not chosen another port
    bool m_otherComKept = false; ///< the same for a device typed in, gone at this start
};

} // namespace kalventor::app
