// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The real termios backend against a pseudo-terminal whose modem lines come from the
// preloaded fake modem (fakemodem/fakemodem.cpp). Without it the test skips.
#include "monitor/backends/termiosserialport.h"

#include "monitor/keyinputs.h"
#include "monitorrig.h"

#include <QSignalSpy>
#include <QTest>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace kalventor::monitor;
using kalventor::test::MonitorRig;

namespace {

/// The fake modem's controls, found in the preloaded library.
struct FakeModem {
    // dlsym with RTLD_DEFAULT searches every loaded object, so these resolve only when the fake
    // modem library was preloaded; any that is not found stays null.
    FakeModem() {
        setInputs = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "fakemodem_set_inputs"));
        outputs = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_outputs"));
        waiters = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_waiters"));
        hupclAtClose = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_hupcl_at_close"));
        logSize = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_log_size"));
        logEntry = reinterpret_cast<int (*)(int, int*, int*, long long*)>(
            dlsym(RTLD_DEFAULT, "fakemodem_log_entry"));
        clearLog = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_clear_log"));
    }
    // The modem counts as present when these two functions resolved.
    [[nodiscard]] bool present() const { return setInputs != nullptr && logEntry != nullptr; }

    void (*setInputs)(int) = nullptr;
    int (*outputs)() = nullptr;
    int (*waiters)() = nullptr;
    int (*hupclAtClose)() = nullptr;
    int (*logSize)() = nullptr;
    int (*logEntry)(int, int*, int*, long long*) = nullptr;
    void (*clearLog)() = nullptr;
};

/// A pseudo-terminal pair; the port opens its slave side.
struct Pty {
    // posix_openpt, grantpt and unlockpt must succeed in this order before the slave path can be
    // opened; on any failure `slave` stays empty, which fails init. O_NOCTTY keeps the pair from
    // becoming the process's controlling terminal.
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) {
            slave = QString::fromLocal8Bit(ptsname(master));
        }
    }
    // The master stays open for the life of the fixture, because closing it would take the slave
    // side away.
    ~Pty() {
        if (master >= 0) {
            ::close(master);
        }
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int master = -1;
    QString slave;
};

} // namespace

class TermiosSerialPortTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test; it skips without the preloaded modem, then sets all input lines low
    // and clears the log so each test reads only its own line changes.
    void init() {
        if (!m_modem.present()) {
            QSKIP("needs the fake modem preloaded (LD_PRELOAD)");
        }
        QVERIFY(!m_pty.slave.isEmpty());
        m_modem.setInputs(0);
        m_modem.clearLog();
    }

    void openingAndClosingLeaveDtrAndRtsDown() {
        TermiosSerialPort port;
        // An empty string from open means success.
        QCOMPARE(port.open(m_pty.slave), QString());
        QCOMPARE(m_modem.outputs(), 0);
        // the kernel raised them on open; the very next change drops both
        int kind = -1;
        int outputs = -1;
        long long opened = 0;
        long long dropped = 0;
        QVERIFY(m_modem.logSize() >= 2);
        // Entry 0 (kind 0) records DTR and RTS raised when the port was opened; entry 1 (kind 1)
        // is the first change after that, with both lines down.
        QCOMPARE(m_modem.logEntry(0, &kind, &outputs, &opened), 0);
        QCOMPARE(kind, 0);
        QCOMPARE(outputs, TIOCM_DTR | TIOCM_RTS);
        QCOMPARE(m_modem.logEntry(1, &kind, &outputs, &dropped), 0);
        QCOMPARE(kind, 1);
        QCOMPARE(outputs, 0);
        port.close();
        // The fake reports HUPCL as cleared when the port was closed.
        QCOMPARE(m_modem.hupclAtClose(), 0);
        QCOMPARE(m_modem.outputs(), 0);
    }

    void keyerPowerRaisesTheChosenLines() {
        TermiosSerialPort port;
        QCOMPARE(port.open(m_pty.slave), QString());
        // The first argument sets DTR and the second RTS; once the port is closed the call returns
        // false.
        QVERIFY(port.setOutputLines(true, false));
        QCOMPARE(m_modem.outputs(), TIOCM_DTR);
        QVERIFY(port.setOutputLines(false, true));
        QCOMPARE(m_modem.outputs(), TIOCM_RTS);
        QVERIFY(port.setOutputLines(false, false));
        QCOMPARE(m_modem.outputs(), 0);
        port.close();
        QVERIFY(!port.setOutputLines(true, true));
    }

    void missingPortIsReported() {
        TermiosSerialPort port;
        // The error text names the missing port, and the port stays closed.
        QVERIFY(port.open(QStringLiteral("/dev/pts/no-such-port")).contains(u"no-such-port"));
        QVERIFY(!port.isOpen());
    }

    // DSR and CTS raised as paddles are: a squeeze from the dash, released during the
    // fourth element, is C.
    void paddlesOnDsrAndCtsAreDecoded() {
        MonitorRig rig;
        KeyInputs inputs(rig.straightKey, rig.keyer, nullptr);
        // CTS is read as the dash paddle and DSR as the dot paddle, as the held() checks below
        // show.
        inputs.setOptions({KeyMode::ElectronicNormal, KeyerPort::Com, {}});
        TermiosSerialPort port;
        std::vector<LineChange> changes;
        port.setLineHandler([&](const LineChange& change) {
            changes.push_back(change);
            inputs.comLineChanged(change.line, change.on, change.at);
        });
        QCOMPARE(port.open(m_pty.slave), QString());
        // Each change waits until the watcher is blocked waiting again, so every setInputs is seen
        // as its own event and none is merged with the one before.
        const auto set = [this](int bits) {
            QTRY_COMPARE(m_modem.waiters(), 1); // the watcher waits again
            m_modem.setInputs(bits);
        };
        // Taken before the first change so the watcher's timestamps can be shown to come after it.
        const KeyTime before = keyTimeNow();
        set(TIOCM_CTS);
        QTRY_VERIFY(rig.keyer.held(Paddle::Dash));
        set(TIOCM_CTS | TIOCM_DSR);
        QTRY_VERIFY(rig.keyer.held(Paddle::Dot));
        QVERIFY(port.lineOn(ComLine::Dsr));
        // The 900 ms advance lets the keyer run its elements while both paddles are held; dropping
        // both lines at once then gives the third and fourth changes.
        rig.advance(900);
        set(0);
        QTRY_COMPARE(changes.size(), std::size_t(4));
        QVERIFY(!rig.keyer.paddleHeld());
        rig.advance(2000);
        QCOMPARE(rig.text(), QStringLiteral("C "));
        QCOMPARE(changes[0].line, ComLine::Cts);
        QVERIFY(changes[0].on);
        QCOMPARE(changes[1].line, ComLine::Dsr);
        QVERIFY(!changes[3].on);
        // stamped by the watcher, in order, not when the window thread got to them
        QVERIFY(changes[0].at >= before);
        QVERIFY(changes[1].at >= changes[0].at);
        // Both lines fall in one setInputs call, so the watcher stamps the two changes with the
        // same time.
        QCOMPARE(changes[2].at, changes[3].at);
        port.close();
        QCOMPARE(m_modem.outputs(), 0);
    }

    // close returns only after the watcher has stopped waiting, which is why the waiter count is
    // already 0 on the next line.
    void closingStopsTheWatcherWhileItWaits() {
        TermiosSerialPort port;
        QCOMPARE(port.open(m_pty.slave), QString());
        QTRY_COMPARE(m_modem.waiters(), 1);
        port.close();
        QCOMPARE(m_modem.waiters(), 0);
        QVERIFY(!port.isOpen());
    }

private:
    FakeModem m_modem;
    Pty m_pty;
};

QTEST_GUILESS_MAIN(TermiosSerialPortTest)
#include "termiosserialporttest.moc"
