// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "shell/windowparts.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base
namespace kalventor::morse {
class MorseTable;
}
namespace kalventor::audio {
class SoundControls;
class PlaybackEngine;
class PlaybackSource;
} // namespace kalventor::audio
namespace kalventor::monitor {
class CharacterDecoder;
class ElectronicKeyer;
class GapTimer;
class Joystick;
class KeyInputs;
class KeyerPower;
class MonitorDisplay;
class AdaptiveClassifier;
class AudioInput;
class AudioInputDecoder;
class FilterWindow;
class MonitorInfoWindow;
class KeyerLinesBox;
class MonitorPanel;
class SerialPort;
class Sidetone;
class StraightKeyClassifier;
class TimedElementPlayer;
enum class MonitorMode;
enum class KeyerPort;
enum class AudioChannel;
struct KeyerPortOutcome;
} // namespace kalventor::monitor

namespace kalventor::app {

class KidsWiring;
class PlaybackArbiter;
class ShellServices;

/// The hardware the keys come from; each may be missing (tests, machines without one).
struct KeyDevices {
    /// The time key events are stamped with, on the serial and joystick watchers' clock;
    /// the program's clock when not given.
    std::function<std::chrono::microseconds()> keyTime;
    /// The gap timer; the clock's own timer when not given.
    std::function<std::unique_ptr<base::Timer>()> gapTimer;
    std::function<std::unique_ptr<monitor::SerialPort>()> serialPort;
    std::function<std::unique_ptr<monitor::Joystick>()> joystick;
    /// The serial ports offered, as device names under /dev.
    std::function<QStringList()> serialPortNames;
    /// Opens (true) or closes (false) the sound stream of the straight key's sidetone.
    std::function<void(monitor::Sidetone&, bool open)> sidetoneStream;
    /// The sound-card input of the LEFT and RIGHT modes; without it they record nothing.
    std::function<std::unique_ptr<monitor::AudioInput>()> audioInput;
};

/// What the sound-card input needs of the program's sound card: the input chosen in the
/// sound-card panel, and the output, which is closed while the input records.
struct SoundCardLink {
    std::function<int()> inputDevice;
    std::function<void()> releaseOutput;
    std::function<void()> restoreOutput;
    /// The output could not be opened at start: the input is then never opened.
    std::function<bool()> outputFailedAtStart;
};

/// The Monitoring mode: its panel in GroupBoxMonitor, the key sources (the mouse on the key
/// picture, CTRL in the text box, the joystick, the serial lines) feeding the classifier and
/// the keyer, the monitor text and its menu items, and the keyer port and power.
class MonitorWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What this feature needs beyond the common context.
    struct Options {
        KeyDevices devices;
        SoundCardLink soundCard{};
        /// The serial port the key lines are read from; the port panel opens and closes it.
        monitor::SerialPort* serial = nullptr;
    };
    /// Asks where to save the monitor text, from `folder` with `name`; empty when cancelled.
    using SaveChooser = std::function<QString(const QString& folder, const QString& name)>;

    explicit MonitorWiring(const FeatureContext& context, Options options,
                           QObject* parent = nullptr);
    ~MonitorWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    [[nodiscard]] QWidget* clipboardArea() const override;
    void textFontChosen(const shell::FontChoice& font, bool byUser) override;
    void enlarged(const shell::ZoomStep& step, bool atStart) override;
    [[nodiscard]] std::optional<shell::ModeChoice> mode() const override {
        return shell::ModeChoice::Monitoring;
    }
    void entered() override;
    /// A program started in Monitoring shows Alphabet instead; nothing to do here.
    void restored() override {}
    void left() override;
    void languageChanged() override;

    void setSaveChooser(SaveChooser chooser) { m_chooseSave = std::move(chooser); }
    [[nodiscard]] monitor::MonitorPanel& panel() { return *m_panel; }
    [[nodiscard]] monitor::MonitorDisplay& display() { return *m_display; }
    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] bool inputOpen() const { return m_inputOpen; }
    [[nodiscard]] monitor::FilterWindow& filterWindow() { return *m_filterWindow; }
    [[nodiscard]] monitor::MonitorInfoWindow& infoWindow() { return *m_infoWindow; }
    [[nodiscard]] monitor::KeyInputs& keyInputs() { return *m_inputs; }
    /// The key-line and power boxes, shown in the port panel.
    [[nodiscard]] monitor::KeyerLinesBox& keyerLines() { return *m_lines; }
    /// The kids mode: its menu item, pictures, rabbit and window size.
    [[nodiscard]] KidsWiring& kids() { return *m_kids; }
    /// The Quit button stops a hopping rabbit and goes no further; true when it did.
    bool stopKidsAnimation();
    /// The port panel opened or closed the serial port: the power goes off, and a COM keyer
    /// port without a port falls back to the mouse.
    void serialPortChanged(bool open);

Q_SIGNALS:
    /// The keyer's supply now holds these lines (0 when its power is off).
    void powerHeldChanged(int lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectPanel();
    void connectMenus();
    void chooseMode(monitor::MonitorMode mode);
    void choosePort(monitor::KeyerPort port);
    void updateActive();
    void pushDisplayOptions();
    void pushTiming();
    void showText();
    void clearMonitor();
    void saveMonitor();
    void switchPower(bool on);
    void showPower(bool on);
    void powerLineClicked(bool dtr, bool on);
    void connectKeyerLines();
    void showPortOutcome(const monitor::KeyerPortOutcome& outcome);
    [[nodiscard]] bool comPortOpen() const;
    void openDevices();
    void closeDevices();
    void connectAudio();
    void chooseChannel(monitor::AudioChannel channel);
    void openInput();
    void closeInput();
    void inputFailed();
    void audioBlock(std::span<std::uint8_t> block);
    void setFilterActive(bool active);
    [[nodiscard]] std::chrono::microseconds now() const;

    FeatureContext m_ctx;
    Options m_options;
    shell::WindowParts m_parts;
    monitor::MonitorPanel* m_panel;
    std::unique_ptr<audio::PlaybackSource> m_silent;
    std::unique_ptr<monitor::MonitorDisplay> m_display;
    std::unique_ptr<monitor::CharacterDecoder> m_decoder;
    std::unique_ptr<monitor::GapTimer> m_gapTimer;
    std::unique_ptr<monitor::StraightKeyClassifier> m_straightKey;
    std::unique_ptr<monitor::TimedElementPlayer> m_player;
    std::unique_ptr<monitor::ElectronicKeyer> m_keyer;
    std::unique_ptr<monitor::Sidetone> m_sidetone;
    std::unique_ptr<monitor::KeyInputs> m_inputs;
    monitor::SerialPort* m_serial;
    monitor::KeyerLinesBox* m_lines; ///< owned by the port panel's frame
    std::unique_ptr<monitor::KeyerPower> m_power;
    std::unique_ptr<monitor::Joystick> m_joystick;
    std::unique_ptr<monitor::AdaptiveClassifier> m_classifier;
    std::unique_ptr<monitor::AudioInputDecoder> m_audioDecoder;
    std::unique_ptr<monitor::AudioInput> m_input;
    std::unique_ptr<monitor::FilterWindow> m_filterWindow;
    std::unique_ptr<monitor::MonitorInfoWindow> m_infoWindow;
    std::unique_ptr<KidsWiring> m_kids;
    SaveChooser m_chooseSave;
    bool m_active = false;
    bool m_inputOpen = false;      ///< `InputDeviceOpen`
    bool m_outputReleased = false; ///< the sound card's output is closed for the input
};

} // namespace kalventor::app
