// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The parallel-port backends' refusals, on stand-in files: no real port is ever opened.
#include "transmit/backends/parallelports.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kalventor::transmit;

namespace {

// Gives the error text when the open failed, and an empty string when it produced a register.
QString reasonOf(const std::variant<std::unique_ptr<ControlRegister>, QString>& opened) {
    const auto* reason = std::get_if<QString>(&opened);
    return reason != nullptr ? *reason : QString();
}

} // namespace

class ParallelPortsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Port 2 is looked for as parport1 in the given folder. An empty temporary folder has no such
    // file, so the refusal carries the system's "No such file" text.
    void aMissingPortGivesTheSystemsReason() {
        QTemporaryDir dir;
        const QString reason = reasonOf(openPpdevPort(2, dir.path()));
        QVERIFY2(reason.contains(u"parport1") && reason.contains(u"No such file"),
                 qPrintable(reason));
    }

    // An ordinary file named parport0 opens but is not a port, and the refusal begins with the
    // file's path and a colon.
    void aFileThatIsNoPortCannotBeClaimed() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("parport0")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString reason = reasonOf(openPpdevPort(1, dir.path()));
        QVERIFY2(reason.startsWith(file.fileName() + u':'), qPrintable(reason));
    }

    // For address 0, the refusal text begins with "I/O port 0002h: ".
    void noAddressIsRefused() {
        const QString reason = reasonOf(openIoPort(0));
        QVERIFY2(reason.startsWith(QStringLiteral("I/O port 0002h: ")), qPrintable(reason));
    }
};

QTEST_GUILESS_MAIN(ParallelPortsTest)
#include "parallelportstest.moc"
