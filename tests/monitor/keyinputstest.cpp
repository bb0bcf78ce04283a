// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/keyinputs.h"

#include "monitor/sidetone.h"
#include "monitorrig.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalventor::monitor;
using kalventor::test::MonitorRig;

// Registering these enums lets them serve as QTest columns.
Q_DECLARE_METATYPE(KeyMode)
Q_DECLARE_METATYPE(ComLine)

namespace {

struct InputRig : MonitorRig {
    // The port defaults to the mouse, so the mouse-button tests need no port argument.
    explicit InputRig(KeyMode mode, KeyerPort port = KeyerPort::Mouse) {
        inputs.setOptions({mode, port, {}});
    }
    /// The signs the keyer sent or the straight key measured so far.
    [[nodiscard]] QString signs() const { return QString::fromStdString(decoder.decodeBuffer()); }

    Sidetone sidetone;
    // Members start in declaration order, so sidetone already exists when its address is handed to
    // inputs.
    KeyInputs inputs{straightKey, keyer, &sidetone};
};

} // namespace

class KeyInputsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mouseButtons_data() {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("sign");
        // Holding a button 250 ms gives one dash or two dots, and the straight key takes 250 ms as
        // a dash; the right button does nothing for the straight key.
        QTest::newRow("normal, left is the dash") << KeyMode::ElectronicNormal << true << "-";
        QTest::newRow("normal, right is the dot") << KeyMode::ElectronicNormal << false << "..";
        QTest::newRow("reverse, left is the dot") << KeyMode::ElectronicReverse << true << "..";
        QTest::newRow("reverse, right is the dash") << KeyMode::ElectronicReverse << false << "-";
        QTest::newRow("straight key, left") << KeyMode::StraightKey << true << "-";
        QTest::newRow("straight key, right does nothing") << KeyMode::StraightKey << false << "";
    }
    void mouseButtons() {
        QFETCH(KeyMode, mode);
        QFETCH(bool, left);
        QFETCH(QString, sign);
        InputRig rig(mode);
        const MouseButton button = left ? MouseButton::Left : MouseButton::Right;
        rig.inputs.mousePress(button, rig.now());
        rig.advance(250); // a dash for the straight key; a held dot repeats once
        rig.inputs.mouseRelease(button, rig.now());
        QCOMPARE(rig.signs(), sign);
    }

    void pointerLeavingThePictureReleasesThePaddles() {
        InputRig rig(KeyMode::ElectronicNormal);
        rig.inputs.mousePress(MouseButton::Right, rig.now());
        // Leaving the picture must release the held dot paddle at once, so only one dot, decoded
        // as "E", is sent before the word gap.
        rig.inputs.pointerLeftKeyPicture();
        rig.advance(3000);
        QCOMPARE(rig.text(), QStringLiteral("E "));
    }

    void ctrlAutoRepeatGivesOneElement() {
        InputRig rig(KeyMode::CtrlKey);
        // The first argument tells whether the event is an auto-repeat; this press is the real
        // one.
        rig.inputs.ctrlPress(false, rig.now());
        for (int k = 0; k < 10; ++k) {
            rig.advance(30);
            // Ten repeated release and press pairs 30 ms apart must not split the element.
            rig.inputs.ctrlRelease(true, rig.now());
            rig.inputs.ctrlPress(true, rig.now());
        }
        rig.inputs.ctrlPress(false, rig.now()); // a repeat some systems do not mark
        // The unmarked repeat press is absorbed, and only this real release ends the element.
        rig.inputs.ctrlRelease(false, rig.now());
        rig.advance(1000);
        QCOMPARE(rig.text(), QStringLiteral("T "));
        // The ten 30 ms steps give 10 × 30 = 300 ms, one element decoded as "T".
        QCOMPARE(rig.straightKey.lastLengthMs(), 300);
    }

    void straightKeySoundsTheSidetone() {
        InputRig rig(KeyMode::StraightKey, KeyerPort::Com);
        QSignalSpy picture(&rig.inputs, &KeyInputs::straightKeyChanged);
        // DSR is the dot line here; only CTS works as the straight key, and only CTS moves the
        // sidetone.
        rig.inputs.comLineChanged(ComLine::Dsr, true, rig.now()); // the DOT line: not the key
        QVERIFY(!rig.sidetone.keyDown());
        rig.inputs.comLineChanged(ComLine::Cts, true, rig.now());
        QVERIFY(rig.sidetone.keyDown());
        rig.inputs.setOptions({KeyMode::ElectronicNormal, KeyerPort::Com, {}});
        QVERIFY(!rig.sidetone.keyDown()); // another mode stops it
        // Only the CTS press is counted: the DSR change and the mode switch emit nothing.
        QCOMPARE(picture.size(), 1);
    }

    void comLinesAsPaddles_data() {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<ComLine>("line");
        QTest::addColumn<QString>("sign");
        // By default DSR carries the dot and CTS the dash; the reverse mode swaps them, and DCD
        // keys nothing.
        QTest::newRow("normal, DSR is the dot") << KeyMode::ElectronicNormal << ComLine::Dsr << ".";
        QTest::newRow("normal, CTS is the dash")
            << KeyMode::ElectronicNormal << ComLine::Cts << "-";
        QTest::newRow("reverse, DSR is the dash")
            << KeyMode::ElectronicReverse << ComLine::Dsr << "-";
        QTest::newRow("normal, DCD is unused") << KeyMode::ElectronicNormal << ComLine::Dcd << "";
    }
    void comLinesAsPaddles() {
        QFETCH(KeyMode, mode);
        QFETCH(ComLine, line);
        QFETCH(QString, sign);
        InputRig rig(mode, KeyerPort::Com);
        QSignalSpy shown(&rig.inputs, &KeyInputs::comLineShown);
        rig.inputs.comLineChanged(line, true, rig.now());
        rig.advance(10);
        rig.inputs.comLineChanged(line, false, rig.now());
        QCOMPARE(rig.signs(), sign);
        // comLineShown fires for the press and the release even when the line keys nothing, as DCD
        // does.
        QCOMPARE(shown.size(), 2);
    }

    void eventsOfAnotherPortAreIgnored() {
        // With the joystick chosen, mouse and COM events are ignored, and only joystick button 1
        // works as the straight key.
        InputRig rig(KeyMode::StraightKey, KeyerPort::Joystick);
        rig.inputs.mousePress(MouseButton::Left, rig.now());
        rig.inputs.comLineChanged(ComLine::Cts, true, rig.now());
        QVERIFY(!rig.inputs.straightKeyDown());
        rig.inputs.joystickButton(2, true, rig.now());
        QVERIFY(!rig.inputs.straightKeyDown());
        rig.inputs.joystickButton(1, true, rig.now());
        QVERIFY(rig.inputs.straightKeyDown());
        rig.inputs.setActive(false);
        // While inactive, the release is ignored, so the key stays down.
        rig.inputs.joystickButton(1, false, rig.now());
        QVERIFY(rig.inputs.straightKeyDown());
    }

    void joystickSecondButtonSwitchesToDots() {
        InputRig rig(KeyMode::ElectronicNormal, KeyerPort::Joystick);
        rig.inputs.joystickButton(1, true, rig.now());
        QVERIFY(rig.keyer.held(Paddle::Dash));
        // Pressing the second button switches the paddle from dash to dot instead of holding both.
        rig.inputs.joystickButton(2, true, rig.now());
        QVERIFY(rig.keyer.held(Paddle::Dot));
        QVERIFY(!rig.keyer.held(Paddle::Dash));
        rig.inputs.joystickButton(1, false, rig.now()); // either release releases both
        QVERIFY(!rig.keyer.held(Paddle::Dot));
        QVERIFY(!rig.keyer.held(Paddle::Dash));
    }

    void joystickReverse() {
        InputRig rig(KeyMode::ElectronicReverse, KeyerPort::Joystick);
        // Reverse mode swaps the buttons: 2 is the dash and 1 the dot, and the last press wins.
        rig.inputs.joystickButton(2, true, rig.now());
        QVERIFY(rig.keyer.held(Paddle::Dash));
        rig.inputs.joystickButton(1, true, rig.now());
        QVERIFY(rig.keyer.held(Paddle::Dot));
        QVERIFY(!rig.keyer.held(Paddle::Dash));
        rig.inputs.joystickButton(1, false, rig.now());
        QVERIFY(!rig.keyer.held(Paddle::Dot));
    }

    void dotAndDashLinesStayApart_data() {
        QTest::addColumn<bool>("choosingDot");
        QTest::addColumn<ComLine>("chosen");
        QTest::addColumn<ComLine>("moved");
        QTest::newRow("DOT DSR moves DASH to CTS") << true << ComLine::Dsr << ComLine::Cts;
        QTest::newRow("DOT CTS moves DASH to DSR") << true << ComLine::Cts << ComLine::Dsr;
        QTest::newRow("DOT CD moves DASH to CTS") << true << ComLine::Dcd << ComLine::Cts;
        QTest::newRow("DASH DSR moves DOT to CTS") << false << ComLine::Dsr << ComLine::Cts;
        QTest::newRow("DASH CTS moves DOT to DSR") << false << ComLine::Cts << ComLine::Dsr;
        QTest::newRow("DASH CD moves DOT to DSR") << false << ComLine::Dcd << ComLine::Dsr;
    }
    void dotAndDashLinesStayApart() {
        QFETCH(bool, choosingDot);
        QFETCH(ComLine, chosen);
        QFETCH(ComLine, moved);
        // Both lines start equal, so choosing one always collides, and the other must move to the
        // line each row gives.
        const ComKeyLines same{chosen, chosen};
        const ComKeyLines result = choosingDot ? same.withDot(chosen) : same.withDash(chosen);
        QCOMPARE(choosingDot ? result.dot : result.dash, chosen);
        QCOMPARE(choosingDot ? result.dash : result.dot, moved);
    }

    void lastPowerLineStaysChecked() {
        KeyerPowerLines power;
        power.setDtr(false);
        // The value counts DTR as 1 and RTS as 2: clearing DTR leaves only RTS, 2.
        QCOMPARE(power.lineSet(), 2);
        power.setRts(false);
        // Clearing RTS as well would leave no line, so DTR comes back on and the value is 1.
        QCOMPARE(power.lineSet(), 1);
        power.setRts(true);
        // Turning RTS back on gives both lines, 1 + 2 = 3.
        QCOMPARE(power.lineSet(), 3);
    }
};

QTEST_GUILESS_MAIN(KeyInputsTest)
#include "keyinputstest.moc"
