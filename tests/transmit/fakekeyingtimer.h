// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "fakes/fakeclock.h"
#include "transmit/controlregister.h"
#include "transmit/keyingtimer.h"
#include "transmit/transmitlines.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kalventor::test {

/// The keying timer on a test's virtual clock: it fires when the rig moves time past it,
/// on the test's thread.
class FakeKeyingTimer final : public transmit::KeyingTimer {
public:
    explicit FakeKeyingTimer(const base::VirtualClock& clock) : m_clock(clock) {}

    std::uint64_t start(std::chrono::microseconds delay) override {
        return arm(m_clock.preciseNow() + delay);
    }
    std::uint64_t chain(std::chrono::microseconds delay) override { return arm(m_last + delay); }
    void stop() override { m_due.reset(); }
    void setHandler(Handler handler) override { m_handler = std::move(handler); }
    [[nodiscard]] std::optional<std::chrono::microseconds> due() const { return m_due; }

    /// Runs the expiry when it is due at the clock's present time.
    void fireIfDue() {
        if (m_due && *m_due <= m_clock.preciseNow() && m_handler) {
            m_due.reset();
            m_handler(m_starts);
        }
    }

private:
    std::uint64_t arm(std::chrono::microseconds deadline) {
        m_due = deadline;
        m_last = deadline;
        return ++m_starts;
    }

    const base::VirtualClock& m_clock;
    Handler m_handler;
    std::optional<std::chrono::microseconds> m_due;
    std::chrono::microseconds m_last{0};
    std::uint64_t m_starts = 0;
};

/// Serial lines that record every change with its time.
class FakeTransmitLines final : public transmit::TransmitLines {
public:
    struct Edge {
        std::chrono::microseconds at;
        int lines;
        bool operator==(const Edge&) const = default;
    };

    explicit FakeTransmitLines(const base::VirtualClock& clock) : m_clock(clock) {}
    [[nodiscard]] bool isOpen() const override { return open; }
    bool raise(int set) override { return change(state | set); }
    bool drop(int set) override { return change(state & ~set); }

    bool open = true;
    int state = 0;
    std::vector<Edge> edges;

private:
    bool change(int lines) {
        if (lines != state) {
            state = lines;
            edges.push_back({m_clock.preciseNow(), lines});
        }
        return true;
    }
    const base::VirtualClock& m_clock;
};

/// A parallel port's control register that keeps every value written.
class FakeControlRegister final : public transmit::ControlRegister {
public:
    std::optional<std::uint8_t> read() override {
        return failing ? std::nullopt : std::optional(value);
    }
    bool write(std::uint8_t v) override {
        if (failing) {
            return false;
        }
        value = v;
        writes.push_back(v);
        return true;
    }
    std::uint8_t value = 0xC4; // other bits set: they must be kept
    std::vector<std::uint8_t> writes;
    bool failing = false;
};

} // namespace kalventor::test
