// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/monitorchannels.h"

#include <array>
#include <utility>

namespace kalventor::app {

using KeyPort = monitor::KeyerPort;
using monitor::MonitorMode;

namespace {

// the settings file's channel of each monitoring mode, one row each way
constexpr std::array<std::pair<MonitorChannel, MonitorMode>, 6> channelModes{{
    {MonitorChannel::Left, MonitorMode::Left},
    {MonitorChannel::Right, MonitorMode::Right},
    {MonitorChannel::ElKeyN, MonitorMode::ElectronicNormal},
    {MonitorChannel::ElKeyR, MonitorMode::ElectronicReverse},
    {MonitorChannel::SimpleKey, MonitorMode::StraightKey},
    {MonitorChannel::CtrlKey, MonitorMode::CtrlKey},
}};

} // namespace

// This is a linear search over the six-row table; a channel not found there maps to the Left mode.
MonitorMode modeOf(MonitorChannel channel) {
    for (const auto& [stored, mode] : channelModes) {
        if (stored == channel) {
            return mode;
        }
    }
    return MonitorMode::Left;
}

// This is the reverse lookup over the same table, so a channel and its mode round-trip. A mode not
// found maps to the Left channel.
MonitorChannel channelOf(MonitorMode mode) {
    for (const auto& [channel, shown] : channelModes) {
        if (shown == mode) {
            return channel;
        }
    }
    return MonitorChannel::Left;
}

// Only the four keyed modes yield a key mode. Left, Right and an empty input yield none, which
// chooseMode then tries as a sound-card mode.
std::optional<monitor::KeyMode> keyModeOf(std::optional<MonitorMode> mode) {
    if (!mode) {
        return std::nullopt;
    }
    switch (*mode) {
    case MonitorMode::StraightKey:
        return monitor::KeyMode::StraightKey;
    case MonitorMode::ElectronicNormal:
        return monitor::KeyMode::ElectronicNormal;
    case MonitorMode::ElectronicReverse:
        return monitor::KeyMode::ElectronicReverse;
    case MonitorMode::CtrlKey:
        return monitor::KeyMode::CtrlKey;
    default:
        return std::nullopt;
    }
}

// Dsr and Cts map by name, and every other value becomes Dcd, so a stored line that is neither
// reads as Dcd.
monitor::ComLine lineOf(KeyerLine line) {
    return line == KeyerLine::Dsr   ? monitor::ComLine::Dsr
           : line == KeyerLine::Cts ? monitor::ComLine::Cts
                                    : monitor::ComLine::Dcd;
}

// This mirrors lineOf: any line other than Dsr or Cts is stored as Dcd.
KeyerLine settingsLineOf(monitor::ComLine line) {
    return line == monitor::ComLine::Dsr   ? KeyerLine::Dsr
           : line == monitor::ComLine::Cts ? KeyerLine::Cts
                                           : KeyerLine::Dcd;
}

// Only Left and Right record from the sound card; every keyed mode gives none, which chooseMode
// reads as a keyed mode.
std::optional<monitor::AudioChannel> audioChannelOf(MonitorMode mode) {
    if (mode == MonitorMode::Left) {
        return monitor::AudioChannel::Left;
    }
    if (mode == MonitorMode::Right) {
        return monitor::AudioChannel::Right;
    }
    return std::nullopt;
}

// Game is the joystick port. Any stored value other than Game or Com becomes the mouse, so an
// unknown setting falls back to mouse keying.
KeyPort portOf(app::KeyerPort port) {
    return port == app::KeyerPort::Game  ? KeyPort::Joystick
           : port == app::KeyerPort::Com ? KeyPort::Com
                                         : KeyPort::Mouse;
}

// This mirrors portOf: the mouse and any port other than joystick or COM are stored as Mouse.
app::KeyerPort settingsPortOf(KeyPort port) {
    return port == KeyPort::Joystick ? app::KeyerPort::Game
           : port == KeyPort::Com    ? app::KeyerPort::Com
                                     : app::KeyerPort::Mouse;
}

} // namespace kalventor::app
