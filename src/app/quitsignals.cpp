// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/quitsignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kalventor::app {

namespace {

// A signal handler gets no context: the pipe's write end is the one thing it may reach.
std::atomic<int> pipeWriteEnd{-1}; // NOLINT: shared with the signal handler

void writeSignalNumber(int number) {
    const int savedErrno = errno;
    const auto byte = static_cast<char>(number);
    // a full pipe already holds a quit request; nothing is lost by dropping this one
    [[maybe_unused]] const ssize_t written = ::write(pipeWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(pipeWriteEnd.load() < 0);
    if (::pipe2(m_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("no pipe for the quit signals: %s", strerror(errno));
        return;
    }
    pipeWriteEnd.store(m_pipe[1]);
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::readPending);

    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handled.size(); ++i) {
        ::sigaction(handled.at(i), &action, &m_previous.at(i));
    }
}

QuitSignals::~QuitSignals() {
    if (m_pipe[0] < 0) {
        return;
    }
    for (std::size_t i = 0; i < handled.size(); ++i) {
        ::sigaction(handled.at(i), &m_previous.at(i), nullptr);
    }
    pipeWriteEnd.store(-1);
    m_notifier.reset(); // before its pipe closes
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void QuitSignals::readPending() {
    std::array<char, 16> numbers{};
    ssize_t got = 0;
    while ((got = ::read(m_pipe[0], numbers.data(), numbers.size())) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            Q_EMIT received(static_cast<unsigned char>(numbers.at(static_cast<std::size_t>(i))));
        }
    }
}

} // namespace kalventor::app
