// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <vector>

namespace kalventor::app {

/// The program's recorded sounds, built into the executable.
class SoundResources {
public:
    /// The sound played when a random series or a quiz ends (`SON_FERMETURE_SESSION`), as
    /// 22050 Hz 16-bit stereo samples; empty if the resource is damaged.
    [[nodiscard]] static std::vector<std::int16_t> closingSound();
    /// The applause of the Monitoring mode's kids display ("APP.WAV"), as 22050 Hz 16-bit
    /// stereo samples; empty if the resource is damaged.
    [[nodiscard]] static std::vector<std::int16_t> applause();
};

} // namespace kalventor::app
