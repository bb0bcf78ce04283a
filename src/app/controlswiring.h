// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "shell/zoomscaler.h"

#include <QObject>
#include <functional>

class QLineEdit;

namespace kalventor::audio {
class SoundControls;
class SpacingPanel;
class SoundCardPanel;
class ZoomWindow;
class PlaybackEngine;
} // namespace kalventor::audio
namespace kalventor::sources {
class TextEntry;
}

namespace kalventor::app {

class SettingsPanels;
class ShellServices;
class SoundCardChoice;

/// Connects the speed, level and weight controls, the spacing panel, the sound-card panel,
/// the text-replay menu and the zoom window to their owners, and keeps their settings.
class ControlsWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What the sound controls need beyond the common context.
    struct Options {
        SoundCardChoice& soundCard;
        /// True while anything plays that a sound-card change would cut.
        std::function<bool()> anythingPlaying;
    };

    ControlsWiring(const FeatureContext& context, Options options, QObject* parent = nullptr);
    ~ControlsWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    void languageChanged() override;
    /// The zoom window is not one of the windows hidden at a change of enlargement: it is
    /// enlarged where it stands.
    void enlarged(const shell::ZoomStep& step, bool atStart) override;

    [[nodiscard]] audio::ZoomWindow& zoom() { return *m_zoom; }
    [[nodiscard]] const audio::ZoomWindow& zoom() const { return *m_zoom; }
    /// The sound-card panel's OK button.
    void soundCardOk();
    /// The sound devices have been listed since the program started: an open sound-card
    /// panel shows them.
    void soundDevicesListed();
    /// The instructor's "Fixed speed": the speed arrows, the speed box and the speed keys
    /// are locked, or usable again.
    void setSpeedFixed(bool fixed);

private:
    void connectSpeedAndLevel();
    void showRealSpeed(QLineEdit* speedBox);
    void connectWeight();
    void connectSpacingPanel();
    void connectSoundCardPanel();
    void openSoundCardPanel();
    void showSoundDevices();
    void connectTextMenu();
    void connectZoom();

    FeatureContext m_context;
    Options m_options;
    audio::SpacingPanel* m_spacing;
    audio::SoundCardPanel* m_soundCardPanel;
    std::unique_ptr<audio::ZoomWindow> m_zoom;
    shell::ZoomScaler m_zoomScaler;
};

} // namespace kalventor::app
