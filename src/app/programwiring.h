// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/audiosetup.h"
#include "app/feature.h"
#include "app/featurecontext.h"
#include "app/monitorwiring.h"
#include "app/passwordhash.h"
#include "app/settings/settings.h"
#include "app/settings/settingsfolder.h"
#include "app/settings/settingsstore.h"
#include "app/shellservices.h"
#include "app/transmitwiring.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kalventor::base {
class Clock;
class RandomGenerator;
} // namespace kalventor::base
namespace kalventor::morse {
class MorseTable;
}
namespace kalventor::audio {
class PlaybackEngine;
class SoundControls;
class ZoomWindow;
} // namespace kalventor::audio
namespace kalventor::sources {
class TextEntry;
}
namespace kalventor::training {
class RandomPool;
}
namespace kalventor::shell {
class MainWindow;
class MessageDialog;
class HelpDispatcher;
class SchematicsWindow;
class VolumeControl;
} // namespace kalventor::shell

namespace kalventor::app {

class Lifecycle;
class PlaybackArbiter;
class SettingsPanels;
class SoundCardChoice;
class ModeSwitcher;
class ControlsWiring;
class RandomWiring;
class FileWiring;
class QuizWiring;
class MessagesWiring;
class BeaconWiring;
class MonitorWiring;
class RecordingWiring;
class ImpairmentsWiring;
class ReleaseWiring;
class InstructorWiring;
class DisplayOptionsWiring;
class DeviceScan;

/// Where the program runs: its clock, its sound device, its settings folder and its
/// command line. Tests give a virtual clock, a fake device and a temporary folder.
struct ProgramEnvironment {
    base::Clock& clock;
    AudioSetup::OutputFactory outputs;
    AudioSetup::DeviceLister devices;
    /// Where the settings file may be; a single folder for tests and portable installs.
    SettingsFolders settingsFolders;
    QStringList arguments;
    /// Seeds the program's random generator; nullopt seeds it from the clock.
    std::optional<std::uint32_t> seed;
    /// The key hardware of the Monitoring mode; none in tests.
    KeyDevices keyDevices{};
    /// The transmitter's parallel ports and keying timer; none in tests.
    TransmitDevices transmitDevices{};
    /// Rounds of the hash of a new instructor password; tests take few.
    int instructorHashIterations = PasswordHash::defaultIterations;
    /// The time of day the beacon announces.
    std::function<QTime()> timeOfDay = [] { return QTime::currentTime(); };
    /// Where the help files are looked for, in this order; none in tests, where the help
    /// dispatcher only records what was asked.
    std::optional<QStringList> helpFolders{};
    /// The screen's logical dots per inch; nullopt reads the primary screen's.
    std::optional<int> screenDpi{};
    /// The font dialog; empty shows the desktop's.
    std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)> pickFont{};
    /// The dialog asking for a line of text; empty shows the desktop's.
    std::function<std::optional<QString>(const QString& question, const QString& initial)>
        askText{};
    /// The warnings, questions and help the features use; empty uses the main window's.
    std::function<std::unique_ptr<ShellServices>()> shellServices{};
    /// Nothing waits for the sound system: the devices are listed on a thread of their own
    /// when first needed (the first play, the sound-card panel) and the card opens at the
    /// first play, its error told then. Otherwise the card opens in the constructor, its
    /// error is told at start, and the devices are listed when the sound-card panel opens.
    bool soundAfterShow = false;
};

/// The whole program for one run: creates the engine, the controllers and the windows in
/// start-up order, pushes the remembered settings into them, and takes them back at quit.
class ProgramWiring : public QObject {
    Q_OBJECT
public:
    explicit ProgramWiring(ProgramEnvironment environment, QObject* parent = nullptr);
    ~ProgramWiring() override;

    /// Shows the main window and the start-up warnings, then restores the last mode.
    void start();
    /// The end of the session or a kill: down the Quit menu's way, waiting for nobody.
    void quitBySignal();

    [[nodiscard]] shell::MainWindow& window() { return *m_form; }
    [[nodiscard]] shell::MessageDialog& dialog() { return *m_dialog; }
    [[nodiscard]] shell::HelpDispatcher& help() { return *m_help; }
    [[nodiscard]] audio::PlaybackEngine& engine() { return *m_engine; }
    [[nodiscard]] audio::SoundControls& controls() { return *m_controls; }
    [[nodiscard]] sources::TextEntry& textEntry() { return *m_textEntry; }
    [[nodiscard]] audio::ZoomWindow& zoom();
    [[nodiscard]] const audio::ZoomWindow& zoom() const;
    [[nodiscard]] Lifecycle& lifecycle() { return *m_lifecycle; }
    [[nodiscard]] RandomWiring& randomMode() { return *m_randomMode; }
    [[nodiscard]] FileWiring& fileMode() { return *m_fileMode; }
    [[nodiscard]] QuizWiring& quizMode() { return *m_quizMode; }
    [[nodiscard]] MonitorWiring& monitorMode() { return *m_monitorMode; }
    [[nodiscard]] MessagesWiring& messages() { return *m_messages; }
    [[nodiscard]] BeaconWiring& beacon() { return *m_beacon; }
    [[nodiscard]] TransmitWiring& transmit() { return *m_transmit; }
    [[nodiscard]] RecordingWiring& recording() { return *m_recording; }
    [[nodiscard]] ReleaseWiring& release() { return *m_release; }
    [[nodiscard]] InstructorWiring& instructor() { return *m_instructor; }
    [[nodiscard]] DisplayOptionsWiring& displayOptions() { return *m_display; }
    /// Adds a feature after the built-in ones: it takes its settings at the next apply,
    /// gives them back at quit, and a mode gets its own steps at the mode switch.
    void addFeature(std::unique_ptr<Feature> feature);
    [[nodiscard]] const Settings& settings() const { return m_settings; }
    /// What start() tells the user about the settings file, in the order it is told.
    [[nodiscard]] const QList<SettingsNotice>& settingsNotices() const {
        return m_settingsStore.notices();
    }
    /// The settings as they would be written now.
    [[nodiscard]] Settings currentSettings() const;

Q_SIGNALS:
    /// Everything is closed and saved: the application may end.
    void finished();

private:
    void createControllers();
    void createWindows();
    void applySettings();
    void createFeatures();
    void createControls();
    void createLocalDefinitions(training::RandomPool& pool);
    void createRandomModes(std::unique_ptr<RandomWiring> random);
    void createTransmit();
    void createMonitoring();
    void createMessages();
    void createRecording();
    void createImpairments();
    void createInstructor();
    void createDisplayOptions();
    /// Adds the feature and keeps a typed pointer for the links between features.
    template <typename F> F* adopt(std::unique_ptr<F> feature) {
        F* typed = feature.get();
        addFeature(std::move(feature));
        return typed;
    }
    bool closeFeaturePanel();
    void connectStopAndQuit();
    void connectSources();
    void connectRandomMode();
    void connectHelpViewers();
    void connectTransmitter();
    std::optional<QString> saveSettings();
    bool anythingPlaying() const;
    /// Hands the engine the chosen output device: at once, or at its first play.
    std::optional<int> attachSoundCard();
    void soundCardFailed(int error);

    ProgramEnvironment m_env;
    SettingsStore m_settingsStore;
    Settings m_settings;
    std::unique_ptr<base::RandomGenerator> m_random;
    std::unique_ptr<morse::MorseTable> m_workingTable;
    std::unique_ptr<audio::PlaybackEngine> m_engine;
    std::unique_ptr<AudioSetup> m_audio;
    std::unique_ptr<audio::SoundControls> m_controls;
    std::unique_ptr<sources::TextEntry> m_textEntry;
    std::unique_ptr<DeviceScan> m_deviceScan;
    std::unique_ptr<SoundCardChoice> m_soundCard;
    std::unique_ptr<SettingsPanels> m_panels;
    std::unique_ptr<shell::HelpDispatcher> m_help;
    std::unique_ptr<shell::VolumeControl> m_volumeControl;
    std::unique_ptr<shell::MainWindow> m_form;
    std::unique_ptr<shell::MessageDialog> m_dialog;
    shell::SchematicsWindow* m_schematics = nullptr;
    std::unique_ptr<ModeSwitcher> m_modes;
    std::unique_ptr<PlaybackArbiter> m_arbiter;
    std::unique_ptr<ShellServices> m_shell;
    std::unique_ptr<MainFrame> m_frame;
    std::unique_ptr<FeatureContext> m_context;
    /// Every mode and panel, in the order their settings are applied and stored.
    std::vector<std::unique_ptr<Feature>> m_features;
    ControlsWiring* m_controlsWiring = nullptr;
    RandomWiring* m_randomMode = nullptr;
    FileWiring* m_fileMode = nullptr;
    RecordingWiring* m_recording = nullptr;
    QuizWiring* m_quizMode = nullptr;
    MonitorWiring* m_monitorMode = nullptr;
    MessagesWiring* m_messages = nullptr;
    BeaconWiring* m_beacon = nullptr;
    TransmitWiring* m_transmit = nullptr;
    std::unique_ptr<monitor::SerialPort> m_serial;
    ReleaseWiring* m_release = nullptr;
    InstructorWiring* m_instructor = nullptr;
    DisplayOptionsWiring* m_display = nullptr;
    ImpairmentsWiring* m_impairments = nullptr;
    std::unique_ptr<Lifecycle> m_lifecycle;
    std::optional<int> m_openError;
};

} // namespace kalventor::app
