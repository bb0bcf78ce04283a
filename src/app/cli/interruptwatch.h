// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QSocketNotifier>
#include <csignal>
#include <functional>
#include <memory>

namespace kalventor::app::cli {

/// While it lives, SIGINT, SIGTERM and SIGHUP do not end the process but arrive through the
/// Qt event loop (a signalfd), so that a command can clean up and then end by the same
/// signal with raiseAgain(). Without a signalfd the signals keep their usual effect.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    /// Called with the first signal caught.
    void setHandler(std::function<void(int)> handler) { m_onSignal = std::move(handler); }
    /// The signal caught so far, 0 if none; also collects one the event loop has not seen.
    int caught();

    /// Ends the process by `signal` as if it had never been caught.
    [[noreturn]] static void raiseAgain(int signal);

private:
    void readSignal();

    std::function<void(int)> m_onSignal;
    sigset_t m_previousMask{};
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_caught = 0;
};

} // namespace kalventor::app::cli
