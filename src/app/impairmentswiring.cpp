// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/impairmentswiring.h"

#include "app/impairedplayback.h"
#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "audio/soundcontrols.h"
#include "audio/views/impairmentwindows.h"
#include "audio/views/pitchwindow.h"
#include "shell/windowparts.h"
#include "sources/textentry.h"

#include <QAction>

namespace kalventor::app {

namespace {
constexpr int impairmentsHelpTopic = 3;
}

// The four settings windows are parented to the main window's widget, and m_impairments is built
// on the context's random generator.
ImpairmentsWiring::ImpairmentsWiring(const FeatureContext& context, Options options,
                                     QObject* parent)
    : QObject(parent), m_ctx(context), m_options(std::move(options)), m_impairments(context.random),
      m_noiseWindow(new audio::NoiseWindow(&context.frame.widget())),
      m_fadingWindow(new audio::FadingWindow(&context.frame.widget())),
      m_driftWindow(new audio::DriftWindow(&context.frame.widget())),
      m_pitchWindow(new audio::PitchWindow(&context.frame.widget())) {
    connectWindows();
    // Only the modes given at construction are wired; each gets its impairment source and its four
    // signals connected here.
    for (ImpairedPlayback* mode : m_options.modes) {
        connectMode(*mode);
    }
    // A speed change draws the fading phase again for the new words per minute, so the fading
    // keeps pace with the new speed.
    connect(&m_ctx.controls, &audio::SoundControls::speedChanged, this,
            [this](int wpm) { m_impairments.randomizeFadingPhase(wpm); });
}

// Maps the index sent by settingsRequested: 0 opens the noise window, 1 the fading window, and 2
// or any other value the drift window.
void ImpairmentsWiring::showWindow(int window) {
    switch (window) {
    case 0:
        showNoiseWindow();
        break;
    case 1:
        showFadingWindow();
        break;
    default:
        showDriftWindow();
        break;
    }
}

void ImpairmentsWiring::connectMode(ImpairedPlayback& mode) {
    ImpairedPlayback* source = &mode;
    // The source keeps a pointer to the mode, not a copy of its switches. Each buffer therefore
    // reads the panel's switches and the engine's speed as they are at that moment, so a button
    // pressed mid-series acts from the next buffer on.
    mode.setSource([this, source](bool character) {
        return m_impairments.next(source->switches(), character, m_ctx.engine.timing().wpm);
    });
    // Every start draws a new fading phase; only a start from the base pitch also restarts the
    // drift and puts the engine's pitch back.
    connect(&mode, &ImpairedPlayback::started, this, [this](bool fromBasePitch) {
        m_impairments.randomizeFadingPhase(m_ctx.engine.timing().wpm);
        if (fromBasePitch) {
            backToBasePitch();
        }
    });
    connect(&mode, &ImpairedPlayback::basePitchRequested, this,
            &ImpairmentsWiring::backToBasePitch);
    // every mode lists its windows in the same order: noise, fading, drift
    connect(&mode, &ImpairedPlayback::settingsRequested, this, &ImpairmentsWiring::showWindow);
    connect(&mode, &ImpairedPlayback::driftToggled, this, &ImpairmentsWiring::driftToggled);
}

void ImpairmentsWiring::connectWindows() {
    const auto& menus = m_ctx.parts.impairmentMenus;
    connect(menus.noise, &QAction::triggered, this, &ImpairmentsWiring::showNoiseWindow);
    connect(menus.qsb, &QAction::triggered, this, &ImpairmentsWiring::showFadingWindow);
    connect(menus.drift, &QAction::triggered, this, &ImpairmentsWiring::showDriftWindow);
    connect(menus.pitch, &QAction::triggered, this, &ImpairmentsWiring::showPitchWindow);
    // A new tone in the pitch window goes through pitchChosen, which updates the base pitch, the
    // engine's tone and an open drift window together.
    connect(m_pitchWindow, &audio::PitchWindow::toneChanged, this, &ImpairmentsWiring::pitchChosen);
    connect(m_pitchWindow, &audio::PitchWindow::testClicked, this, [this] {
        // Test only plays when nothing is queued, so pressing it during playback does nothing. The
        // single-shot connection removes itself after the first playbackFinished, so repeated
        // tests do not pile up focus handlers.
        if (m_ctx.engine.playQueue().empty()) {
            (void)m_ctx.textEntry.keyTyped(U'v');
            // typing goes through the text box; once the v is heard the window has the keys
            connect(
                &m_ctx.engine, &audio::PlaybackEngine::playbackFinished, m_pitchWindow,
                [this] { m_pitchWindow->activateWindow(); }, Qt::SingleShotConnection);
        }
    });
    // One help topic is shared by the noise, fading, pitch and drift picture windows.
    const auto openHelp = [this] { m_ctx.shell.openHelp(impairmentsHelpTopic); };
    connect(m_noiseWindow, &audio::NoiseWindow::helpRequested, this, openHelp);
    connect(m_fadingWindow, &audio::FadingWindow::helpRequested, this, openHelp);
    connect(m_pitchWindow, &audio::PitchWindow::helpRequested, this, openHelp);
    connect(&m_driftWindow->picture(), &audio::DriftPictureWindow::helpRequested, this, openHelp);
    connect(m_noiseWindow, &audio::NoiseWindow::changed, this, &ImpairmentsWiring::noiseChosen);
    // Depth and speed arrive as separate signals, so each handler copies the other field from the
    // current fading settings rather than from the window.
    connect(m_fadingWindow, &audio::FadingWindow::depthChanged, this, [this] {
        m_impairments.setFading({m_fadingWindow->depthDb(), m_impairments.fading().speed});
    });
    connect(m_fadingWindow, &audio::FadingWindow::speedChanged, this, [this] {
        m_impairments.setFading({m_impairments.fading().depthDb, m_fadingWindow->speed()});
        // A new fading speed also draws the phase again at the engine's current speed, as a speed
        // change or a start does.
        m_impairments.randomizeFadingPhase(m_ctx.engine.timing().wpm);
    });
    // Any change in the drift window replaces step, upper and lower limit together.
    connect(m_driftWindow, &audio::DriftWindow::changed, this, [this] {
        m_impairments.setDrift(
            {m_driftWindow->step(), m_driftWindow->upper(), m_driftWindow->lower()});
    });
}

void ImpairmentsWiring::showNoiseWindow() {
    // The window is given the stored slider position, not the amplitude derived from it in
    // noiseChosen.
    m_noiseWindow->show(m_noiseLevel, m_impairments.noise().hold);
    m_noiseWindow->raise();
}

void ImpairmentsWiring::showFadingWindow() {
    m_fadingWindow->show(m_impairments.fading().depthDb, m_impairments.fading().speed);
    m_fadingWindow->raise();
}

// Strips the mnemonic marker from the drift menu caption; for example "Q&RH" becomes "QRH".
QString ImpairmentsWiring::driftTitle() const {
    QString title = m_ctx.parts.impairmentMenus.drift->text();
    title.remove(QLatin1Char('&'));
    return title;
}

void ImpairmentsWiring::languageChanged() {
    // A hidden window needs no retitle, since showDriftWindow sets the title each time it opens.
    if (m_driftWindow->isVisible()) {
        m_driftWindow->setWindowTitle(driftTitle());
    }
}

void ImpairmentsWiring::showDriftWindow() {
    const auto& drift = m_impairments.drift();
    // The drift window is given the engine's current pitch, which may already have drifted away
    // from the base pitch.
    m_driftWindow->show(driftTitle(), drift.stepHz, drift.upperHz, drift.lowerHz,
                        static_cast<int>(m_ctx.engine.toneSettings().pitchHz));
    m_driftWindow->raise();
}

void ImpairmentsWiring::showPitchWindow() {
    // The pitch window shows the base pitch rather than the engine's current, possibly drifted,
    // pitch.
    m_pitchWindow->show(static_cast<int>(m_impairments.basePitch()), m_harmonic);
    m_pitchWindow->raise();
}

void ImpairmentsWiring::setPitchFixed(bool fixed) {
    m_ctx.parts.impairmentMenus.pitch->setEnabled(!fixed);
    if (fixed) {
        m_pitchWindow->hide();
    }
}

// The base pitch is set before the tone, so drift measures from the new pitch; m_harmonic is kept
// for storeSettings and the next showPitchWindow.
void ImpairmentsWiring::pitchChosen() {
    const int pitch = m_pitchWindow->pitchHz();
    m_harmonic = m_pitchWindow->harmonic();
    m_impairments.setBasePitch(pitch);
    m_ctx.controls.setTone(pitch, m_harmonic); // the tables are built again
    if (m_driftWindow->isVisible()) {
        m_driftWindow->setPitch(pitch); // F0 and the limits follow the pitch
    }
}

void ImpairmentsWiring::driftToggled(bool down) {
    // Pressing drift makes the pitch heard now the new base; releasing it restarts the drift and
    // returns the engine to that base.
    if (down) {
        m_impairments.setBasePitch(m_ctx.engine.toneSettings().pitchHz);
    } else {
        backToBasePitch();
    }
}

void ImpairmentsWiring::noiseChosen() {
    // The slider position is kept for the settings and converted to an amplitude; the impairments
    // and the engine receive the same noise settings.
    m_noiseLevel = m_noiseWindow->position();
    const audio::NoiseSettings noise{audio::NoiseSettings::amplitudeForSlider(m_noiseLevel),
                                     m_noiseWindow->hold()};
    m_impairments.setNoise(noise);
    m_ctx.engine.setNoiseSettings(noise); // the noise table is built again
}

void ImpairmentsWiring::applySettings(const Settings& settings) {
    const auto& s = settings.impairments;
    m_noiseLevel = s.noiseLevel;
    const audio::NoiseSettings noise{audio::NoiseSettings::amplitudeForSlider(s.noiseLevel),
                                     s.noiseBandwidth};
    m_impairments.setNoise(noise);
    m_impairments.setFading({s.qsbLevel, s.qsbSpeed});
    m_impairments.setDrift({s.drift.amount, s.drift.upperHz, s.drift.lowerHz});
    // The base pitch is read from the engine, not from the stored settings, so it matches them
    // only if the engine's tone was applied before this runs.
    m_impairments.setBasePitch(m_ctx.engine.toneSettings().pitchHz);
    m_harmonic = settings.sound.examPitch();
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
    // notePitchHz holds either the harmonic marker value or the base pitch as an int;
    // applySettings reads it back through examPitch().
    settings.sound.notePitchHz =
        m_harmonic ? SoundSettings::examPitchVariant : static_cast<int>(m_impairments.basePitch());
}

// Restarts the drift first, then copies the engine's tone settings, changing only the pitch to the
// base so the other tone fields are kept.
void ImpairmentsWiring::backToBasePitch() {
    m_impairments.restartDrift();
    audio::ToneSettings tone = m_ctx.engine.toneSettings();
    tone.pitchHz = m_impairments.basePitch();
    m_ctx.engine.setToneSettings(tone); // rebuilds only when the pitch had drifted
}

} // namespace kalventor::app
