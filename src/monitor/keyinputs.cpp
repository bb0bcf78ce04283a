// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/keyinputs.h"

#include "monitor/electronickeyer.h"
#include "monitor/sidetone.h"
#include "monitor/straightkeyclassifier.h"

namespace kalventor::monitor {

// When the new DOT line is the present DASH line, DASH moves to CTS, or to DSR if DOT took CTS.
// Example: {Dsr, Cts}.withDot(Cts) gives {Cts, Dsr}.
ComKeyLines ComKeyLines::withDot(ComLine line) const {
    ComKeyLines result{line, dash};
    if (line == dash) {
        result.dash = line == ComLine::Cts ? ComLine::Dsr : ComLine::Cts;
    }
    return result;
}

// This is the mirror of withDot. A DASH line landing on DOT pushes DOT to DSR, or to CTS if DASH
// took DSR. Example: {Dsr, Cts}.withDash(Dsr) gives {Cts, Dsr}.
ComKeyLines ComKeyLines::withDash(ComLine line) const {
    ComKeyLines result{dot, line};
    if (line == dot) {
        result.dot = line == ComLine::Dsr ? ComLine::Cts : ComLine::Dsr;
    }
    return result;
}

// Clearing DTR forces RTS on, so these setters never bring lineSet() to 0.
void KeyerPowerLines::setDtr(bool on) {
    dtr = on;
    if (!on) {
        rts = true;
    }
}

void KeyerPowerLines::setRts(bool on) {
    rts = on;
    if (!on) {
        dtr = true;
    }
}

KeyInputs::KeyInputs(StraightKeyClassifier& straightKey, ElectronicKeyer& keyer, Sidetone* sidetone,
                     QObject* parent)
    : QObject(parent), m_straightKey(straightKey), m_keyer(keyer), m_sidetone(sidetone) {}

void KeyInputs::setOptions(const KeyInputOptions& options) {
    // CtrlKey counts as a straight key too, because both drive the classifier and the sidetone.
    const bool straight = options.mode == KeyMode::StraightKey || options.mode == KeyMode::CtrlKey;
    if (!straight) {
        stopSidetone();
    } else if (options.mode != m_options.mode) {
        // a straight key chosen: its timing starts afresh at the present speed
        m_straightKey.resetTiming();
        m_straightKey.recomputeThresholds();
    }
    // m_options is replaced only after the comparison above, which needs the old mode.
    m_options = options;
}

bool KeyInputs::accepts(KeyerPort port) const {
    // CtrlKey is left out because the CTRL key has its own handlers, which check m_active and the
    // mode themselves. In that mode, mouse, joystick and COM events are all ignored.
    return m_active && m_options.port == port && m_options.mode != KeyMode::CtrlKey;
}

bool KeyInputs::electronic() const {
    return m_options.mode == KeyMode::ElectronicNormal ||
           m_options.mode == KeyMode::ElectronicReverse;
}

void KeyInputs::straightKeyDown(KeyTime at) {
    // the tone first: it is heard, the timing of the element is not
    if (m_sidetone != nullptr) {
        m_sidetone->press();
    }
    m_sidetonePlaying = true;
    m_straightKey.keyDown(at);
    Q_EMIT straightKeyChanged(true);
}

void KeyInputs::straightKeyUp(KeyTime at) {
    stopSidetone();
    m_straightKey.keyUp(at);
    Q_EMIT straightKeyChanged(false);
}

void KeyInputs::stopSidetone() {
    if (m_sidetone != nullptr) {
        m_sidetone->release();
    }
    m_sidetonePlaying = false;
}

void KeyInputs::mousePress(MouseButton button, KeyTime at) {
    if (!accepts(KeyerPort::Mouse)) {
        return;
    }
    if (m_options.mode == KeyMode::StraightKey) {
        if (button == MouseButton::Left) {
            straightKeyDown(at);
        }
        return;
    }
    // The left button is the dash unless the mode is reverse, and the != flips it. Example: Left
    // in ElectronicNormal gives true != false, the dash; in ElectronicReverse it gives the dot.
    const bool dash = (button == MouseButton::Left) != reverse();
    m_keyer.press(dash ? Paddle::Dash : Paddle::Dot);
}

void KeyInputs::mouseRelease(MouseButton button, KeyTime at) {
    if (!accepts(KeyerPort::Mouse)) {
        return;
    }
    if (m_options.mode == KeyMode::StraightKey) {
        if (button == MouseButton::Left) {
            straightKeyUp(at);
        }
        return;
    }
    const bool dash = (button == MouseButton::Left) != reverse();
    m_keyer.release(dash ? Paddle::Dash : Paddle::Dot);
}

// No accepts() check is made, so the paddles are released whatever the mode, port or active state.
void KeyInputs::pointerLeftKeyPicture() {
    m_keyer.releaseAll();
}

void KeyInputs::joystickButton(int button, bool pressed, KeyTime at) {
    if (!accepts(KeyerPort::Joystick)) {
        return;
    }
    if (m_options.mode == KeyMode::StraightKey) {
        // Only button 1 keys the straight key; button 2 does nothing in that mode.
        if (button == 1) {
            pressed ? straightKeyDown(at) : straightKeyUp(at);
        }
        return;
    }
    joystickElectronic(button, pressed);
}

void KeyInputs::joystickElectronic(int button, bool pressed) {
    if (button != 1 && button != 2) {
        return;
    }
    // Normal: button 1 is the dash and button 2 the dot, each pressing alone, and a release
    // releases both. Reverse: the buttons swap, and each change releases the other paddle.
    const Paddle own = (button == 1) != reverse() ? Paddle::Dash : Paddle::Dot;
    // The other paddle is released first on every press and every release of button 1 or 2.
    m_keyer.release(own == Paddle::Dash ? Paddle::Dot : Paddle::Dash);
    if (pressed) {
        m_keyer.press(own, false);
    } else {
        m_keyer.release(own);
    }
}

void KeyInputs::comLineChanged(ComLine line, bool on, KeyTime at) {
    // The label is updated before the checks, so a line change is shown even when COM is not the
    // keyer port or monitoring is inactive.
    Q_EMIT comLineShown(line, on);
    if (!accepts(KeyerPort::Com)) {
        return;
    }
    if (m_options.mode == KeyMode::StraightKey) {
        // The straight key reads the DASH line; changes on the DOT line and on DCD are only shown.
        if (line == m_options.lines.dash) {
            on ? straightKeyDown(at) : straightKeyUp(at);
        }
        return;
    }
    comPaddle(line, on);
}

void KeyInputs::comPaddle(ComLine line, bool on) {
    if (line != m_options.lines.dot && line != m_options.lines.dash) {
        return;
    }
    // In reverse mode the configured DASH line presses the dot paddle, and the DOT line presses
    // the dash.
    const bool dash = (line == m_options.lines.dash) != reverse();
    const Paddle paddle = dash ? Paddle::Dash : Paddle::Dot;
    on ? m_keyer.press(paddle) : m_keyer.release(paddle);
}

void KeyInputs::ctrlPress(bool autoRepeat, KeyTime at) {
    // m_sidetonePlaying also blocks a press while the key is already down, so a second press
    // without a release between does not restart the element.
    if (!m_active || m_options.mode != KeyMode::CtrlKey || autoRepeat || m_sidetonePlaying) {
        return;
    }
    straightKeyDown(at);
}

void KeyInputs::ctrlRelease(bool autoRepeat, KeyTime at) {
    // Unlike the press, this has no down check: a release while up still calls straightKeyUp,
    // which releases the sidetone again.
    if (!m_active || m_options.mode != KeyMode::CtrlKey || autoRepeat) {
        return;
    }
    straightKeyUp(at);
}

} // namespace kalventor::monitor
