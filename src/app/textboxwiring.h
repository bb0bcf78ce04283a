// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"

#include <QObject>
#include <functional>

class QLineEdit;
class QAbstractButton;

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::sources {
class TextEntry;
}

namespace kalventor::app {

class PlaybackArbiter;
class ShellServices;

/// Connects the text box, its replay and clear buttons and the Stop button to the text
/// source and the engine: keys typed are queued, the replay highlight is shown, and a
/// replay holds the playback while it runs.
class TextBoxWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// `enterKey` runs for Enter in the box and returns true when a mode used it.
    TextBoxWiring(const FeatureContext& context, std::function<bool()> enterKey,
                  QObject* parent = nullptr);

    /// The text box keeps no settings of its own yet.
    void applySettings(const Settings& settings) override { (void)settings; }
    void storeSettings(Settings& settings) const override { (void)settings; }
    /// A replay plays.
    [[nodiscard]] bool busy() const override;
    void languageChanged() override;
    [[nodiscard]] QWidget* clipboardArea() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReplayCaption();
    void connectReplay();
    void connectHighlight();

    ShellServices& m_shell;
    sources::TextEntry& m_textEntry;
    audio::PlaybackEngine& m_engine;
    PlaybackArbiter& m_arbiter;
    std::function<bool()> m_enterKey;
    QLineEdit* m_box;
    QAbstractButton* m_replay;
    bool m_replayResumes = false; ///< "Resume &Text" in place of "Replay &Text"
};

} // namespace kalventor::app
