// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/transmitkeyer.h"

#include "base/clock.h"
#include "transmit/transmitlines.h"

#include <utility>

namespace kalventor::transmit {

namespace {

// The entry that holds the first element's length; keyDown() sets m_scheduleIndex relative to
// keyerGapEntry so that expired() reads this entry, or the one after it, next.
constexpr int firstElementEntry = audio::KeyingSchedule::keyDownEntry(1);

// Schedule entries are milliseconds and the keying timer takes microseconds: ms(60) gives 60000
// µs.
std::chrono::microseconds ms(std::int32_t value) {
    return std::chrono::milliseconds(value);
}

} // namespace

TransmitKeyer::TransmitKeyer(const audio::KeyingSchedule& schedule,
                             std::unique_ptr<KeyingTimer> cwTimer,
                             std::unique_ptr<base::Timer> delayTimer, QObject* parent)
    : QObject(parent), m_engineSchedule(schedule), m_cwTimer(std::move(cwTimer)),
      m_delayTimer(std::move(delayTimer)) {
    // Each arm returns a start value that is kept in m_expectedStart; expired() drops any expiry
    // whose value no longer matches.
    m_cwTimer->setHandler([this](std::uint64_t start) { expired(start); });
    // The TX delay fires once for each startTransmission() that raised PTT.
    m_delayTimer->setSingleShot(true);
    m_delayTimer->setCallback([this] { delayExpired(); });
}

TransmitKeyer::~TransmitKeyer() {
    // The handler is emptied before the timer is destroyed, so that nothing new is routed into
    // expired() from here on.
    m_cwTimer->setHandler({});
    // the timer's thread ends here, while the state an expiry in flight may use still lives
    m_cwTimer.reset();
}

// The caller holds m_mutex; this is false when there is no port at all.
bool TransmitKeyer::serialOpenLocked() const {
    return m_lines != nullptr && m_lines->isOpen();
}

bool TransmitKeyer::cwKeyingConfigured() const {
    const std::lock_guard lock(m_mutex);
    // A parallel port alone is enough, whatever the serial side holds; a serial port needs at
    // least one CW line as well.
    return (serialOpenLocked() && m_cw != 0) || m_lpt != nullptr;
}

bool TransmitKeyer::pttKeyed() const {
    const std::lock_guard lock(m_mutex);
    return m_pttKeyed;
}

bool TransmitKeyer::cwKeyed() const {
    const std::lock_guard lock(m_mutex);
    return m_cwKeyed;
}

bool TransmitKeyer::delayRunning() const {
    // Read without the mutex: the delay timer is used only on the window thread.
    return m_delayTimer->isActive();
}

int TransmitKeyer::pttLines() const {
    const std::lock_guard lock(m_mutex);
    return m_ptt;
}

int TransmitKeyer::cwLines() const {
    const std::lock_guard lock(m_mutex);
    return m_cw;
}

void TransmitKeyer::startTransmission(const std::function<void()>& start) {
    if (transmitAllowed()) {
        const std::lock_guard lock(m_mutex);
        // Held power lines are left alone: with m_ptt = 3 (both) and m_held = Rts (2), raised = 1
        // and only DTR goes up.
        const int raised = m_ptt & ~m_held;
        // PTT that is already keyed raises nothing and starts no new delay, so `start` runs at
        // once below.
        if (serialOpenLocked() && raised != 0 && !m_pttKeyed) {
            changeLinesLocked(raised, true);
            m_pttKeyed = true;
            m_pttLed = true;
            m_delayTimer->start(m_txDelay);
        }
    }
    // The LEDs are signalled after the lock is released.
    publish();
    // A delay still running from an earlier start also defers `start`, which replaces any start
    // already pending; `start` also runs when transmitting is not allowed.
    if (m_delayTimer->isActive()) {
        m_pendingStart = start; // the delay's end presses it
    } else if (start) {
        start();
    }
}

void TransmitKeyer::delayExpired() {
    // The pending start is emptied before it runs, so neither a later expiry nor endOfPlayback()
    // can press it a second time.
    if (auto start = std::exchange(m_pendingStart, {})) {
        start();
    }
}

void TransmitKeyer::keyDownAtCharacterStart() {
    {
        const std::lock_guard lock(m_mutex);
        m_straightKeyTransmits = false; // a played character keys by its schedule
    }
    keyDown();
}

void TransmitKeyer::keyDown() {
    // In beacon-only mode, nothing is keyed while the beacon is not playing.
    if (!transmitAllowed()) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        // Clearing m_timerOn makes any expiry of the previous walk that is still queued return
        // early.
        stopTimerLocked();
        // The walk steps through this copy, so a later change to the engine's schedule does not
        // alter the character being keyed.
        m_schedule = m_engineSchedule;
        const std::int32_t first = m_schedule.entries.at(firstElementEntry);
        // A straight key holds the key down with no timer; straightKeyUp() releases it.
        if (m_straightKeyTransmits) {
            keyDownLocked();
        } else if (first != 0) {
            const auto latency = m_latency ? m_latency() : std::chrono::microseconds{0};
            if (latency > std::chrono::microseconds{0}) {
                // the last character may still be keyed while its end is being heard
                if (m_cwKeyed) {
                    keyUpLocked();
                }
                // The first expiry then reads firstElementEntry itself. With a latency of 20 ms
                // and first = 60, the key goes down at 20 ms and stays down for 60 ms.
                m_scheduleIndex = firstElementEntry - audio::KeyingSchedule::keyerGapEntry;
                armLocked(latency, false);
            } else {
                keyDownLocked();
                // The key is already down for the first element, so the next expiry reads the
                // entry after it.
                m_scheduleIndex = firstElementEntry + 1 - audio::KeyingSchedule::keyerGapEntry;
                armLocked(ms(first), false);
            }
        }
    }
    publish();
}

void TransmitKeyer::expired(std::uint64_t start) {
    {
        const std::lock_guard lock(m_mutex);
        // Runs on the keying timer's thread.
        if (!m_timerOn || start != m_expectedStart) {
            return; // stopped or restarted since
        }
        // armLocked() sets this again whenever the walk goes on; an entry of 0 ends the walk with
        // the timer off.
        m_timerOn = false;
        const int entry = audio::KeyingSchedule::keyerGapEntry + m_scheduleIndex;
        const std::int32_t v =
            entry < audio::KeyingSchedule::size ? m_schedule.entries.at(entry) : 0;
        // Entries read as 0 for the end, negative for key up for -v ms, and positive for key down
        // for v ms.
        if (v == 0) {
            keyUpLocked();
        } else if (v < 0) {
            keyUpLocked();
            armLocked(ms(-v), true);
            ++m_scheduleIndex;
        } else {
            keyDownLocked();
            armLocked(ms(v), true);
            ++m_scheduleIndex;
        }
    }
    // Called on the timer's thread, so ledsChanged is emitted from there.
    publish();
}

void TransmitKeyer::straightKeyDown() {
    {
        const std::lock_guard lock(m_mutex);
        m_straightKeyTransmits = true;
    }
    keyDown();
}

void TransmitKeyer::straightKeyUp() {
    {
        const std::lock_guard lock(m_mutex);
        // A played character clears this flag, so releasing the straight key afterwards does not
        // cut the played keying.
        if (!m_straightKeyTransmits) {
            return;
        }
        keyUpLocked();
        m_straightKeyTransmits = false;
    }
    publish();
}

void TransmitKeyer::endOfPlayback() {
    {
        const std::lock_guard lock(m_mutex);
        stopTimerLocked();
        if (serialOpenLocked()) {
            // Both lines are dropped whatever the PTT and CW sets hold, except held power: with
            // m_held = Rts, only DTR is dropped.
            changeLinesLocked(bothLines & ~m_held, false);
        }
        // The keyed flags and LEDs are cleared only when some port is present.
        if (serialOpenLocked() || m_lpt != nullptr) {
            lptKeyLocked(false);
            m_pttKeyed = false;
            m_cwKeyed = false;
            m_pttLed = false;
            m_cwLed = false;
        }
    }
    // With the delay stopped and the pending start cleared, a transmission cannot start after
    // playback has ended.
    m_delayTimer->stop();
    m_pendingStart = {};
    publish();
}

void TransmitKeyer::setSerialPort(TransmitLines* lines) {
    {
        const std::lock_guard lock(m_mutex);
        stopTimerLocked();
        if (serialOpenLocked()) {
            // the port goes, and the keyer's power with it; one by one, so that a line the
            // port refuses (an adapter going away) does not keep the other one up
            for (const int line : {Dtr, Rts}) {
                (void)m_lines->drop(line);
            }
        }
        m_lines = lines;
        // A new port starts with no lines held, until setHeldAsPower() is called again.
        m_held = 0;
        m_pttKeyed = false;
        m_cwKeyed = false;
        m_pttLed = false;
        m_cwLed = false;
    }
    publish();
}

bool TransmitKeyer::setPttLine(int line, bool on) {
    {
        const std::lock_guard lock(m_mutex);
        // A line may be in only one set: with m_cw = Dtr, setPttLine(Dtr, true) returns false and
        // changes nothing.
        if (on && (m_cw & line) != 0) {
            return false;
        }
        // Both sets are dropped before the set changes, so no line is left up in its old role.
        dropPortLinesLocked(m_ptt | m_cw);
        m_pttKeyed = false;
        m_pttLed = false;
        m_ptt = on ? (m_ptt | line) : (m_ptt & ~line);
    }
    publish();
    return true;
}

bool TransmitKeyer::setCwLine(int line, bool on) {
    {
        const std::lock_guard lock(m_mutex);
        if (on && (m_ptt & line) != 0) {
            return false;
        }
        // The walk is stopped so that it cannot raise a line of the new CW set.
        stopTimerLocked();
        dropPortLinesLocked(m_ptt | m_cw);
        m_pttKeyed = false;
        m_cwKeyed = false;
        m_pttLed = false;
        m_cwLed = false;
        m_cw = on ? (m_cw | line) : (m_cw & ~line);
    }
    publish();
    return true;
}

void TransmitKeyer::setHeldAsPower(int lines) {
    const std::lock_guard lock(m_mutex);
    // Only the two line bits are kept: 7 becomes 3. Nothing is raised or dropped here, and nothing
    // is published.
    m_held = lines & bothLines;
}

void TransmitKeyer::setParallelPort(ControlRegister* port) {
    {
        const std::lock_guard lock(m_mutex);
        stopTimerLocked();
        m_lpt = port;
        // The new port's pin is put at key-up.
        pinLogicStepLocked();
    }
    publish();
}

void TransmitKeyer::setPin(LptPin pin, bool negativeLogic) {
    {
        const std::lock_guard lock(m_mutex);
        m_pin = pin;
        m_negativeLogic = negativeLogic;
        pinLogicStepLocked();
    }
    publish();
}

void TransmitKeyer::pinLogicStepLocked() {
    if (m_lpt == nullptr) {
        return;
    }
    // The register is read so that the key writes keep its other bits, taken from m_captured.
    const auto value = m_lpt->read();
    m_captured = controlValue(value.value_or(m_captured), m_pin, m_negativeLogic, false);
    // When the read fails, the previous m_captured is used, no write is tried, and the failure is
    // flagged for publish().
    if (!value || !m_lpt->write(m_captured)) {
        m_lptFailed = true;
    }
}

void TransmitKeyer::stopTimerLocked() {
    m_timerOn = false;
    m_cwTimer->stop();
}

void TransmitKeyer::armLocked(std::chrono::microseconds delay, bool chained) {
    // The returned start value is what expired() compares against.
    m_expectedStart = chained ? m_cwTimer->chain(delay) : m_cwTimer->start(delay);
    m_timerOn = true;
}

void TransmitKeyer::keyDownLocked() {
    // Serial CW needs an open port and at least one CW line; the parallel pin is keyed whenever a
    // parallel port is set.
    if (serialOpenLocked() && m_cw != 0) {
        raiseCwLinesLocked();
    }
    lptKeyLocked(true);
}

void TransmitKeyer::keyUpLocked() {
    dropCwLinesLocked();
    lptKeyLocked(false);
}

void TransmitKeyer::raiseCwLinesLocked() {
    if (const int lines = m_cw & ~m_held; lines != 0) {
        changeLinesLocked(lines, true);
    }
    // Set even when every CW line is held and nothing was raised.
    m_cwKeyed = true;
    m_cwLed = true;
}

void TransmitKeyer::dropCwLinesLocked() {
    if (serialOpenLocked()) {
        if (const int lines = m_cw & ~m_held; lines != 0) {
            changeLinesLocked(lines, false);
        }
    }
    m_cwKeyed = false;
    m_cwLed = false;
}

// m_lines must not be null; every caller checks serialOpenLocked() before calling.
void TransmitKeyer::changeLinesLocked(int lines, bool up) {
    // a port that refuses a line (an adapter pulled out) is let go by the window's thread
    if (!(up ? m_lines->raise(lines) : m_lines->drop(lines))) {
        m_serialFailed = true;
    }
}

void TransmitKeyer::lptKeyLocked(bool down) {
    if (m_lpt == nullptr) {
        return;
    }
    // Writes m_captured with only the pin changed, in the chosen logic.
    if (!m_lpt->write(controlValue(m_captured, m_pin, m_negativeLogic, down))) {
        m_lptFailed = true;
    }
    m_cwLed = down;
}

void TransmitKeyer::dropPortLinesLocked(int set) {
    if (serialOpenLocked()) {
        if (const int lines = set & ~m_held; lines != 0) {
            changeLinesLocked(lines, false);
        }
    }
}

void TransmitKeyer::publish() {
    bool ptt = false;
    bool cw = false;
    bool failed = false;
    bool serialFailed = false;
    bool changed = false;
    {
        const std::lock_guard lock(m_mutex);
        ptt = m_pttLed;
        cw = m_cwLed;
        // Each failure flag is cleared as it is read, so one refusal gives one signal.
        failed = std::exchange(m_lptFailed, false);
        serialFailed = std::exchange(m_serialFailed, false);
        // ledsChanged fires only when a value differs from what was last published.
        changed = ptt != m_publishedPtt || cw != m_publishedCw;
        m_publishedPtt = ptt;
        m_publishedCw = cw;
    }
    if (failed) {
        Q_EMIT parallelPortFailed();
    }
    if (serialFailed) {
        Q_EMIT serialPortFailed();
    }
    if (changed) {
        Q_EMIT ledsChanged(ptt, cw);
    }
}

} // namespace kalventor::transmit
