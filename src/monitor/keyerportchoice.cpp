// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/keyerportchoice.h"

namespace kalventor::monitor {

namespace {

KeyerPortOutcome settled(KeyerPort port) {
    KeyerPortOutcome outcome;
    outcome.port = port;
    // Only the COM port enables the COM controls.
    outcome.comControlsEnabled = port == KeyerPort::Com;
    outcome.caption = keyBoxCaption(port);
    return outcome;
}

KeyerPortOutcome fallBackToMouse(const QString& warning) {
    KeyerPortOutcome outcome = settled(KeyerPort::Mouse);
    outcome.warning = warning;
    // A fallback always lands on the mouse, carries the warning and sets modesUnchecked.
    outcome.modesUnchecked = true;
    return outcome;
}

} // namespace

QString keyBoxCaption(KeyerPort port) {
    switch (port) {
    case KeyerPort::Joystick:
        return QStringLiteral("JOYSTICK / CTRL");
    case KeyerPort::Com:
        return QStringLiteral("COM / CTRL");
    case KeyerPort::Mouse:
        break;
    }
    // The mouse and any value not named above get the mouse caption.
    return QStringLiteral("MOUSE / CTRL");
}

KeyerPortOutcome chooseKeyerPort(KeyerPort port, const KeySourcesPresent& present,
                                 const base::LocalizedTexts& texts) {
    // A missing joystick or an unselected COM port falls back to the mouse with the matching
    // warning.
    if (port == KeyerPort::Joystick && !present.joystick) {
        return fallBackToMouse(texts.noJoystick);
    }
    if (port == KeyerPort::Com && !present.comPortSelected) {
        return fallBackToMouse(texts.noComKeyerPort);
    }
    KeyerPortOutcome outcome = settled(port);
    if (port == KeyerPort::Mouse) {
        // Choosing the mouse still sets a warning, the mouse hint, though nothing failed.
        outcome.warning = texts.mouseKeyHint;
    }
    return outcome;
}

KeyerPortOutcome chooseKeyMode(KeyMode mode, KeyerPort port, const KeySourcesPresent& present,
                               const base::LocalizedTexts& texts) {
    // With the Ctrl key or the monitor hidden, the port is accepted without checking that it is
    // present.
    if (mode == KeyMode::CtrlKey || !present.monitoringVisible) {
        return settled(port);
    }
    if (port == KeyerPort::Joystick && !present.joystick) {
        return fallBackToMouse(texts.noJoystick);
    }
    if (port == KeyerPort::Com && !present.comPortSelected) {
        // The COM warning depends on the mode: one text for the straight key, another for the
        // electronic key. Unlike chooseKeyerPort, no mouse hint is given here.
        return fallBackToMouse(mode == KeyMode::StraightKey ? texts.noComStraightKey
                                                            : texts.noComElectronicKey);
    }
    return settled(port);
}

} // namespace kalventor::monitor
