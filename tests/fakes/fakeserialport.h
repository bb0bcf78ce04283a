// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/serialport.h"

#include <atomic>
#include <cerrno>

namespace kalventor::test {

/// A serial port the test sets the input lines of and reads the output lines from; it
/// refuses to open while `refusal` holds a reason, and refuses every line change once it
/// has `vanished` (a USB adapter pulled out), as the system does. With `changesLeft` set it
/// vanishes by itself after that many line changes, in the middle of a transmission;
/// `failingLines` narrows the refusal to some lines, as an adapter whose DTR is gone.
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
        if (changesLeft == 0) {
            vanished = true;
        } else if (changesLeft > 0) {
            --changesLeft;
        }
        const int set = (d ? 1 : 0) | (r ? 2 : 0);
        if (vanished && (set & failingLines) != 0) {
            ++refused;
            error = EIO;
            return false;
        }
        dtr = d ? up : dtr;
        rts = r ? up : rts;
        return true;
    }
    [[nodiscard]] int lineError() const override { return error; }
    [[nodiscard]] bool lineOn(monitor::ComLine /*line*/) const override { return false; }
    void setLineHandler(LineHandler h) override { handler = std::move(h); }

    QString opened;
    QString refusal;
    std::atomic<bool> vanished = false;
    std::atomic<int> changesLeft = -1; ///< -1: never vanishes by itself
    int failingLines = 3;              ///< bit 0 DTR, bit 1 RTS
    std::atomic<int> refused = 0;      ///< line changes refused
    std::atomic<int> error = 0;
    bool dtr = false;
    bool rts = false;
    LineHandler handler;
};

} // namespace kalventor::test
