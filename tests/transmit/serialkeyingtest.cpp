// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The keyer with the program's own parts: the termios port and the keying timer's thread,
// on a pseudo-terminal served by the preloaded fake modem. Without it the test skips.
#include "base/qtclock.h"
#include "monitor/backends/termiosserialport.h"
#include "transmit/mmkeyingtimer.h"
#include "transmit/serialtransmitlines.h"
#include "transmit/transmitkeyer.h"

#include <QSignalSpy>
#include <QTest>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace kalventor;
using namespace kalventor::transmit;

namespace {

struct FakeModem {
    FakeModem() {
        outputs = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_outputs"));
        logSize = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_log_size"));
        logEntry = reinterpret_cast<int (*)(int, int*, int*, long long*)>(
            dlsym(RTLD_DEFAULT, "fakemodem_log_entry"));
        clearLog = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_clear_log"));
    }
    [[nodiscard]] bool present() const { return outputs != nullptr && logEntry != nullptr; }
    /// The output lines after each change, in order.
    [[nodiscard]] QList<int> changes() const {
        QList<int> states;
        for (int i = 0; i < logSize(); ++i) {
            int kind = 0;
            int lines = 0;
            long long at = 0;
            logEntry(i, &kind, &lines, &at);
            if (kind == 1 && (states.isEmpty() || states.back() != lines)) {
                states.append(lines);
            }
        }
        return states;
    }

    int (*outputs)() = nullptr;
    int (*logSize)() = nullptr;
    int (*logEntry)(int, int*, int*, long long*) = nullptr;
    void (*clearLog)() = nullptr;
};

} // namespace

class SerialKeyingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysALetterOnTheTimerThreadBesideThePowerLine() {
        const FakeModem modem;
        if (!modem.present()) {
            QSKIP("needs the fake modem preloaded (LD_PRELOAD)");
        }
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        monitor::TermiosSerialPort port;
        QCOMPARE(port.open(QString::fromLocal8Bit(ptsname(master))), QString());
        SerialTransmitLines lines(port);
        QVERIFY(port.setOutputLines(false, true)); // a keyer's supply on RTS
        modem.clearLog();

        base::QtClock clock;
        audio::KeyingSchedule schedule;
        schedule.entries = {30, 10, 10, 0, 10, -10, 30, 0}; // A at 120 wpm
        TransmitKeyer keyer(schedule, std::make_unique<MMKeyingTimer>(), clock.createTimer());
        keyer.setSerialPort(&lines);
        keyer.setHeldAsPower(Rts);
        keyer.setCwLine(Dtr, true);
        QSignalSpy leds(&keyer, &TransmitKeyer::ledsChanged);
        keyer.keyDownAtCharacterStart();
        QTRY_COMPARE(leds.count(), 4); // posted from the timer's thread
        QCOMPARE(leds.back(), (QList<QVariant>{false, false}));
        const QList<int> expected{TIOCM_DTR | TIOCM_RTS, TIOCM_RTS, TIOCM_DTR | TIOCM_RTS,
                                  TIOCM_RTS};
        QCOMPARE(modem.changes(), expected);
        keyer.setSerialPort(nullptr); // the port goes: the power with it
        QCOMPARE(modem.outputs(), 0);
        port.close();
        ::close(master);
    }
};

QTEST_GUILESS_MAIN(SerialKeyingTest)
#include "serialkeyingtest.moc"
