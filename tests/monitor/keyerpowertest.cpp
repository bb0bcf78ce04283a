// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/keyerpower.h"

#include "monitor/serialport.h"

#include <QTest>

using namespace kalventor::monitor;

namespace {

/// A serial port that only keeps its output lines.
class FakeSerialPort final : public SerialPort {
public:
    // Opening resets both output lines low, so each test starts from a known state.
    QString open(const QString&) override {
        m_open = true;
        dtr = rts = false;
        return {};
    }
    void close() override { m_open = false; }
    [[nodiscard]] bool isOpen() const override { return m_open; }
    // The levels are only recorded, so the tests can read what KeyerPower asked for through dtr
    // and rts.
    bool setOutputLines(bool d, bool r) override {
        dtr = d;
        rts = r;
        return true;
    }
    // No input line is ever reported on.
    [[nodiscard]] bool lineOn(ComLine) const override { return false; }
    void setLineHandler(LineHandler) override {}

    bool dtr = false;
    bool rts = false;

private:
    bool m_open = false;
};

} // namespace

class KeyerPowerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noPortNoPower() {
        FakeSerialPort port;
        KeyerPower power(port);
        // The port was never opened, so switching on fails and the power stays off.
        QVERIFY(!power.switchOn());
        QVERIFY(!power.on());
    }

    void linesRaisedOnlyWhileOn() {
        FakeSerialPort port;
        port.open(QStringLiteral("/dev/ttyUSB0"));
        KeyerPower power(port);
        KeyerPowerLines lines;
        lines.setRts(false); // DTR alone
        power.setLines(lines);
        // Choosing lines while the power is off must not touch the port.
        QVERIFY(!port.dtr && !port.rts); // chosen, but the power is off
        QVERIFY(power.switchOn());
        QVERIFY(port.dtr && !port.rts);
        lines.setDtr(false); // RTS comes on by itself
        // With the power on, a new choice of lines reaches the port at once.
        power.setLines(lines);
        QVERIFY(!port.dtr && port.rts);
        // Switching off drops both lines, whichever were chosen.
        power.switchOff();
        QVERIFY(!port.dtr && !port.rts);
    }
};

QTEST_GUILESS_MAIN(KeyerPowerTest)
#include "keyerpowertest.moc"
