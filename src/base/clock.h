// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <memory>

namespace kalventor::base {

/// A window-thread timer: one-shot or periodic, its callback runs on the thread that owns it.
class Timer {
public:
    virtual ~Timer() = default;
    /// (Re)starts the timer; a running timer restarts from now.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
    [[nodiscard]] virtual std::chrono::milliseconds interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    /// Called on every expiry, on the owner's thread.
    virtual void setCallback(std::function<void()> callback) = 0;
};

/// Source of time and timers. The program runs on the real clock; tests advance a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::chrono::milliseconds now() const = 0;
    /// The local date and time, for what is named or stamped after the calendar.
    [[nodiscard]] virtual QDateTime wallTime() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Timer> createTimer() = 0;
};

} // namespace kalventor::base
