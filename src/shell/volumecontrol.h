// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kalventor::shell {

/// A program that sets the system's volume, with its arguments.
struct MixerCommand {
    QString program;
    QStringList arguments;
    friend bool operator==(const MixerCommand&, const MixerCommand&) = default;
};

/// The first installed mixer: the sound server's own volume control first, then the sound
/// page of the desktop's settings. `installed` tells whether a program of that name is on
/// the search path.
[[nodiscard]] std::optional<MixerCommand>
chooseMixer(const std::function<bool(const QString& program)>& installed);

/// The loudspeaker button of the Controls box: opens the desktop's mixer, or tells the user
/// which one to install. The mixer runs on its own, never through a shell.
class VolumeControl {
public:
    using Installed = std::function<bool(const QString& program)>;
    using Start = std::function<bool(const MixerCommand& command)>;
    using Warn = std::function<void(const QString& text)>;

    /// Looks programs up on the search path and starts them detached.
    explicit VolumeControl(Warn warn);
    VolumeControl(Installed installed, Start start, Warn warn);

    void SpeedButtonHPClick();

private:
    Installed m_installed;
    Start m_start;
    Warn m_warn;
};

} // namespace kalventor::shell
