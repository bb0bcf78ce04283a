// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/backends/parallelports.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>
#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
// Raw port I/O is built only where sys/io.h exists. On any other target openIoPort reports ENOSYS.
#define KALVENTOR_HAS_PORT_IO 1
#endif

namespace kalventor::transmit {

namespace {

// Reads errno, so it must be called before anything else can change it. For example, a refused
// open gives "/dev/parport0: Permission denied".
QString systemReason(const QString& what) {
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

/// A parallel port claimed through ppdev; released and closed when it goes.
class PpdevControlRegister final : public ControlRegister {
public:
    explicit PpdevControlRegister(int fd) : m_fd(fd) {}
    // The port is released before its descriptor is closed, the reverse of the order in
    // openPpdevPort.
    ~PpdevControlRegister() override {
        ioctl(m_fd, PPRELEASE);
        ::close(m_fd);
    }
    // Copying is deleted so that no two objects release and close the same descriptor.
    PpdevControlRegister(const PpdevControlRegister&) = delete;
    PpdevControlRegister& operator=(const PpdevControlRegister&) = delete;

    std::optional<std::uint8_t> read() override {
        unsigned char value = 0;
        if (ioctl(m_fd, PPRCONTROL, &value) != 0) {
            return std::nullopt;
        }
        return value;
    }
    bool write(std::uint8_t value) override {
        unsigned char v = value;
        return ioctl(m_fd, PPWCONTROL, &v) == 0;
    }

private:
    int m_fd;
};

#ifdef KALVENTOR_HAS_PORT_IO
/// The control register at base + 2 through the process's I/O permission.
class IoControlRegister final : public ControlRegister {
public:
    explicit IoControlRegister(std::uint16_t port) : m_port(port) {}
    ~IoControlRegister() override { ioperm(m_port, 1, 0); }
    IoControlRegister(const IoControlRegister&) = delete;
    IoControlRegister& operator=(const IoControlRegister&) = delete;

    // inb always returns a byte, so a read through I/O permission never reports a refusal.
    std::optional<std::uint8_t> read() override { return inb(m_port); }
    bool write(std::uint8_t value) override {
        outb(value, m_port);
        return true;
    }

private:
    std::uint16_t m_port;
};
#endif

} // namespace

std::variant<std::unique_ptr<ControlRegister>, QString> openPpdevPort(int lpt, const QString& dev) {
    // LPT numbers count from 1 and parport devices from 0, so lpt 1 opens "/dev/parport0".
    const QString path = dev + QStringLiteral("/parport%1").arg(lpt - 1);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return systemReason(path);
    }
    if (ioctl(fd, PPCLAIM) != 0) {
        // The reason is taken before close(), which could overwrite errno.
        QString reason = systemReason(path);
        ::close(fd);
        return reason;
    }
    return std::make_unique<PpdevControlRegister>(fd);
}

std::variant<std::unique_ptr<ControlRegister>, QString> openIoPort(std::uint16_t baseAddress) {
    // The text names the control register, not the base: base 0x378 becomes "I/O port 037Ah".
    const QString what =
        QStringLiteral("I/O port %1h")
            .arg(QString::number(baseAddress + 2, 16).toUpper().rightJustified(4, u'0'));
#ifdef KALVENTOR_HAS_PORT_IO
    const auto port = static_cast<std::uint16_t>(baseAddress + 2);
    // Base 0 is refused before ioperm is called. errno is set to EINVAL so that systemReason still
    // has a reason to show.
    if (baseAddress == 0 || ioperm(port, 1, 1) != 0) {
        if (baseAddress == 0) {
            errno = EINVAL;
        }
        return systemReason(what);
    }
    return std::make_unique<IoControlRegister>(port);
#else
    errno = ENOSYS;
    return systemReason(what);
#endif
}

} // namespace kalventor::transmit
