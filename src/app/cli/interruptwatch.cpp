// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/interruptwatch.h"

#include "app/quitsignals.h"

#include <csignal>
#include <cstdlib>

namespace kalventor::app::cli {

// The watch owns the QuitSignals object and forwards its received signal to received() on the
// event loop.
InterruptWatch::InterruptWatch() : m_signals(std::make_unique<QuitSignals>()) {
    QObject::connect(m_signals.get(), &QuitSignals::received,
                     [this](int signal) { received(signal); });
}

InterruptWatch::~InterruptWatch() {
    // readPending() hands over a signal the event loop has not delivered yet, so it is counted
    // before deciding whether to re-raise.
    m_signals->readPending();
    // A signal the command was told of is its own to act on; one nobody saw is raised again after
    // reset() restores the previous handlers, ending the process as it would have without the
    // watch.
    const int late = m_reported ? 0 : m_caught;
    m_signals.reset(); // the previous handlers are back
    if (late != 0) {
        std::raise(late);
    }
}

void InterruptWatch::received(int signal) {
    // Only the first signal is kept; later ones are ignored.
    if (m_caught != 0) {
        return;
    }
    m_caught = signal;
    if (m_onSignal) {
        m_reported = true;
        m_onSignal(signal);
    }
}

int InterruptWatch::caught() {
    m_signals->readPending();
    // The caller now knows of the signal, so the destructor will not raise it again.
    m_reported = m_caught != 0;
    return m_caught;
}

void InterruptWatch::raiseAgain(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Reached only if the default action did not end the process; 128 + signal is the status a
    // shell reports for a signal death.
    std::_Exit(128 + signal);
}

} // namespace kalventor::app::cli
