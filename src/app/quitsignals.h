// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace kalventor::app {

/// Turns the signals that ask a program to end (SIGTERM, SIGHUP when the desktop session
/// ends, SIGINT from a terminal) into `received` on the UI thread, so that the program goes
/// down its own quit path, settings saved, instead of dying where it stands. The handler
/// only writes the signal's number to a pipe that the event loop watches.
///
/// One object at a time; it puts the previous handlers back when it goes.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> handled{SIGTERM, SIGHUP, SIGINT};

    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Delivers now the signals that arrived since the event loop last looked.
    void readPending();

Q_SIGNALS:
    /// One of the handled signals arrived; the number of that signal.
    void received(int signalNumber);

private:
    std::array<int, 2> m_pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::array<struct sigaction, handled.size()> m_previous{};
};

} // namespace kalventor::app
