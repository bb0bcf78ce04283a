// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/mainframe.h"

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

using shell::MainFrame;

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
