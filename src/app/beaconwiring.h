// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"

#include <QObject>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::base {
class Clock;
}
namespace kalventor::sources {
class BeaconSchedule;
class BeaconWindow;
class MessageMemories;
} // namespace kalventor::sources
namespace kalventor::transmit {
class TransmitKeyer;
}

namespace kalventor::app {

class ShellServices;

/// The beacon: its window ("Beacon" in the main menu), the period that sends it, and each
/// sending, which goes through the text box as a message button's does and is the only
/// playing that keys the transmitter when the window says so.
class BeaconWiring : public QObject, public Feature {
    Q_OBJECT
public:
    using OpenFileChooser = std::function<QString(const QString& path)>;

    /// What this feature needs beyond the common context.
    struct Options {
        /// The message memories a beacon text may name, and how a text is sent as they are.
        const sources::MessageMemories& memories;
        std::function<void(const QString&)> send;
        transmit::TransmitKeyer& keyer;
        std::function<QTime()> timeOfDay;
    };

    explicit BeaconWiring(const FeatureContext& context, Options options,
                          QObject* parent = nullptr);
    ~BeaconWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;

    void MenuBaliseClick();
    /// Assembles one beacon and sends it, unless something plays already.
    void sendBeacon();
    [[nodiscard]] bool beaconPlaying() const { return m_playing; }
    [[nodiscard]] sources::BeaconWindow& window() { return *m_window; }
    void setOpenFileChooser(OpenFileChooser chooser) { m_chooseFile = std::move(chooser); }

private:
    void browse();
    void playingEnded();

    FeatureContext m_ctx;
    Options m_options;
    std::unique_ptr<sources::BeaconWindow> m_window;
    std::unique_ptr<sources::BeaconSchedule> m_schedule;
    OpenFileChooser m_chooseFile;
    bool m_playing = false;
    bool m_placed = false;
};

} // namespace kalventor::app
