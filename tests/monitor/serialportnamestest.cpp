// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/serialportnames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kalventor::monitor::isSystemConsole;
using kalventor::monitor::serialPortNames;

namespace {

// Opens `path` for writing and writes `content`; if the open fails, QVERIFY marks the test failed
// and returns from this helper only, so the caller still runs.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

/// A tty entry as sysfs shows it; `uartType` is written for ttyS ports when given.
void addTty(const QDir& root, const QString& name, bool device, const char* uartType = nullptr) {
    // mkpath builds the tty's directory under the made-up sysfs root; a `device` subdirectory is
    // what separates a port with hardware behind it from one like ttyUSB9, which has none and must
    // be left out.
    QVERIFY(root.mkpath(name));
    if (device) {
        QVERIFY(root.mkpath(name + QStringLiteral("/device")));
    }
    if (uartType != nullptr) {
        writeFile(root.filePath(name + QStringLiteral("/type")), uartType);
    }
}

} // namespace

class SerialPortNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsRealPortsButNotTheConsole() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        // Traced against the expected list: ttyS0 is named in console/active, ttyS2 has UART type
        // 0, ttyS3 has no type file, ttyUSB9 has no device, and tty1 and console are left out, so
        // four names remain, sorted by name even though ttyUSB1 is added before ttyUSB0.
        addTty(root, QStringLiteral("ttyS0"), true, "4\n"); // the console
        addTty(root, QStringLiteral("ttyS1"), true, "4\n"); // a 16550A
        addTty(root, QStringLiteral("ttyS2"), true, "0\n"); // no UART behind it
        addTty(root, QStringLiteral("ttyS3"), true);        // type unreadable
        addTty(root, QStringLiteral("ttyUSB1"), true);
        addTty(root, QStringLiteral("ttyUSB0"), true);
        addTty(root, QStringLiteral("ttyACM0"), true);
        addTty(root, QStringLiteral("ttyUSB9"), false); // gone: no device
        addTty(root, QStringLiteral("tty1"), true);
        addTty(root, QStringLiteral("console"), false);
        // console/active names the console devices separated by spaces; naming ttyS0 here is what
        // makes isSystemConsole true for it and false for ttyS1.
        writeFile(root.filePath(QStringLiteral("console/active")), "tty0 ttyS0\n");
        QCOMPARE(serialPortNames(dir.path()),
                 QStringList({QStringLiteral("ttyACM0"), QStringLiteral("ttyS1"),
                              QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")}));
        QVERIFY(isSystemConsole(QStringLiteral("ttyS0"), dir.path()));
        QVERIFY(!isSystemConsole(QStringLiteral("ttyS1"), dir.path()));
    }

    // A sysfs path that does not exist gives an empty list, not an error.
    void noSysfsGivesNoPorts() {
        QVERIFY(serialPortNames(QStringLiteral("/nonexistent/sys/class/tty")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(SerialPortNamesTest)
#include "serialportnamestest.moc"
