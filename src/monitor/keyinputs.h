// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/keytime.h"

#include <QObject>

namespace kalventor::monitor {

class ElectronicKeyer;
class Sidetone;
class StraightKeyClassifier;

/// The keyed monitoring modes (settings values SIMPLEKEY, ELKEYN, ELKEYR, CTRLKEY).
enum class KeyMode { StraightKey, ElectronicNormal, ElectronicReverse, CtrlKey };
/// Where the straight key and the paddles come from (KEYER=GAME, MOUSE, COM).
enum class KeyerPort { Joystick, Mouse, Com };
/// The serial port's input lines a key or paddle can be wired to.
enum class ComLine { Dsr, Cts, Dcd };
enum class MouseButton { Left, Right };

/// Which serial lines carry the paddles; they never name the same line.
struct ComKeyLines {
    ComLine dot = ComLine::Dsr;
    ComLine dash = ComLine::Cts; ///< also the straight key's line

    /// The DOT line chosen: a DASH line on the same line moves away.
    [[nodiscard]] ComKeyLines withDot(ComLine line) const;
    /// The DASH line chosen: a DOT line on the same line moves away.
    [[nodiscard]] ComKeyLines withDash(ComLine line) const;
    bool operator==(const ComKeyLines&) const = default;
};

/// The keyer power lines (DTR, RTS); one of them is always chosen.
struct KeyerPowerLines {
    bool dtr = true;
    bool rts = true;

    void setDtr(bool on);
    void setRts(bool on);
    /// 1 DTR, 2 RTS, 3 both (settings POWERKEYER).
    [[nodiscard]] int lineSet() const { return (dtr ? 1 : 0) | (rts ? 2 : 0); }
};

/// What the key sources need from the settings.
struct KeyInputOptions {
    KeyMode mode = KeyMode::StraightKey;
    KeyerPort port = KeyerPort::Mouse;
    ComKeyLines lines{};
};

/// Turns the events of every key source (the mouse on the key picture, the CTRL key, the
/// joystick's buttons, the serial port's lines) into straight-key presses and paddle presses,
/// by the key mode and the keyer port. The straight key sounds the sidetone while it is down.
/// Runs on the window thread; each event carries the time it happened.
class KeyInputs : public QObject {
    Q_OBJECT
public:
    KeyInputs(StraightKeyClassifier& straightKey, ElectronicKeyer& keyer, Sidetone* sidetone,
              QObject* parent = nullptr);

    void setOptions(const KeyInputOptions& options);
    [[nodiscard]] const KeyInputOptions& options() const { return m_options; }
    /// Key events count only while the monitoring mode is shown.
    void setActive(bool active) { m_active = active; }

    void mousePress(MouseButton button, KeyTime at);
    void mouseRelease(MouseButton button, KeyTime at);
    /// The pointer moved off the key picture: every paddle is released.
    void pointerLeftKeyPicture();
    /// Joystick button 1 or 2 pressed or released.
    void joystickButton(int button, bool pressed, KeyTime at);
    /// A serial input line changed to `on`.
    void comLineChanged(ComLine line, bool on, KeyTime at);
    /// The CTRL key in the text field; auto-repeated events are ignored.
    void ctrlPress(bool autoRepeat, KeyTime at);
    void ctrlRelease(bool autoRepeat, KeyTime at);

    /// A monitoring mode other than the straight key's was chosen: a sounding sidetone stops.
    void stopSidetone();
    [[nodiscard]] bool straightKeyDown() const { return m_sidetonePlaying; }

Q_SIGNALS:
    /// The straight key went down or up (the kids' key picture).
    void straightKeyChanged(bool down);
    /// A serial line the keyer reads changed (its label turns green or red).
    void comLineShown(kalventor::monitor::ComLine line, bool on);

private:
    void straightKeyDown(KeyTime at);
    void straightKeyUp(KeyTime at);
    [[nodiscard]] bool accepts(KeyerPort port) const;
    [[nodiscard]] bool electronic() const;
    [[nodiscard]] bool reverse() const { return m_options.mode == KeyMode::ElectronicReverse; }
    void joystickElectronic(int button, bool pressed);
    void comPaddle(ComLine line, bool on);

    StraightKeyClassifier& m_straightKey;
    ElectronicKeyer& m_keyer;
    Sidetone* m_sidetone;
    KeyInputOptions m_options;
    bool m_active = true;
    bool m_sidetonePlaying = false;
};

} // namespace kalventor::monitor
