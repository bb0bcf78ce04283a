// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "audio/recording/recordingformat.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>

namespace kalventor::audio {
class PlaybackEngine;
class RecordingPanel;
class SoundControls;
} // namespace kalventor::audio
namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::app {

class SettingsPanels;
class ShellServices;

/// Recording as a WAV file (Tools menu): the text box or the random groups' text, the panel
/// "RECORDING AS WAVE FILE" with its size estimate, the save dialog, the files written
/// through the same code as kalventor-cli record, and the clipboard note.
class RecordingWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// Asks for the WAV file's name in `folder`, proposing `name`; empty when cancelled.
    using SaveFileChooser = std::function<QString(const QString& folder, const QString& name)>;

    /// What this feature needs beyond the common context.
    struct Options {
        std::function<QString()> memoText;   ///< the random groups' text
        std::function<bool()> randomRunning; ///< a random series runs
    };

    explicit RecordingWiring(const FeatureContext& context, Options options,
                             QObject* parent = nullptr);
    ~RecordingWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    bool closeOpenPanel() override;

    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseFile = std::move(chooser); }

    /// "Record Textbox as Wave File" and "Record MemoRandom as Wave File".
    void recordTextBox();
    void recordMemo();

    [[nodiscard]] audio::RecordingPanel& panel() { return *m_panel; }
    [[nodiscard]] bool panelOpen() const;

private:
    void open(bool textBox);
    [[nodiscard]] std::string textToRecord() const;
    void estimate();
    void yes();
    void close();

    FeatureContext m_ctx;
    Options m_options;
    audio::RecordingPanel* m_panel = nullptr;
    SaveFileChooser m_chooseFile;
    bool m_textBox = true; ///< the text box is recorded, else the random groups' text
};

} // namespace kalventor::app
