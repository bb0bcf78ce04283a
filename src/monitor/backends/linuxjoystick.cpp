// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/backends/linuxjoystick.h"

#include <QFile>
#include <QSocketNotifier>
#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

namespace kalventor::monitor {

namespace {

// Only buttons 0..3 are reported, handed on as 1..4.
constexpr int buttons = 4;

} // namespace

LinuxJoystick::LinuxJoystick(QString device, QObject* parent)
    : QObject(parent), m_device(std::move(device)) {}

LinuxJoystick::~LinuxJoystick() {
    close();
}

bool LinuxJoystick::open() {
    close();
    const QByteArray path = QFile::encodeName(m_device);
    // Non-blocking, so the read loop stops on a failed read when the queue is empty instead of
    // waiting.
    m_fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        return false;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

void LinuxJoystick::close() {
    if (m_fd < 0) {
        return;
    }
    // The notifier goes before the descriptor is closed, so it never watches a closed descriptor.
    m_notifier.reset();
    ::close(m_fd);
    m_fd = -1;
}

void LinuxJoystick::readEvents() {
    js_event event{};
    for (;;) {
        const ssize_t got = ::read(m_fd, &event, sizeof event);
        if (got == 0) {
            // the device went away (a pipe's writer closed): nothing more will come
            m_notifier->setEnabled(false);
            return;
        }
        // A non-blocking read with nothing queued returns -1, which also lands here.
        if (got != static_cast<ssize_t>(sizeof event)) {
            return; // nothing more for now
        }
        // Records flagged as initial describe the state on opening and are skipped, as are axis
        // events.
        const bool initial = (event.type & JS_EVENT_INIT) != 0;
        const int type = event.type & ~JS_EVENT_INIT;
        if (initial || type != JS_EVENT_BUTTON || event.number >= buttons || !m_handler) {
            continue;
        }
        // The time is taken when the record is read, not from the record's own timestamp.
        m_handler(event.number + 1, event.value != 0, keyTimeNow());
    }
}

} // namespace kalventor::monitor
