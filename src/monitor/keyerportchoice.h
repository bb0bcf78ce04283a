// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/localizedtexts.h"
#include "monitor/keyinputs.h"

#include <QString>

namespace kalventor::monitor {

/// What the window does after the keyer port or a keyed mode was chosen.
struct KeyerPortOutcome {
    KeyerPort port = KeyerPort::Mouse;
    QString warning;                 ///< shown first when not empty
    bool modesUnchecked = false;     ///< every monitoring mode button is unchecked
    bool comControlsEnabled = false; ///< the DOT and DASH groups and the power boxes
    QString caption;                 ///< the key box's caption
};

/// The state a key source can be had in.
struct KeySourcesPresent {
    bool joystick = false;
    bool comPortSelected = false; ///< the port list is not at its empty first item
    bool monitoringVisible = true;
};

/// The "KEYER port" radio group was clicked: a port that cannot be had falls back to the
/// mouse with a warning; choosing the mouse reminds where the pointer must stay.
[[nodiscard]] KeyerPortOutcome chooseKeyerPort(KeyerPort port, const KeySourcesPresent& present,
                                               const base::LocalizedTexts& texts);

/// A keyed mode was chosen with `port`: the same fallback, with the mode's own warning.
[[nodiscard]] KeyerPortOutcome chooseKeyMode(KeyMode mode, KeyerPort port,
                                             const KeySourcesPresent& present,
                                             const base::LocalizedTexts& texts);

/// "JOYSTICK / CTRL", "MOUSE / CTRL" or "COM / CTRL".
[[nodiscard]] QString keyBoxCaption(KeyerPort port);

} // namespace kalventor::monitor
