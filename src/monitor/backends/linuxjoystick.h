// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/joystick.h"

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace kalventor::monitor {

/// The joystick through the Linux joystick API: js_event records read from its device
/// (/dev/input/js0) whenever a socket notifier says there are some. The state the driver
/// reports on opening is taken as the starting point, not as presses.
class LinuxJoystick final : public QObject, public Joystick {
public:
    explicit LinuxJoystick(QString device = QStringLiteral("/dev/input/js0"),
                           QObject* parent = nullptr);
    ~LinuxJoystick() override;

    bool open() override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return m_fd >= 0; }
    void setButtonHandler(ButtonHandler handler) override { m_handler = std::move(handler); }

private:
    void readEvents();

    QString m_device;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    ButtonHandler m_handler;
};

} // namespace kalventor::monitor
