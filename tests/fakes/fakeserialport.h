// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/serialport.h"

namespace kalventor::test {

/// A serial port the test sets the input lines of and reads the output lines from; it
/// refuses to open while `refusal` holds a reason, and refuses every line change once it
/// has `vanished` (a USB adapter pulled out), as the system does.
class FakeSerialPort final : public monitor::SerialPort {
public:
    QString open(const QString& device) override {
        if (!refusal.isEmpty()) {
            return refusal;
        }
        opened = device;
        dtr = rts = false;
        return {};
    }
    void close() override { opened.clear(); }
    [[nodiscard]] bool isOpen() const override { return !opened.isEmpty(); }
    bool setOutputLines(bool d, bool r) override {
        if (vanished) {
            return false;
        }
        dtr = d;
        rts = r;
        return true;
    }
    bool changeOutputLines(bool d, bool r, bool up) override {
        if (vanished) {
            return false;
        }
        dtr = d ? up : dtr;
        rts = r ? up : rts;
        return true;
    }
    [[nodiscard]] bool lineOn(monitor::ComLine /*line*/) const override { return false; }
    void setLineHandler(LineHandler h) override { handler = std::move(h); }

    QString opened;
    QString refusal;
    bool vanished = false;
    bool dtr = false;
    bool rts = false;
    LineHandler handler;
};

} // namespace kalventor::test
