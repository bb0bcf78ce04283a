// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/backends/termiosserialport.h"

#include "monitor/serialportnames.h"

#include <QFileInfo>
#include <QMetaObject>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace kalventor::monitor {

namespace {

// The watcher is woken from TIOCMIWAIT by this signal, whose handler does nothing: the
// interrupted ioctl returns EINTR and the watcher sees it is asked to stop.
int wakeSignal() {
    return SIGRTMIN + 3;
}

void installWakeHandler() {
    // The handler is installed once for the process, however many ports are constructed.
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: the wait must end
        sigaction(wakeSignal(), &action, nullptr);
    });
}

struct LineBit {
    ComLine line;
    int bit;
};
// Maps each watched line to its modem bit; the array order is the order changes are delivered when
// several flip at once.
constexpr std::array lineBits = {LineBit{ComLine::Dsr, TIOCM_DSR}, LineBit{ComLine::Cts, TIOCM_CTS},
                                 LineBit{ComLine::Dcd, TIOCM_CD}};
constexpr int watchedBits = TIOCM_DSR | TIOCM_CTS | TIOCM_CD;

QString reason(const QString& device) {
    return device + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

TermiosSerialPort::TermiosSerialPort(QObject* parent) : QObject(parent) {
    installWakeHandler();
}

TermiosSerialPort::~TermiosSerialPort() {
    close();
}

QString TermiosSerialPort::open(const QString& device) {
    close();
    // Resolving links and checking both names catches a symlink that points at the console as well
    // as the console itself.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (isSystemConsole(name) || isSystemConsole(QFileInfo(device).fileName())) {
        return device + QStringLiteral(" is the system console");
    }
    const QByteArray path = QFile::encodeName(device);
    // O_NOCTTY keeps the port from becoming the controlling terminal; O_NONBLOCK keeps open from
    // waiting on the modem lines.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return reason(device);
    }
    // Linux raised DTR and RTS on open: drop them before anything else.
    const int outputs = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &outputs);
    termios settings{};
    if (tcgetattr(fd, &settings) == 0) {
        // Clearing HUPCL keeps the lines from being dropped on close; CLOCAL makes the port ignore
        // carrier.
        settings.c_cflag &= ~static_cast<tcflag_t>(HUPCL);
        settings.c_cflag |= CLOCAL;
        tcsetattr(fd, TCSANOW, &settings);
    }
    int bits = 0;
    if (ioctl(fd, TIOCMGET, &bits) != 0) {
        QString error = reason(device);
        ::close(fd);
        return error;
    }
    m_fd = fd;
    m_bits = bits;
    m_lineError = 0;
    m_stop = false;
    // Set before the thread starts so stopWatcher waits even if the watcher has not run yet.
    m_watching = true;
    m_watcher = std::thread([this, fd, bits] { watch(fd, bits); });
    return {};
}

void TermiosSerialPort::close() {
    if (m_fd < 0) {
        return;
    }
    stopWatcher();
    ::close(m_fd);
    m_fd = -1;
    // Bumping the counter makes any change still queued from this opening be dropped on arrival.
    ++m_opens;
}

void TermiosSerialPort::stopWatcher() {
    m_stop = true;
    // A signal sent before the watcher enters its wait is lost: send until it has gone.
    while (m_watching) {
        pthread_kill(m_watcher.native_handle(), wakeSignal());
        // Polls for up to 20 × 250 µs = 5 ms before sending the signal again.
        for (int k = 0; k < 20 && m_watching; ++k) {
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
    }
    m_watcher.join();
}

bool TermiosSerialPort::setOutputLines(bool dtr, bool rts) {
    if (m_fd < 0) {
        return false;
    }
    // With dtr true and rts false, DTR is raised and RTS lowered; both calls are made and a
    // failure of either gives false.
    const int up = (dtr ? TIOCM_DTR : 0) | (rts ? TIOCM_RTS : 0);
    const int down = (dtr ? 0 : TIOCM_DTR) | (rts ? 0 : TIOCM_RTS);
    bool ok = true;
    if (up != 0) {
        ok = ioctl(m_fd, TIOCMBIS, &up) == 0;
    }
    if (down != 0) {
        ok = ioctl(m_fd, TIOCMBIC, &down) == 0 && ok;
    }
    return ok;
}

bool TermiosSerialPort::changeOutputLines(bool dtr, bool rts, bool up) {
    const int bits = (dtr ? TIOCM_DTR : 0) | (rts ? TIOCM_RTS : 0);
    if (m_fd < 0) {
        m_lineError = EBADF;
        return false;
    }
    // No line named is success without a call; a failure leaves errno in m_lineError, and a closed
    // port gives EBADF.
    if (bits == 0 || ioctl(m_fd, up ? TIOCMBIS : TIOCMBIC, &bits) == 0) {
        return true;
    }
    m_lineError = errno;
    return false;
}

// Answers from the bits last read, at open or by the watcher; a line not in the table is off.
bool TermiosSerialPort::lineOn(ComLine line) const {
    for (const auto& [l, bit] : lineBits) {
        if (l == line) {
            return (m_bits & bit) != 0;
        }
    }
    return false;
}

void TermiosSerialPort::watch(int fd, int initialBits) {
    int previous = initialBits;
    while (!m_stop) {
        if (ioctl(fd, TIOCMIWAIT, watchedBits) != 0) {
            if (errno == EINTR) {
                continue;
            }
            break; // the port went away or cannot be watched
        }
        // Taken right after the wait returns, before the lines are read, so the change is timed as
        // closely as possible.
        const KeyTime at = keyTimeNow();
        int bits = 0;
        if (ioctl(fd, TIOCMGET, &bits) != 0) {
            break;
        }
        for (const auto& [line, bit] : lineBits) {
            if (((bits ^ previous) & bit) != 0) {
                const LineChange change{line, (bits & bit) != 0, at};
                QMetaObject::invokeMethod(
                    this,
                    [this, change, opens = m_opens.load()] {
                        // Runs on the window thread; a change from an opening that has since been
                        // closed is discarded.
                        if (opens == m_opens) {
                            deliver(change);
                        }
                    },
                    Qt::QueuedConnection);
            }
        }
        m_bits = bits;
        previous = bits;
    }
    // Cleared on every exit, including a failed ioctl, so stopWatcher's loop ends.
    m_watching = false;
}

void TermiosSerialPort::deliver(const LineChange& change) {
    if (m_handler) {
        m_handler(change);
    }
}

} // namespace kalventor::monitor
