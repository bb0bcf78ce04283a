// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/modechoice.h"

#include <QSize>

class QWidget;

namespace kalventor::base {
class Clock;
class RandomGenerator;
} // namespace kalventor::base
namespace kalventor::morse {
class MorseTable;
}
namespace kalventor::audio {
class PlaybackEngine;
class SoundControls;
} // namespace kalventor::audio
namespace kalventor::sources {
class TextEntry;
}
namespace kalventor::shell {
struct WindowParts;
}

namespace kalventor::app {

class PlaybackArbiter;
class SettingsPanels;
class ShellServices;

/// The main window as a feature sees it beyond its own controls: the parent of the
/// feature's own windows, the mode shown, the window's size and the keying lamps.
class MainFrame {
public:
    virtual ~MainFrame() = default;

    [[nodiscard]] virtual QWidget& widget() = 0;
    [[nodiscard]] virtual shell::ModeChoice currentMode() const = 0;
    [[nodiscard]] virtual QSize size() const = 0;
    virtual void setWindowSize(QSize size) = 0;
    virtual void showKeyingLamps(bool ptt, bool cw) = 0;
    /// Shows the mode's button unchecked: the mode was refused before it started.
    virtual void uncheckModeButton(shell::ModeChoice mode) = 0;
};

/// What the program gives every feature: its services, the window's controls, the arbiter
/// of the shared controls and playback, and the program's engine, clock and random source.
/// A feature's own needs beyond these come in its own options.
struct FeatureContext {
    ShellServices& shell;
    MainFrame& frame;
    /// The window's controls; a feature uses its own, and the shared ones through `arbiter`.
    const shell::WindowParts& parts;
    PlaybackArbiter& arbiter;
    audio::PlaybackEngine& engine;
    audio::SoundControls& controls;
    sources::TextEntry& textEntry;
    /// The Morse table in use, with the local characters.
    morse::MorseTable& workingTable;
    base::Clock& clock;
    base::RandomGenerator& random;
    /// The settings panels that open over the mode panels, one at a time.
    SettingsPanels& panels;
};

} // namespace kalventor::app
