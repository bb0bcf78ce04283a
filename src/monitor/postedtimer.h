// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"
#include "monitor/mmtimer.h"

#include <QObject>
#include <atomic>
#include <memory>

namespace kalventor::monitor {

/// A window-thread timer on an MMTimer: the expiry is measured on the timer's thread and its
/// work posted to the thread that owns this object, where it runs in order with the key
/// events posted there. A stop or restart before the posted work runs cancels it.
class PostedTimer final : public QObject, public base::Timer {
public:
    explicit PostedTimer(QObject* parent = nullptr);
    ~PostedTimer() override;

    void start(std::chrono::milliseconds interval) override;
    void stop() override;
    [[nodiscard]] bool isActive() const override { return m_active; }
    [[nodiscard]] std::chrono::milliseconds interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override;
    void setCallback(std::function<void()> callback) override { m_callback = std::move(callback); }

    [[nodiscard]] const MMTimer& mmTimer() const { return *m_timer; }
    /// See MMTimer::setIdleHandler: a one-shot expiry's work is posted before its idle
    /// report.
    void setIdleHandler(std::function<void(std::uint64_t starts)> handler) {
        m_timer->setIdleHandler(std::move(handler));
    }

private:
    void expired(std::uint64_t start);

    std::unique_ptr<MMTimer> m_timer;
    std::function<void()> m_callback;
    std::chrono::milliseconds m_interval{10};
    std::atomic<std::uint64_t> m_expected{0};
    bool m_singleShot = false;
    bool m_active = false;
};

} // namespace kalventor::monitor
