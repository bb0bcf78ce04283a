// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/interruptwatch.h"

#include <cstdlib>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace kalventor::app::cli {

namespace {

sigset_t watchedSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

InterruptWatch::InterruptWatch() {
    const sigset_t set = watchedSignals();
    if (pthread_sigmask(SIG_BLOCK, &set, &m_previousMask) != 0) {
        return;
    }
    m_fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) {
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readSignal(); });
}

InterruptWatch::~InterruptWatch() {
    if (m_fd < 0) {
        return;
    }
    m_notifier.reset();
    ::close(m_fd);
    // A signal that came after the last look is still pending: it acts once unblocked.
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}

void InterruptWatch::readSignal() {
    signalfd_siginfo info{};
    while (::read(m_fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (m_caught == 0) {
            m_caught = static_cast<int>(info.ssi_signo);
            if (m_onSignal) {
                m_onSignal(m_caught);
            }
        }
    }
}

int InterruptWatch::caught() {
    if (m_fd >= 0) {
        readSignal();
    }
    return m_caught;
}

void InterruptWatch::raiseAgain(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace kalventor::app::cli
