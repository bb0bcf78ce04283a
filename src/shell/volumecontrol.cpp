// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/volumecontrol.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

namespace kalventor::shell {

namespace {

// Uses the class's translation context, so these strings are looked up as VolumeControl's.
QString tr(const char* text) {
    return QCoreApplication::translate("kalventor::shell::VolumeControl", text);
}

} // namespace

std::optional<MixerCommand> chooseMixer(const std::function<bool(const QString&)>& installed) {
    // Tried top to bottom; the first one installed wins, so the order sets the preference.
    const MixerCommand mixers[] = {
        {QStringLiteral("pavucontrol"), {}},
        {QStringLiteral("pavucontrol-qt"), {}},
        {QStringLiteral("pwvucontrol"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
        {QStringLiteral("mate-volume-control"), {}},
    };
    for (const MixerCommand& mixer : mixers) {
        if (installed(mixer.program)) {
            return mixer;
        }
    }
    return std::nullopt;
}

VolumeControl::VolumeControl(Warn warn)
    : VolumeControl(
          [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); },
          [](const MixerCommand& command) {
              return QProcess::startDetached(command.program, command.arguments);
          },
          std::move(warn)) {}

VolumeControl::VolumeControl(Installed installed, Start start, Warn warn)
    : m_installed(std::move(installed)), m_start(std::move(start)), m_warn(std::move(warn)) {}

void VolumeControl::SpeedButtonHPClick() {
    // The search runs on each click, so a mixer installed while the program runs is found.
    const std::optional<MixerCommand> mixer = chooseMixer(m_installed);
    if (!mixer) {
        m_warn(tr("No volume control was found. Install pavucontrol (PulseAudio Volume "
                  "Control) to set the volume from here."));
        return;
    }
    // A mixer that is present but fails to start gets its own message, naming the program.
    if (!m_start(*mixer)) {
        m_warn(tr("The volume control %1 could not be started.").arg(mixer->program));
    }
}

} // namespace kalventor::shell
