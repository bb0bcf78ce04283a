// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/devicescan.h"

#include <QMetaObject>

namespace kalventor::app {

DeviceScan::DeviceScan(Lister lister, QObject* parent)
    : QObject(parent), m_lister(std::move(lister)) {}

// Joined here because a std::thread destroyed while joinable ends the program, and the thread's
// lambda uses `this`.
DeviceScan::~DeviceScan() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void DeviceScan::whenListed(std::function<void()> ready) {
    if (m_listed) {
        ready();
        return;
    }
    // The single-shot connection runs `ready` once and then drops it; several callers queue up
    // while start() begins the scan only once.
    connect(this, &DeviceScan::devicesListed, this, std::move(ready), Qt::SingleShotConnection);
    start();
}

void DeviceScan::start() {
    if (m_started) {
        return;
    }
    m_started = true;
    m_thread = std::thread([this] {
        auto devices = m_lister();
        // The queued call runs on this object's thread, so m_devices and m_listed are written only
        // there, never on the scan thread.
        QMetaObject::invokeMethod(
            this,
            [this, found = std::move(devices)]() mutable {
                m_devices = std::move(found);
                m_listed = true;
                Q_EMIT devicesListed();
            },
            Qt::QueuedConnection);
    });
}

} // namespace kalventor::app
