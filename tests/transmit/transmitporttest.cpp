// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Choosing the transmit port on the termios backend, on pseudo-terminals whose modem lines
// the preloaded fake modem serves. Without it the test skips.
#include "transmit/transmitport.h"

#include "base/localizedtexts.h"
#include "fakekeyingtimer.h"
#include "monitor/backends/termiosserialport.h"
#include "transmit/transmitkeyer.h"

#include <QTest>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace kalventor;
using namespace kalventor::transmit;

namespace {

struct Pty {
    Pty() {
        // The slave's name is filled in only if grant and unlock succeed; otherwise it stays
        // empty. The destructor closes the master either way.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) {
            slave = QString::fromLocal8Bit(ptsname(master));
        }
    }
    ~Pty() { ::close(master); }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    int master = -1;
    QString slave;
};

} // namespace

class TransmitPortTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosingAPortKeysItAndNoneDropsEverything() {
        // The symbol is looked up in the global scope, so it resolves only when the fake modem
        // library is preloaded. It returns the modem output lines as TIOCM bits.
        const auto outputs = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_outputs"));
        if (outputs == nullptr) {
            QSKIP("needs the fake modem preloaded (LD_PRELOAD)");
        }
        const base::LocalizedTexts texts;
        test::FakeClock clock;
        audio::KeyingSchedule schedule;
        TransmitKeyer keyer(schedule, std::make_unique<test::FakeKeyingTimer>(clock),
                            clock.createTimer());
        keyer.setPttLine(Rts, true);
        monitor::TermiosSerialPort serial;
        TransmitPort port(serial, keyer);
        const Pty first;
        const Pty second;

        QCOMPARE(port.choose(first.slave, texts), QString());
        keyer.startTransmission({});
        QCOMPARE(outputs(), TIOCM_RTS);
        // Choosing the same device again leaves it open, so RTS stays up. Switching to another
        // device lets PTT go on the first one.
        QCOMPARE(port.choose(first.slave, texts), QString()); // the same: not reopened
        QCOMPARE(outputs(), TIOCM_RTS);
        QCOMPARE(port.choose(second.slave, texts), QString()); // PTT let go on the first
        QCOMPARE(port.device(), second.slave);
        QVERIFY(!keyer.pttKeyed());

        const QString error = port.choose(QStringLiteral("/dev/pts/no-such-port"), texts);
        // A failed open returns errorCom, a newline and text naming the device. It also closes the
        // serial port, clears the device and unconfigures keying.
        QVERIFY2(error.startsWith(texts.errorCom + u'\n') && error.contains(u"no-such-port"),
                 qPrintable(error));
        QVERIFY(!serial.isOpen());
        QVERIFY(port.device().isEmpty());
        QVERIFY(!keyer.cwKeyingConfigured());

        QCOMPARE(port.choose(first.slave, texts), QString());
        keyer.startTransmission({});
        // An empty name chooses no port: all modem outputs drop and the port is closed.
        QCOMPARE(port.choose(QString(), texts), QString()); // "NONE"
        QCOMPARE(outputs(), 0);
        QVERIFY(!serial.isOpen());
    }
};

QTEST_GUILESS_MAIN(TransmitPortTest)
#include "transmitporttest.moc"
