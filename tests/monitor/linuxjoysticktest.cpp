// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The joystick backend reading js_event records; a named pipe stands in for the device.
#include "monitor/backends/linuxjoystick.h"

#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

using kalventor::monitor::KeyTime;
using kalventor::monitor::LinuxJoystick;

namespace {

struct Press {
    int button;
    bool pressed;
};

void send(int fd, std::uint8_t type, std::uint8_t number, std::int16_t value) {
    js_event event{};
    event.type = type;
    event.number = number;
    event.value = value;
    QCOMPARE(::write(fd, &event, sizeof event), static_cast<ssize_t>(sizeof event));
}

} // namespace

class LinuxJoystickTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsAreReported() {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("js0")));
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
        LinuxJoystick joystick(QString::fromLocal8Bit(path));
        std::vector<Press> presses;
        joystick.setButtonHandler([&presses](int button, bool pressed, KeyTime) {
            presses.push_back({button, pressed});
        });
        QVERIFY(joystick.open());
        const int writer = ::open(path.constData(), O_WRONLY);
        QVERIFY(writer >= 0);
        send(writer, JS_EVENT_BUTTON | JS_EVENT_INIT, 0, 0); // the state on opening
        send(writer, JS_EVENT_AXIS, 0, 1000);                // the stick moved
        send(writer, JS_EVENT_BUTTON, 0, 1);
        send(writer, JS_EVENT_BUTTON, 1, 1);
        send(writer, JS_EVENT_BUTTON, 0, 0);
        send(writer, JS_EVENT_BUTTON, 7, 1); // a button the key does not use
        QTRY_COMPARE(presses.size(), std::size_t(3));
        QCOMPARE(presses[0].button, 1);
        QVERIFY(presses[0].pressed);
        QCOMPARE(presses[1].button, 2);
        QCOMPARE(presses[2].button, 1);
        QVERIFY(!presses[2].pressed);
        ::close(writer);
        QTest::qWait(20); // the end of the pipe is not taken for events
        QCOMPARE(presses.size(), std::size_t(3));
    }

    void noJoystick() {
        LinuxJoystick joystick(QStringLiteral("/nonexistent/js0"));
        QVERIFY(!joystick.open());
        QVERIFY(!joystick.isOpen());
    }
};

QTEST_GUILESS_MAIN(LinuxJoystickTest)
#include "linuxjoysticktest.moc"
