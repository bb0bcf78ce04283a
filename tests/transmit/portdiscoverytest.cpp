// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Port discovery on a made-up sysfs, /dev and /proc tree in a temporary folder.
#include "transmit/portdiscovery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace kalventor::transmit;

namespace {

// Creates the parent folders before writing. A failed QVERIFY here leaves only this helper, so the
// calling test goes on and still fails later.
void writeFile(const QString& path, const QByteArray& content) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

/// A machine with a console on ttyS0, a 16550A on ttyS1, a ttyS2 with no UART, a USB
/// adapter, and parport0 to parport3 (the fourth is never offered).
struct FakeMachine {
    // All roots point inside the temporary folder. The last name on console/active, ttyS0, is the
    // console. ttyS2 has type 0 and ttyUSB0 has no type file. The base-addr values are decimal,
    // such as 888 for 0x378.
    FakeMachine() {
        roots.sysClassTty = dir.filePath(QStringLiteral("sys/class/tty"));
        roots.sysClassParport = dir.filePath(QStringLiteral("sys/class/parport"));
        roots.dev = dir.filePath(QStringLiteral("dev"));
        roots.procParport = dir.filePath(QStringLiteral("proc/sys/dev/parport"));
        addTty(QStringLiteral("ttyS0"), "4\n");
        addTty(QStringLiteral("ttyS1"), "4\n");
        addTty(QStringLiteral("ttyS2"), "0\n");
        addTty(QStringLiteral("ttyUSB0"), nullptr);
        writeFile(roots.sysClassTty + QStringLiteral("/console/active"), "tty0 ttyS0\n");
        addParport(0, "888\t1912\n"); // 0x378
        addParport(1, "632\t-1\n");   // 0x278
        addParport(2, "956\t-1\n");   // 0x3BC
        addParport(3, "1016\t-1\n");  // LPT4: ignored
    }
    // The device folder is always made. A null type leaves out the type file, as a USB adapter has
    // none.
    void addTty(const QString& name, const char* type) {
        QVERIFY(QDir().mkpath(roots.sysClassTty + u'/' + name + QStringLiteral("/device")));
        if (type != nullptr) {
            writeFile(roots.sysClassTty + u'/' + name + QStringLiteral("/type"), type);
        }
    }
    // A port shows in two places: a class folder in sysfs and a base-addr file under proc.
    void addParport(int n, const QByteArray& base) {
        QVERIFY(QDir().mkpath(roots.sysClassParport + QStringLiteral("/parport%1").arg(n)));
        writeFile(roots.procParport + QStringLiteral("/parport%1/base-addr").arg(n), base);
    }

    // Declared before roots and so built first; every path in roots lies inside it.
    QTemporaryDir dir;
    PortRoots roots;
};

} // namespace

class PortDiscoveryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ttyS0 is left out as the console and ttyS2 for its type 0, which leaves ttyS1 and ttyUSB0.
    void serialPortsLeaveOutTheConsoleAndUartlessPorts() {
        const FakeMachine machine;
        QCOMPARE(discoverSerialPorts(machine.roots),
                 QStringList({QStringLiteral("ttyS1"), QStringLiteral("ttyUSB0")}));
    }

    // Names sort as plain text, so "ttyUSB10" comes before "ttyUSB2" because '1' is less than '2'.
    void serialPortsSortAsText() {
        FakeMachine machine;
        machine.addTty(QStringLiteral("ttyUSB10"), nullptr);
        machine.addTty(QStringLiteral("ttyUSB2"), nullptr);
        QCOMPARE(discoverSerialPorts(machine.roots),
                 QStringList({QStringLiteral("ttyS1"), QStringLiteral("ttyUSB0"),
                              QStringLiteral("ttyUSB10"), QStringLiteral("ttyUSB2")}));
    }

    // Setting n is the n-th port of the list, counted from 1, and 0 means none. 3 is past the
    // two-port list, and 25 and negative values give no port.
    void comSettingIsAPlaceInTheList_data() {
        QTest::addColumn<int>("com");
        QTest::addColumn<QString>("port");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("first") << 1 << QStringLiteral("ttyS1");
        QTest::newRow("second") << 2 << QStringLiteral("ttyUSB0");
        QTest::newRow("past the list") << 3 << QString();
        QTest::newRow("COM 25 is never reopened") << 25 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    // When a setting finds a port, mapping that port back must give the same setting.
    void comSettingIsAPlaceInTheList() {
        QFETCH(int, com);
        QFETCH(QString, port);
        const QStringList ports{QStringLiteral("ttyS1"), QStringLiteral("ttyUSB0")};
        QCOMPARE(comPortOfSetting(com, ports).value_or(QString()), port);
        if (!port.isEmpty()) {
            QCOMPARE(comSettingOfPort(port, ports), com);
        }
    }

    // Builds 25 ports, ttyUSB00 to ttyUSB24. Setting 19 gives ports[18], setting 20 gives nothing,
    // and the port at index 22 has no setting, so it maps back to 0.
    void comSettingStopsAtNineteen() {
        QStringList ports;
        for (int i = 0; i < 25; ++i) {
            ports.append(QStringLiteral("ttyUSB%1").arg(i, 2, 10, QChar(u'0')));
        }
        QCOMPARE(comPortOfSetting(19, ports), std::optional(ports.at(18)));
        QCOMPARE(comPortOfSetting(20, ports), std::nullopt);
        QCOMPARE(comSettingOfPort(ports.at(22), ports), 0);
    }

    // parport0 to parport2 fill LPT1 to LPT3 with 888, 632 and 956 read as 0x378, 0x278 and 0x3BC.
    // parport3 gets no slot.
    void parallelPortsFillTheThreeSlots() {
        const FakeMachine machine;
        const ParallelSlots slots = discoverParallelPorts(machine.roots);
        QCOMPARE(slots.at(0), (ParallelSlot{QStringLiteral("LPT1"), 0x378}));
        QCOMPARE(slots.at(1), (ParallelSlot{QStringLiteral("LPT2"), 0x278}));
        QCOMPARE(slots.at(2), (ParallelSlot{QStringLiteral("LPT3"), 0x3BC}));
    }

    // The sysfs class folder does not exist, yet parport1 in /dev still fills slot 1 as LPT2 at
    // 0x278. Slots 0 and 2 stay default.
    void aPortSeenOnlyInDevCountsAndAMissingOneStaysEmpty() {
        QTemporaryDir dir;
        PortRoots roots;
        roots.sysClassParport = dir.filePath(QStringLiteral("none"));
        roots.dev = dir.filePath(QStringLiteral("dev"));
        roots.procParport = dir.filePath(QStringLiteral("proc"));
        writeFile(roots.dev + QStringLiteral("/parport1"), "");
        writeFile(roots.procParport + QStringLiteral("/parport1/base-addr"), "632\t-1\n");
        const ParallelSlots slots = discoverParallelPorts(roots);
        QCOMPARE(slots.at(0), ParallelSlot{});
        QCOMPARE(slots.at(1), (ParallelSlot{QStringLiteral("LPT2"), 0x278}));
        QCOMPARE(slots.at(2), ParallelSlot{});
    }

    // One unreadable base-addr sets every slot's address to 0, while all the names are kept.
    void anUnreadableBaseClearsEveryAddress() {
        FakeMachine machine;
        machine.addParport(1, "garbage\n");
        const ParallelSlots slots = discoverParallelPorts(machine.roots);
        for (const auto& slot : slots) {
            QVERIFY(!slot.name.isEmpty());
            QCOMPARE(slot.address, std::uint16_t{0});
        }
    }

    // A fresh pseudo-terminal is accepted. /dev/null and a folder are refused as not terminals. A
    // path that does not exist is let through. Once console/active names the pseudo-terminal, it
    // is refused as the console.
    void onlyTerminalsThatAreNotTheConsoleMayBeKeyed() {
        FakeMachine machine;
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        const QString pts = QString::fromLocal8Bit(ptsname(master));
        QCOMPARE(refusedTransmitDevice(pts, machine.roots), std::nullopt);
        QCOMPARE(refusedTransmitDevice(QStringLiteral("/dev/null"), machine.roots),
                 std::optional(QStringLiteral("/dev/null is not a terminal device")));
        QCOMPARE(refusedTransmitDevice(machine.dir.path(), machine.roots),
                 std::optional(machine.dir.path() + QStringLiteral(" is not a terminal device")));
        QCOMPARE(refusedTransmitDevice(QStringLiteral("/nonexistent/ttyUSB0"), machine.roots),
                 std::nullopt); // opening it says why
        // the pseudo-terminal made the console: refused without being opened
        writeFile(machine.roots.sysClassTty + QStringLiteral("/console/active"),
                  "tty0 " + QFileInfo(pts).fileName().toLatin1() + '\n');
        QCOMPARE(refusedTransmitDevice(pts, machine.roots),
                 std::optional(pts + QStringLiteral(" is the system console")));
        ::close(master);
    }

    // Field text is four upper-case hex digits in brackets with a trailing h. addressOfField takes
    // any letter case but needs the brackets and hex digits. savedAddress also takes fewer digits
    // and gives 0 for unreadable or empty text.
    void addressTexts() {
        QCOMPARE(addressFieldText(0x378), QStringLiteral("[0378h]"));
        QCOMPARE(addressFieldText(0xBC), QStringLiteral("[00BCh]"));
        QCOMPARE(addressOfField(QStringLiteral("[03bCh]")), std::optional<std::uint16_t>(0x3BC));
        QCOMPARE(addressOfField(QStringLiteral("[03GCh]")), std::nullopt);
        QCOMPARE(addressOfField(QStringLiteral("0378")), std::nullopt);
        QCOMPARE(savedAddress(QStringLiteral("[0278h]")), std::uint16_t{0x278});
        QCOMPARE(savedAddress(QStringLiteral("[278h]")), std::uint16_t{0x278});
        QCOMPARE(savedAddress(QStringLiteral("[zzzzh]")), std::uint16_t{0});
        QCOMPARE(savedAddress(QString()), std::uint16_t{0});
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PortDiscoveryTest)
#include "portdiscoverytest.moc"
