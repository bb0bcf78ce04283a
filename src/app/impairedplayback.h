// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/signalimpairments.h"

#include <QObject>
#include <functional>

namespace kalventor::app {

/// A mode whose playing noise, fading and drift reach (the random series, a file): its QRN,
/// QSB and QRH switches, the hook of its player, and the moments the impairments start
/// again. The mode fills one; the impairments feature reads it without knowing the mode.
class ImpairedPlayback : public QObject {
    Q_OBJECT
public:
    /// What the player asks once per buffer, for a character or a silence.
    using Source = std::function<audio::Impairments(bool character)>;
    struct Hooks {
        std::function<audio::ImpairmentSwitches()> switches;
        std::function<void(Source)> install;
    };

    explicit ImpairedPlayback(Hooks hooks, QObject* parent = nullptr)
        : QObject(parent), m_hooks(std::move(hooks)) {}

    /// The impairments switched on in the mode's panel now.
    [[nodiscard]] audio::ImpairmentSwitches switches() const { return m_hooks.switches(); }
    /// The mode's player asks `source` from now on.
    void setSource(Source source) { m_hooks.install(std::move(source)); }

Q_SIGNALS:
    /// Playing starts: a new fading phase, and with `fromBasePitch` the drift starts over.
    void started(bool fromBasePitch);
    /// The pitch goes back to where the user set it (Stop, the end of a file).
    void basePitchRequested();
    /// A right click on the mode's QRN (0), QSB (1) or QRH (2) button.
    void settingsRequested(int window);
    void driftToggled(bool down);

private:
    Hooks m_hooks;
};

} // namespace kalventor::app
