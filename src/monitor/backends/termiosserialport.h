// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/serialport.h"

#include <QObject>
#include <atomic>
#include <thread>

namespace kalventor::monitor {

/// A serial port through termios and the modem-control ioctls. A watcher thread waits in
/// TIOCMIWAIT for DSR, CTS and DCD changes, stamps each on the monotonic clock as it wakes
/// and posts it to the thread that owns this object. Opening drops DTR and RTS at once
/// (Linux raises them on open) and clears HUPCL, so closing does not touch them either.
/// The active system console is never opened.
class TermiosSerialPort final : public QObject, public SerialPort {
public:
    explicit TermiosSerialPort(QObject* parent = nullptr);
    ~TermiosSerialPort() override;

    QString open(const QString& device) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return m_fd >= 0; }
    bool setOutputLines(bool dtr, bool rts) override;
    bool changeOutputLines(bool dtr, bool rts, bool up) override;
    [[nodiscard]] int lineError() const override { return m_lineError; }
    [[nodiscard]] bool lineOn(ComLine line) const override;
    void setLineHandler(LineHandler handler) override { m_handler = std::move(handler); }

private:
    void watch(int fd, int initialBits);
    void stopWatcher();
    void deliver(const LineChange& change);

    int m_fd = -1;
    LineHandler m_handler;
    std::thread m_watcher;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_watching{false};
    std::atomic<int> m_bits{0};
    std::atomic<int> m_lineError{0};  ///< written on the keying timer's thread too
    std::atomic<unsigned> m_opens{0}; ///< posts from before a close are not delivered after it
};

} // namespace kalventor::monitor
