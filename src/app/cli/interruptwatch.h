// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <functional>
#include <memory>

namespace kalventor::app {
class QuitSignals;
}

namespace kalventor::app::cli {

/// While it lives, SIGINT, SIGTERM and SIGHUP do not end the process but arrive through the
/// Qt event loop (the program's QuitSignals), so that a command can clean up and then end by
/// the same signal with raiseAgain(). A signal that comes after the last look ends the
/// process when the watch goes, as it would have without it.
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
    void received(int signal);

    std::function<void(int)> m_onSignal;
    std::unique_ptr<QuitSignals> m_signals;
    int m_caught = 0;
    bool m_reported = false; ///< the caught signal was handed to the command
};

} // namespace kalventor::app::cli
