// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/keyerportchoice.h"

#include <QTest>

using namespace kalventor::monitor;

// QTest columns and QFETCH need these enums registered as metatypes.
Q_DECLARE_METATYPE(KeyMode)
Q_DECLARE_METATYPE(KeyerPort)

class KeyerPortChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the requested port, whether a joystick and a COM port are present, and the
    // port, warning, caption and COM-control state expected back.
    void portClicks_data() {
        QTest::addColumn<KeyerPort>("port");
        QTest::addColumn<bool>("joystick");
        QTest::addColumn<bool>("com");
        QTest::addColumn<KeyerPort>("result");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("comControls");
        QTest::newRow("joystick present")
            << KeyerPort::Joystick << true << false << KeyerPort::Joystick << ""
            << "JOYSTICK / CTRL" << false;
        // A missing joystick falls back to the mouse with a warning, and the caption follows the
        // port actually used.
        QTest::newRow("no joystick")
            << KeyerPort::Joystick << false << true << KeyerPort::Mouse << "No Joystick !"
            << "MOUSE / CTRL" << false;
        // A missing COM port also falls back to the mouse, with a different warning.
        QTest::newRow("no COM port")
            << KeyerPort::Com << true << false << KeyerPort::Mouse << "No COM ....."
            << "MOUSE / CTRL" << false;
        QTest::newRow("COM") << KeyerPort::Com << false << true << KeyerPort::Com << ""
                             << "COM / CTRL" << true;
        // Choosing the mouse keeps the port but still returns a reminder as the warning.
        QTest::newRow("mouse reminds of the picture")
            << KeyerPort::Mouse << false << false << KeyerPort::Mouse
            << "When using the mouse buttons to send Morse code, the mouse cursor must remains "
               "on the KEY image"
            << "MOUSE / CTRL" << false;
    }
    void portClicks() {
        QFETCH(KeyerPort, port);
        QFETCH(bool, joystick);
        QFETCH(bool, com);
        QFETCH(KeyerPort, result);
        QFETCH(QString, warning);
        QFETCH(QString, caption);
        QFETCH(bool, comControls);
        // The third flag is true, so the choice is made in the monitoring mode, where a missing
        // device is refused.
        const auto outcome = chooseKeyerPort(port, {joystick, com, true}, {});
        QCOMPARE(outcome.port, result);
        QCOMPARE(outcome.warning, warning);
        QCOMPARE(outcome.caption, caption);
        QCOMPARE(outcome.comControlsEnabled, comControls);
        // The key modes are unchecked exactly when the port had to change from the one requested.
        QCOMPARE(outcome.modesUnchecked, result != port);
    }

    void modeWarnings_data() {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<KeyerPort>("port");
        QTest::addColumn<QString>("warning");
        // The straight-key and keyer warnings about COM are distinct strings and must not be
        // swapped.
        QTest::newRow("straight key, no COM")
            << KeyMode::StraightKey << KeyerPort::Com << "No COM ..";
        QTest::newRow("keyer, no COM")
            << KeyMode::ElectronicReverse << KeyerPort::Com << "No COM ...";
        QTest::newRow("keyer, no joystick")
            << KeyMode::ElectronicNormal << KeyerPort::Joystick << "No Joystick !";
        QTest::newRow("CTRL needs no port") << KeyMode::CtrlKey << KeyerPort::Com << "";
        QTest::newRow("mouse is always there") << KeyMode::StraightKey << KeyerPort::Mouse << "";
    }
    void modeWarnings() {
        QFETCH(KeyMode, mode);
        QFETCH(KeyerPort, port);
        QFETCH(QString, warning);
        // With neither joystick nor COM present, only modes that need no device, or the mouse,
        // pass without a warning.
        const auto outcome = chooseKeyMode(mode, port, {false, false, true}, {});
        QCOMPARE(outcome.warning, warning);
        // A warning and the modes being unchecked go together, in both directions.
        QCOMPARE(outcome.modesUnchecked, !warning.isEmpty());
        // outside the monitoring mode nothing is refused
        QVERIFY(chooseKeyMode(mode, port, {false, false, false}, {}).warning.isEmpty());
    }
};

QTEST_GUILESS_MAIN(KeyerPortChoiceTest)
#include "keyerportchoicetest.moc"
