// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/localizedtexts.h"
#include "monitor/audioinputdecoder.h"
#include "monitor/bandpassfilter.h"
#include "monitor/keyerportchoice.h"
#include "monitor/keyerpower.h"
#include "monitor/keyinputs.h"
#include "monitor/straightkeyclassifier.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base
namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::monitor {

class AdaptiveClassifier;
class AudioInput;
class CharacterDecoder;
class ElectronicKeyer;
class GapTimer;
class Joystick;
class MonitorDisplay;
class SerialPort;
class Sidetone;
class StraightKeyClassifier;
class TimedElementPlayer;

/// What the sound-card input needs of the program's sound card: the input chosen in the
/// sound-card panel, and the output, which is closed while the input records.
struct SoundCardLink {
    std::function<int()> inputDevice;
    std::function<void()> releaseOutput;
    std::function<void()> restoreOutput;
    /// The output could not be opened at start: the input is then never opened.
    std::function<bool()> outputFailedAtStart;
};

/// The monitoring chain: the key sources feeding the straight-key classifier and the keyer,
/// the sound-card input feeding its decoder, the keyer port and the keyer's power, all
/// decoded into one monitor text. It knows nothing of the window; the panel follows its
/// signals.
class MonitoringSession : public QObject {
    Q_OBJECT
public:
    /// The hardware the keys come from; each may be missing (tests, machines without one).
    struct Devices {
        /// The time key events are stamped with; the clock's when not given.
        std::function<std::chrono::microseconds()> keyTime;
        /// The gap timer; the clock's own timer when not given.
        std::function<std::unique_ptr<base::Timer>()> gapTimer;
        std::function<std::unique_ptr<Joystick>()> joystick;
        /// Opens (true) or closes (false) the sound stream of the straight key's sidetone.
        std::function<void(Sidetone&, bool open)> sidetoneStream;
        /// The sound-card input of the LEFT and RIGHT modes; without it they record nothing.
        std::function<std::unique_ptr<AudioInput>()> audioInput;
        /// The port the key lines are read from, opened and closed elsewhere.
        SerialPort* serial = nullptr;
    };
    /// What the session needs of the program.
    struct Context {
        base::Clock& clock;
        const morse::MorseTable& table;
        /// The texts of the current language, for the monitor text and the warnings.
        std::function<const base::LocalizedTexts&()> texts;
        /// Gives the sidetone the playback's tone and pitch before its stream opens.
        std::function<void(Sidetone&)> tuneSidetone;
    };
    /// The keying speed the timings follow.
    struct Timing {
        StraightKeyOptions straightKey;
        int calibration = 1; ///< the speed calibration step, 0 to 5
    };

    MonitoringSession(const Context& context, Devices devices, SoundCardLink soundCard,
                      QObject* parent = nullptr);
    ~MonitoringSession() override;
    MonitoringSession(const MonitoringSession&) = delete;
    MonitoringSession& operator=(const MonitoringSession&) = delete;

    /// The mode is shown: decoding starts afresh and the devices open; a supply wanted on
    /// (`powerWanted`) is raised again.
    void enter(const Timing& timing, const FilterSettings& filter, bool powerWanted);
    /// The mode is hidden: keys, sidetone, input and devices stop.
    void leave();

    /// A keyed mode was chosen while the panel shows `shownPort`.
    void chooseKeyMode(KeyMode mode, KeyerPort shownPort);
    /// A sound-card channel was chosen: its input records while the mode is shown.
    void chooseChannel(AudioChannel channel, int threshold);
    void choosePort(KeyerPort port);
    /// Whether a keyed mode is chosen, as restored from the settings.
    void setKeyed(bool keyed) { m_keyed = keyed; }
    /// The serial port was opened or closed: the power goes off, and a COM keyer port
    /// (`shownPort`) without a port falls back to the mouse.
    void serialPortChanged(KeyerPort shownPort);

    void setTiming(const Timing& timing);
    void setAudioThreshold(int threshold);
    void setAudioFilter(const FilterSettings& filter);

    /// Switches the keyer's supply; without a serial port it cannot go on and warns.
    void setPower(bool on);
    /// Brings back a supply left on; true when its lines are up.
    bool resumePower();
    void setPowerLines(const KeyerPowerLines& lines);
    /// One of the supply's lines was ticked or unticked.
    void setPowerLine(bool dtr, bool on);
    /// The supply's lines; none without a serial port.
    [[nodiscard]] std::optional<KeyerPowerLines> powerLines() const;

    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] bool inputOpen() const { return m_inputOpen; }
    /// The time a key event happening now is stamped with.
    [[nodiscard]] std::chrono::microseconds now() const;
    [[nodiscard]] MonitorDisplay& display() { return *m_display; }
    [[nodiscard]] CharacterDecoder& decoder() { return *m_decoder; }
    [[nodiscard]] KeyInputs& inputs() { return *m_inputs; }
    [[nodiscard]] StraightKeyClassifier& straightKey() { return *m_straightKey; }

Q_SIGNALS:
    /// The monitor text or its debug line changed.
    void textChanged();
    void beepRequested();
    void warning(const QString& text);
    /// The keyer port or a keyed mode was chosen, or the port fell back.
    void portChosen(const monitor::KeyerPortOutcome& outcome);
    /// The power is now shown on or off.
    void powerShown(bool on);
    /// The keyer's supply now holds these lines (0 when its power is off).
    void powerHeldChanged(int lines);
    void powerLinesChanged(const monitor::KeyerPowerLines& lines);
    /// The sound-card input recorded: its levels, or none once it closed.
    void levelsChanged(const monitor::InputLevels& levels);
    /// The sound-card input opened, or failed and closed.
    void inputOpened();
    void inputFailed();

private:
    void buildKeying();
    void connectDevices();
    void updateActive();
    void showPower(bool on);
    [[nodiscard]] bool comPortOpen() const;
    [[nodiscard]] KeySourcesPresent present() const;
    void openDevices(bool powerWanted);
    void closeDevices();
    void openInput();
    void closeInput();
    void failInput();
    void audioBlock(std::span<std::uint8_t> block);

    Context m_ctx;
    Devices m_devices;
    SoundCardLink m_soundCard;
    std::unique_ptr<MonitorDisplay> m_display;
    std::unique_ptr<CharacterDecoder> m_decoder;
    std::unique_ptr<GapTimer> m_gapTimer;
    std::unique_ptr<StraightKeyClassifier> m_straightKey;
    std::unique_ptr<TimedElementPlayer> m_player;
    std::unique_ptr<ElectronicKeyer> m_keyer;
    std::unique_ptr<Sidetone> m_sidetone;
    std::unique_ptr<KeyInputs> m_inputs;
    std::unique_ptr<KeyerPower> m_power;
    std::unique_ptr<Joystick> m_joystick;
    std::unique_ptr<AdaptiveClassifier> m_classifier;
    std::unique_ptr<AudioInputDecoder> m_audioDecoder;
    std::unique_ptr<AudioInput> m_input;
    bool m_active = false;
    bool m_keyed = false;          ///< a keyed mode, not a sound-card channel, is chosen
    bool m_inputOpen = false;      ///< `InputDeviceOpen`
    bool m_inputFailed = false;    ///< the input's failure is shown until it opens again
    bool m_outputReleased = false; ///< the sound card's output is closed for the input
};

} // namespace kalventor::monitor
