// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"
#include "monitor/audioinputdecoder.h"
#include "monitor/keyinputs.h"
#include "monitor/views/monitorpanel.h"

#include <optional>

/// The monitoring modes, keyer ports and key lines as the settings file names them, and
/// which modes key and which record from the sound card.
namespace kalventor::app {

[[nodiscard]] monitor::MonitorMode modeOf(MonitorChannel channel);
[[nodiscard]] MonitorChannel channelOf(monitor::MonitorMode mode);
/// The keyed mode a monitoring mode is; none for the sound-card modes.
[[nodiscard]] std::optional<monitor::KeyMode> keyModeOf(std::optional<monitor::MonitorMode> mode);
/// The sound-card channel a monitoring mode records; none for the keyed modes.
[[nodiscard]] std::optional<monitor::AudioChannel> audioChannelOf(monitor::MonitorMode mode);
[[nodiscard]] monitor::ComLine lineOf(KeyerLine line);
[[nodiscard]] KeyerLine settingsLineOf(monitor::ComLine line);
[[nodiscard]] monitor::KeyerPort portOf(KeyerPort port);
[[nodiscard]] KeyerPort settingsPortOf(monitor::KeyerPort port);

} // namespace kalventor::app
