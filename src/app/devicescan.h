// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/backends/portaudiosession.h"

#include <QObject>
#include <functional>
#include <thread>
#include <vector>

namespace kalventor::app {

/// Lists the sound devices on a thread of its own when they are first needed (the first
/// play, the sound-card panel): starting the sound system can take seconds, ALSA probing
/// every device it knows and loading its plugins, and the window never waits for it. The
/// list comes back on the window thread.
class DeviceScan : public QObject {
    Q_OBJECT
public:
    using Lister = std::function<std::vector<audio::AudioDeviceInfo>()>;

    explicit DeviceScan(Lister lister, QObject* parent = nullptr);
    /// Waits for a scan under way: the lister may hold the audio library.
    ~DeviceScan() override;
    DeviceScan(const DeviceScan&) = delete;
    DeviceScan& operator=(const DeviceScan&) = delete;

    /// Starts the scan unless it has started already.
    void start();

    [[nodiscard]] bool listed() const { return m_listed; }
    /// The devices found; empty until `devicesListed`.
    [[nodiscard]] const std::vector<audio::AudioDeviceInfo>& devices() const { return m_devices; }

    /// Calls `ready` once the devices are listed: at once when they are, else on the window
    /// thread when they come, starting the scan if need be.
    void whenListed(std::function<void()> ready);

Q_SIGNALS:
    void devicesListed();

private:
    Lister m_lister;
    std::vector<audio::AudioDeviceInfo> m_devices;
    bool m_started = false;
    bool m_listed = false;
    std::thread m_thread;
};

} // namespace kalventor::app
