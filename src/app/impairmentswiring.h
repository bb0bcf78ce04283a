// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "audio/signalimpairments.h"

#include <QObject>
#include <vector>

namespace kalventor::audio {
class PlaybackEngine;
class SoundControls;
} // namespace kalventor::audio
namespace kalventor::audio {
class NoiseWindow;
class FadingWindow;
class DriftWindow;
class PitchWindow;
} // namespace kalventor::audio
namespace kalventor::sources {
class TextEntry;
}
namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::app {

class ImpairedPlayback;
class ShellServices;

/// Noise, fading and drift put into the program: the QRN, QSB and QRH buttons of the random
/// and file panels impair a series or a file while it plays; the noise settings shape the engine's
/// noise table; the fading phase is drawn again at every speed change and series start; a series
/// start and Stop put the pitch back where the user set it.
class ImpairmentsWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What this feature needs beyond the common context.
    struct Options {
        /// The modes whose playing is impaired: the random series and the file.
        std::vector<ImpairedPlayback*> modes;
    };

    explicit ImpairmentsWiring(const FeatureContext& context, Options options,
                               QObject* parent = nullptr);

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    /// An open drift window takes the drift item's new caption.
    void languageChanged() override;

    [[nodiscard]] audio::SignalImpairments& impairments() { return m_impairments; }
    /// The settings windows ("QRN", "QSB", "QRH"), shown by the menu items and a right
    /// click on the random panel's buttons.
    void showNoiseWindow();
    void showFadingWindow();
    void showDriftWindow();
    /// The pitch window ("QRI"): it sets the pitch the drift starts from.
    void showPitchWindow();
    /// The instructor's "Fixed note": the pitch command is disabled (an open pitch window
    /// closes), or enabled again.
    void setPitchFixed(bool fixed);
    [[nodiscard]] audio::NoiseWindow& noiseWindow() { return *m_noiseWindow; }
    [[nodiscard]] audio::FadingWindow& fadingWindow() { return *m_fadingWindow; }
    [[nodiscard]] audio::DriftWindow& driftWindow() { return *m_driftWindow; }
    [[nodiscard]] audio::PitchWindow& pitchWindow() { return *m_pitchWindow; }

private:
    /// The drift item's caption without its "&".
    [[nodiscard]] QString driftTitle() const;
    void backToBasePitch();
    void connectWindows();
    void connectMode(ImpairedPlayback& mode);
    void showWindow(int window);
    void noiseChosen();
    void pitchChosen();
    void driftToggled(bool down);

    FeatureContext m_ctx;
    Options m_options;
    audio::SignalImpairments m_impairments;
    int m_noiseLevel = 10;               ///< the noise slider's position, kept for the settings
    audio::NoiseWindow* m_noiseWindow;   ///< owned by the main window
    audio::FadingWindow* m_fadingWindow; ///< owned by the main window
    audio::DriftWindow* m_driftWindow;   ///< owned by the main window
    audio::PitchWindow* m_pitchWindow;   ///< owned by the main window
    bool m_harmonic = false;
};

} // namespace kalventor::app
