// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/keyingschedule.h"
#include "audio/playbacksource.h"
#include "transmit/controlregister.h"
#include "transmit/keyingtimer.h"
#include "transmit/pimutex.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace kalventor::base {
class Timer;
}

namespace kalventor::transmit {

class TransmitLines;

/// Keys a transmitter in step with the sound: push-to-talk (PTT) on its serial lines before a
/// transmission, the TX delay before the first character, and the CW key on serial lines or
/// a parallel-port pin stepped through each character's keying schedule by the keying timer.
/// Runs on the window thread except the timer's steps, which write the lines on the timer's
/// thread; the LED changes are signalled from there and reach the window queued.
class TransmitKeyer : public QObject, public audio::TransmitKeying {
    Q_OBJECT
public:
    /// `delayTimer` is a window-thread timer for the TX delay; `schedule` is the engine's.
    TransmitKeyer(const audio::KeyingSchedule& schedule, std::unique_ptr<KeyingTimer> cwTimer,
                  std::unique_ptr<base::Timer> delayTimer, QObject* parent = nullptr);
    ~TransmitKeyer() override;

    // What the engine calls.
    [[nodiscard]] bool cwKeyingConfigured() const override;
    /// The character's sound is being written: the key goes down once the output has
    /// played what is ahead of it (the latency it reports), then follows the schedule.
    void keyDownAtCharacterStart() override;
    /// The walk keeps to its own copy of the schedule, so the end of a buffer does not cut
    /// the last element of a character still being keyed; the next key-down does.
    void stopKeyingTimer() override {}
    void endOfPlayback() override;

    /// Start of a transmission: raises PTT and presses `start` after the TX delay, or at
    /// once when PTT was up already or there is none.
    void startTransmission(const std::function<void()>& start) override;
    /// The straight key of the monitoring mode keys the transmitter while it is down.
    void straightKeyDown();
    void straightKeyUp();

    // The port settings.
    /// The serial port has been opened (`lines`) or is about to close (null): every line
    /// but the power is dropped and both LEDs go off.
    void setSerialPort(TransmitLines* lines);
    /// A PTT box clicked; false (nothing changes) when the line keys CW.
    bool setPttLine(int line, bool on);
    /// A CW box clicked; false (nothing changes) when the line is a PTT line.
    bool setCwLine(int line, bool on);
    [[nodiscard]] int pttLines() const;
    [[nodiscard]] int cwLines() const;
    void setTxDelay(std::chrono::milliseconds delay) { m_txDelay = delay; }
    [[nodiscard]] std::chrono::milliseconds txDelay() const { return m_txDelay; }
    /// The keyer's supply holds these lines (empty when its power is off): the keyer never
    /// raises or drops them.
    void setHeldAsPower(int lines);
    /// The parallel port in use (null for none). Runs the pin's logic step.
    void setParallelPort(ControlRegister* port);
    /// The chosen pin and its logic; runs the logic step, which puts it at key-up.
    void setPin(LptPin pin, bool negativeLogic);
    /// "TX command only when sending the beacon", and whether the beacon is playing.
    void setBeaconOnly(bool on) { m_beaconOnly = on; }
    void setBeaconPlaying(bool playing) { m_beaconPlaying = playing; }
    /// How long the sound written now takes to be heard.
    void setOutputLatency(std::function<std::chrono::microseconds()> latency) {
        m_latency = std::move(latency);
    }

    [[nodiscard]] bool pttKeyed() const;
    [[nodiscard]] bool cwKeyed() const;
    [[nodiscard]] bool delayRunning() const;

Q_SIGNALS:
    /// The PTT or CW LED changed (on the keying timer's thread for CW steps).
    void ledsChanged(bool ptt, bool cw);
    /// The parallel port refused a read or write: the window beeps, keying goes on.
    void parallelPortFailed();
    /// The serial port refused to raise or drop a line: it is gone (on the keying timer's
    /// thread for CW steps).
    void serialPortFailed();

private:
    [[nodiscard]] bool transmitAllowed() const { return !m_beaconOnly || m_beaconPlaying; }
    [[nodiscard]] bool serialOpenLocked() const;
    /// Keys down: held while the straight key is, or the first element of the schedule.
    void keyDown();
    void expired(std::uint64_t start);
    void stopTimerLocked();
    void armLocked(std::chrono::microseconds delay, bool chained);
    void keyDownLocked();
    void keyUpLocked();
    void raiseCwLinesLocked();
    void dropCwLinesLocked();
    /// Raises (`up`) or drops the serial lines of `lines`, noting a refusal.
    void changeLinesLocked(int lines, bool up);
    void lptKeyLocked(bool down);
    void pinLogicStepLocked();
    void dropPortLinesLocked(int set);
    void delayExpired();
    /// Signals what changed under the lock; called once it is released.
    void publish();

    const audio::KeyingSchedule& m_engineSchedule;
    std::unique_ptr<KeyingTimer> m_cwTimer;
    std::unique_ptr<base::Timer> m_delayTimer;
    std::function<void()> m_pendingStart;
    std::function<std::chrono::microseconds()> m_latency;
    std::chrono::milliseconds m_txDelay{100};
    bool m_beaconOnly = false;
    bool m_beaconPlaying = false;

    // Shared with the keying timer's thread.
    mutable PiMutex m_mutex;
    audio::KeyingSchedule m_schedule;
    int m_scheduleIndex = 0;
    std::uint64_t m_expectedStart = 0;
    bool m_timerOn = false;
    TransmitLines* m_lines = nullptr;
    int m_ptt = 0;
    int m_cw = 0;
    int m_held = 0;
    ControlRegister* m_lpt = nullptr;
    LptPin m_pin = LptPin::Pin1;
    bool m_negativeLogic = true;
    std::uint8_t m_captured = 0;
    bool m_straightKeyTransmits = false;
    bool m_pttKeyed = false;
    bool m_cwKeyed = false;
    bool m_pttLed = false;
    bool m_cwLed = false;
    bool m_lptFailed = false;
    bool m_serialFailed = false;
    bool m_publishedPtt = false;
    bool m_publishedCw = false;
};

} // namespace kalventor::transmit
