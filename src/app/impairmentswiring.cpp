// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/impairmentswiring.h"

#include "app/randomwiring.h"
#include "app/settings/settings.h"
#include "audio/playbackengine.h"
#include "audio/soundcontrols.h"
#include "training/randomgroupscontroller.h"
#include "training/views/randompanel.h"

namespace kalventor::app {

ImpairmentsWiring::ImpairmentsWiring(Context context, QObject* parent)
    : QObject(parent), m_ctx(context), m_impairments(context.random) {
    auto& controller = m_ctx.randomMode.controller();
    controller.setImpairmentSource([this](bool character) {
        const auto down = m_ctx.randomMode.randomPanel().impairments();
        return m_impairments.next({down.noise, down.fading, down.drift}, character,
                                  m_ctx.engine.timing().wpm);
    });
    connect(&controller, &training::RandomGroupsController::seriesStarting, this, [this] {
        m_impairments.randomizeFadingPhase(m_ctx.engine.timing().wpm);
        backToBasePitch();
    });
    connect(&controller, &training::RandomGroupsController::nominalPitchRequested, this,
            &ImpairmentsWiring::backToBasePitch);
    connect(&m_ctx.controls, &audio::SoundControls::speedChanged, this,
            [this](int wpm) { m_impairments.randomizeFadingPhase(wpm); });
}

void ImpairmentsWiring::applySettings(const Settings& settings) {
    const auto& s = settings.impairments;
    m_noiseLevel = s.noiseLevel;
    const audio::NoiseSettings noise{audio::NoiseSettings::amplitudeForSlider(s.noiseLevel),
                                     s.noiseBandwidth};
    m_impairments.setNoise(noise);
    m_impairments.setFading({s.qsbLevel, s.qsbSpeed});
    m_impairments.setDrift({s.drift.amount, s.drift.upperHz, s.drift.lowerHz});
    m_impairments.setBasePitch(m_ctx.engine.toneSettings().pitchHz);
    m_ctx.engine.setNoiseSettings(noise);
}

void ImpairmentsWiring::storeSettings(Settings& settings) const {
    auto& s = settings.impairments;
    s.noiseLevel = m_noiseLevel;
    s.noiseBandwidth = m_impairments.noise().hold;
    s.qsbLevel = m_impairments.fading().depthDb;
    s.qsbSpeed = m_impairments.fading().speed;
    s.drift.amount = m_impairments.drift().stepHz;
    s.drift.upperHz = m_impairments.drift().upperHz;
    s.drift.lowerHz = m_impairments.drift().lowerHz;
}

void ImpairmentsWiring::backToBasePitch() {
    m_impairments.restartDrift();
    audio::ToneSettings tone = m_ctx.engine.toneSettings();
    tone.pitchHz = m_impairments.basePitch();
    m_ctx.engine.setToneSettings(tone); // rebuilds only when the pitch had drifted
}

} // namespace kalventor::app
