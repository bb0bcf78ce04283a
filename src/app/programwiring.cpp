// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"

#include "app/beaconwiring.h"
#include "app/commandline.h"
#include "app/controlswiring.h"
#include "app/devicescan.h"
#include "app/displayoptionswiring.h"
#include "app/filewiring.h"
#include "app/impairmentswiring.h"
#include "app/instructorwiring.h"
#include "app/kidswiring.h"
#include "app/lifecycle.h"
#include "app/localdefinitionswiring.h"
#include "app/messageswiring.h"
#include "app/modeswitcher.h"
#include "app/monitorwiring.h"
#include "app/playbackarbiter.h"
#include "app/quizwiring.h"
#include "app/randomwiring.h"
#include "app/recordingwiring.h"
#include "app/referencelistwiring.h"
#include "app/releasewiring.h"
#include "app/settings/settingsfolder.h"
#include "app/settingspanels.h"
#include "app/soundcardchoice.h"
#include "app/textboxwiring.h"
#include "app/tilegamewiring.h"
#include "app/transmitwiring.h"
#include "app/windowplacement.h"
#include "app/windowshellservices.h"
#include "audio/playbackengine.h"
#include "audio/soundcontrols.h"
#include "audio/views/zoomwindow.h"
#include "base/clock.h"
#include "base/randomgenerator.h"
#include "monitor/keyinputs.h"
#include "monitor/serialport.h"
#include "monitor/views/keyerlinesbox.h"
#include "morse/morsetable.h"
#include "shell/helpdispatcher.h"
#include "shell/helpviewer.h"
#include "shell/mainwindow.h"
#include "shell/mainwindowframe.h"
#include "shell/messagedialog.h"
#include "shell/schematicswindow.h"
#include "shell/volumecontrol.h"
#include "sources/textentry.h"
#include "training/randomgroupscontroller.h"
#include "training/randompool.h"
#include "transmit/views/portpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

namespace kalventor::app {

// Builds the whole program and ties its parts together. The constructor loads the settings, lets a
// command-line language or speed replace the loaded values, and builds the engine and other
// controllers. It then builds the main window, the shared services and the features, applies the
// settings to them, and finally attaches the sound card, keeping any error for start to show.
// addFeature appends to m_features in call order, and the broadcasts for settings, zoom, fonts,
// language, busy state and panels walk that list. start shows the window and queued warnings;
// Lifecycle handles quitting, saving through currentSettings, which every listed feature fills in.
ProgramWiring::ProgramWiring(ProgramEnvironment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)), m_settingsStore(m_env.settingsFolders) {
    m_settings = m_settingsStore.load();
    const auto line = CommandLine::parse(m_env.arguments);
    // Command-line values replace the loaded ones before applySettings hands them to the window
    // and features.
    if (line.language) {
        m_settings.window.language = *line.language;
    }
    if (line.speed) {
        m_settings.sound.speedWpm = *line.speed;
    }
    createControllers();
    createWindows();
    applySettings();
    // A scan exists only when the sound is opened after the window shows; its list then refills
    // the controls' device choice.
    if (m_deviceScan != nullptr) {
        connect(m_deviceScan.get(), &DeviceScan::devicesListed, m_controlsWiring,
                &ControlsWiring::soundDevicesListed);
    }
    // A deferred attach returns nothing here; its failure arrives later through soundCardFailed.
    m_openError = attachSoundCard();
}

ProgramWiring::~ProgramWiring() {
    // the features' windows go before the controllers they show, the latest first
    while (!m_features.empty()) {
        m_features.pop_back();
    }
    // After the features go: the arbiter, then the shell services, dialog and form they used.
    m_arbiter.reset();
    m_shell.reset();
    m_dialog.reset();
    m_form.reset();
    if (m_engine != nullptr) {
        // The engine's output is detached before the engine member itself is destroyed.
        m_engine->setOutput(nullptr, false);
    }
}

void ProgramWiring::createControllers() {
    m_random = std::make_unique<base::RandomGenerator>();
    // A given seed makes the random sequence repeatable; otherwise the clock seeds it.
    if (m_env.seed) {
        m_random->seed(*m_env.seed);
    } else {
        m_random->seedFromClock();
    }
    m_workingTable = std::make_unique<morse::MorseTable>(morse::MorseTable::standardTable());
    m_engine = std::make_unique<audio::PlaybackEngine>(*m_workingTable, *m_random);
    m_audio = std::make_unique<AudioSetup>(m_env.clock, m_env.outputs);
    m_controls = std::make_unique<audio::SoundControls>(*m_engine);
    m_textEntry = std::make_unique<sources::TextEntry>(*m_engine, m_env.clock);
    SoundCardChoice::DeviceLister devices = m_env.devices;
    // When the scan is deferred, the device lister starts the scan and returns whatever list the
    // scan has so far.
    if (m_env.soundAfterShow) {
        m_deviceScan = std::make_unique<DeviceScan>(m_env.devices);
        // the panel asks first: it is filled again when the list comes
        devices = [scan = m_deviceScan.get()] {
            scan->start();
            return scan->devices();
        };
    }
    m_soundCard =
        std::make_unique<SoundCardChoice>(std::move(devices), [this](int output, int input) {
            (void)input; // the input device serves the sound-card decoder
            return m_audio->attach(*m_engine, output);
        });
    m_panels = std::make_unique<SettingsPanels>();
}

void ProgramWiring::createWindows() {
    m_help = std::make_unique<shell::HelpDispatcher>();
    m_form = std::make_unique<shell::MainWindow>(*m_help);
    m_dialog = std::make_unique<shell::MessageDialog>(m_form.get());
    m_dialog->setAnchorWindow(m_form.get());
    m_form->setDialog(m_dialog.get());
    // a portable copy keeps the user's files beside it, as it keeps its settings
    const SettingsFolders& folders = m_env.settingsFolders;
    // The environment can supply its own shell services. By default the program folder is passed
    // only when it is writable, and an empty string otherwise.
    m_shell =
        m_env.shellServices
            ? m_env.shellServices()
            : std::make_unique<WindowShellServices>(
                  *m_form,
                  WindowShellServices::Languages{[this] { return m_form->checkedLanguage(); },
                                                 [this] { return m_form->appliedLanguage(); }},
                  *m_dialog, *m_help,
                  folders.programFolderWritable ? folders.programFolder : QString(), m_env.askText);
    m_modes =
        std::make_unique<ModeSwitcher>([this](shell::ModeChoice mode) { m_form->showMode(mode); });
    connect(m_form.get(), &shell::MainWindow::modeClicked, m_modes.get(), &ModeSwitcher::switchTo);
    // The text entry is the arbiter's idle source: it plays whenever no holder has given a source.
    m_arbiter = std::make_unique<PlaybackArbiter>(*m_engine, *m_textEntry,
                                                  shell::playbackControlsOf(*m_form));
    m_frame = std::make_unique<shell::MainWindowFrame>(*m_form);
    // Every feature gets references to these objects, so they must outlive the features, which the
    // destructor removes first.
    m_context = std::make_unique<FeatureContext>(
        FeatureContext{*m_shell, *m_frame, m_form->parts(), *m_arbiter, *m_engine, *m_controls,
                       *m_textEntry, *m_workingTable, m_env.clock, *m_random, *m_panels});
    // The features exist before the Stop, Quit, source and Random connections that reach into
    // them.
    createFeatures();
    connectStopAndQuit();
    connectSources();
    connectRandomMode();
    connectHelpViewers();
}

// The help of the current language, the wiring drawing and the desktop's mixer.
void ProgramWiring::connectHelpViewers() {
    // Help is shown only when help folders are given; the viewer is owned through its Qt parent.
    if (m_env.helpFolders) {
        // a child of the dispatcher, its help window a child of the main window
        new shell::HelpViewer(*m_help,
                              {*m_env.helpFolders, [this] { return m_form->checkedLanguage(); },
                               [this](const QString& text) { m_shell->warn(text); }},
                              m_form.get());
    }
    connect(m_form.get(), &shell::MainWindow::schematicsRequested, this, [this] {
        // the drawing is read when first asked for
        if (m_schematics == nullptr) {
            m_schematics = new shell::SchematicsWindow(m_form.get());
        }
        m_schematics->MenuSchematicsClick();
    });
    // Volume problems are reported through the shell's warning.
    m_volumeControl = std::make_unique<shell::VolumeControl>(
        [this](const QString& text) { m_shell->warn(text); });
    connect(m_form.get(), &shell::MainWindow::volumeControlRequested, this,
            [this] { m_volumeControl->SpeedButtonHPClick(); });
}

void ProgramWiring::createFeatures() {
    addFeature(std::make_unique<TextBoxWiring>(*m_context, [] { return false; }));
    createControls();
    // the local characters are in the working table and the pool before anything draws
    auto random = std::make_unique<RandomWiring>(*m_context);
    createLocalDefinitions(random->pool());
    addFeature(std::make_unique<ReferenceListWiring>(*m_context, shell::ModeChoice::CodeQ));
    addFeature(std::make_unique<ReferenceListWiring>(*m_context, shell::ModeChoice::Abbreviations));
    createRandomModes(std::move(random));
    createTransmit();
    createMonitoring();
    // This needs both the transmit and the Monitoring wiring to exist.
    connectTransmitter();
    createMessages();
    createRecording();
    createImpairments();
    addFeature(std::make_unique<TileGameWiring>(*m_context));
    m_release = adopt(std::make_unique<ReleaseWiring>(*m_context));
    createDisplayOptions();
    // last: the restrictions lock what the other features have just set up
    createInstructor();
    // the settings panels of the features close with the window's own
    m_panels->addExternal([this] { return closeFeaturePanel(); });
}

void ProgramWiring::createControls() {
    // The controls ask anythingPlaying, which checks the engine and every feature's busy state.
    m_controlsWiring = adopt(std::make_unique<ControlsWiring>(
        *m_context, ControlsWiring::Options{*m_soundCard, [this] { return anythingPlaying(); }}));
}

void ProgramWiring::createLocalDefinitions(training::RandomPool& pool) {
    LocalDefinitionsWiring* local = adopt(std::make_unique<LocalDefinitionsWiring>(
        *m_context, LocalDefinitionsWiring::Options{pool}));
    // The Alphabet list shows the local definitions and can open their two panels for a character.
    addFeature(std::make_unique<ReferenceListWiring>(
        *m_context, shell::ModeChoice::Alphabet, &local->definitions(),
        ReferenceListWiring::PanelOpeners{[local](QChar c) { local->openLocalCharacters(c); },
                                          [local](QChar c) { local->openShortcuts(c); }}));
}

void ProgramWiring::createRandomModes(std::unique_ptr<RandomWiring> random) {
    m_randomMode = adopt(std::move(random));
    // the Random mode's "hide while playing" item serves the file too
    const QAction* hide = m_form->parts().randomMenus.hideWhenPlaying;
    // The file mode's back action returns to the previous mode, and it reads the hide item each
    // time it asks.
    m_fileMode = adopt(std::make_unique<FileWiring>(
        *m_context, [this] { m_modes->switchBack(); }, [hide] { return hide->isChecked(); }));
    // after Random: the quiz reads the Enter and closing-sound items Random has set
    m_quizMode = adopt(std::make_unique<QuizWiring>(
        *m_context, QuizWiring::Options{m_randomMode->quizCharacters()}));
}

void ProgramWiring::createTransmit() {
    // one serial port for the key lines and the transmitter; the port panel opens it, and
    // its settings come before the Monitoring mode's, whose supply needs it open
    m_serial = m_env.keyDevices.serialPort ? m_env.keyDevices.serialPort() : nullptr;
    m_transmit = adopt(std::make_unique<TransmitWiring>(
        *m_context,
        TransmitWiring::Options{m_serial.get(), m_env.keyDevices.serialPortNames,
                                [this] { return m_audio->latency(); }, m_env.transmitDevices}));
}

void ProgramWiring::createMonitoring() {
    // The link gives the input device number, releases the output, re-attaches while ignoring the
    // returned error, and reports whether the last open failed.
    const SoundCardLink soundCard{
        [this] { return m_soundCard->inputNumber(); }, [this] { m_audio->release(*m_engine); },
        [this] { (void)attachSoundCard(); }, [this] { return m_openError.has_value(); }};
    m_monitorMode = adopt(std::make_unique<MonitorWiring>(
        *m_context, MonitorWiring::Options{m_env.keyDevices, soundCard, m_serial.get()}));
}

void ProgramWiring::createMessages() {
    m_messages = adopt(std::make_unique<MessagesWiring>(*m_context));
    // The beacon sends its text through the messages' replay and uses the transmitter's keyer.
    m_beacon = adopt(std::make_unique<BeaconWiring>(
        *m_context, BeaconWiring::Options{m_messages->memories(),
                                          [messages = m_messages](const QString& text) {
                                              messages->sendByReplay(text);
                                          },
                                          m_transmit->keyer(), m_env.timeOfDay}));
}

void ProgramWiring::createRecording() {
    // The raw pointer is copied into the lambdas, so they do not depend on this object.
    RandomWiring* randomMode = m_randomMode;
    m_recording = adopt(std::make_unique<RecordingWiring>(
        *m_context,
        RecordingWiring::Options{[randomMode] { return randomMode->controller().memo().text(); },
                                 [randomMode] { return randomMode->controller().isRunning(); }}));
}

void ProgramWiring::createImpairments() {
    // Impairments act on both the Random and the File playback.
    m_impairments = adopt(std::make_unique<ImpairmentsWiring>(
        *m_context, ImpairmentsWiring::Options{
                        {&m_randomMode->impairedPlayback(), &m_fileMode->impairedPlayback()}}));
}

void ProgramWiring::createInstructor() {
    // In order: mask the file, mask the Random memo, fix the pitch, fix the speed.
    RestrictionTargets targets{
        [this](bool on) { m_fileMode->setMaskedByInstructor(on); },
        [this](bool on) { m_randomMode->controller().memo().setMaskedByInstructor(on); },
        [this](bool on) { m_impairments->setPitchFixed(on); },
        [this](bool on) { m_controlsWiring->setSpeedFixed(on); }};
    m_instructor = adopt(std::make_unique<InstructorWiring>(
        *m_context, InstructorWiring::Options{m_env.instructorHashIterations, std::move(targets)}));
}

void ProgramWiring::connectTransmitter() {
    // The Monitoring mode's key-lines box is shown inside the transmit panel.
    m_transmit->panel().keyerPlace().addWidget(&m_monitorMode->keyerLines());
    connect(m_transmit, &TransmitWiring::serialPortChanged, m_monitorMode,
            &MonitorWiring::serialPortChanged);
    connect(m_monitorMode, &MonitorWiring::powerHeldChanged, m_transmit,
            &TransmitWiring::setHeldAsPower);
    connect(&m_monitorMode->keyInputs(), &monitor::KeyInputs::straightKeyChanged, m_transmit,
            &TransmitWiring::straightKey);
}

void ProgramWiring::createDisplayOptions() {
    DisplayOptionsWiring::FontPicker pickFont = m_env.pickFont;
    if (!pickFont) {
        // The default picker uses the standard Qt font dialog; Cancel gives nullopt.
        pickFont = [](const QFont& initial, QWidget* parent) -> std::optional<QFont> {
            bool ok = false;
            const QFont font = QFontDialog::getFont(&ok, initial, parent);
            return ok ? std::optional<QFont>(font) : std::nullopt;
        };
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The DPI comes from the environment if given, then from the primary screen's logical DPI
    // rounded, then from zoomableScreenDpi when there is no screen.
    const int dpi = m_env.screenDpi.value_or(screen ? qRound(screen->logicalDotsPerInch())
                                                    : shell::zoomableScreenDpi);
    DisplayOptionsWiring::Options options{dpi,
                                          std::move(pickFont),
                                          [this](const shell::ZoomStep& step, bool atStart) {
                                              // The dialog follows the zoom percent before every
                                              // feature is told of the step.
                                              m_dialog->setZoomPercent(step.percent);
                                              for (const auto& feature : m_features) {
                                                  feature->enlarged(step, atStart);
                                              }
                                          },
                                          [this](const shell::FontChoice& font, bool byUser) {
                                              for (const auto& feature : m_features) {
                                                  feature->textFontChosen(font, byUser);
                                              }
                                          },
                                          [this] {
                                              // QPointer lets the caller notice an area that is
                                              // destroyed later.
                                              std::vector<QPointer<QWidget>> areas;
                                              for (const auto& feature : m_features) {
                                                  if (QWidget* area = feature->clipboardArea()) {
                                                      areas.emplace_back(area);
                                                  }
                                              }
                                              return areas;
                                          },
                                          [this] { m_monitorMode->kids().leave(); }};
    m_display = adopt(std::make_unique<DisplayOptionsWiring>(*m_context, std::move(options)));
    // the message dialog scales itself
    shell::SecondaryWindowZoom::exempt(*m_dialog);
}

void ProgramWiring::addFeature(std::unique_ptr<Feature> feature) {
    // Only a feature with a mode gets enter, leave and restore steps in the mode switcher.
    if (const auto mode = feature->mode()) {
        Feature* own = feature.get();
        m_modes->setSteps(
            *mode, {[own] { own->entered(); }, [own] { own->left(); }, [own] { own->restored(); }});
    }
    m_features.push_back(std::move(feature));
}

bool ProgramWiring::closeFeaturePanel() {
    // any_of stops at the first feature that closes a panel, so one call closes at most one.
    return std::any_of(m_features.begin(), m_features.end(),
                       [](const auto& feature) { return feature->closeOpenPanel(); });
}

void ProgramWiring::applySettings() {
    // A stored size with a zero or negative side keeps the window's default size.
    if (m_settings.window.mainWindowSize.width > 0 && m_settings.window.mainWindowSize.height > 0) {
        m_form->setWindowSize(
            {m_settings.window.mainWindowSize.width, m_settings.window.mainWindowSize.height});
    }
    // The stored place goes through moveOntoScreens before it is used.
    moveOntoScreens(
        *m_form, {m_settings.window.mainWindowPlace.left, m_settings.window.mainWindowPlace.top});
    m_form->setLanguageChecked(m_settings.window.language);
    m_form->setStayOnTop(m_settings.window.stayOnTop);
    m_form->setHintsShown(m_settings.window.hintsShown);
    // Each feature applies the settings in the order it was added.
    for (const auto& feature : m_features) {
        feature->applySettings(m_settings);
    }
}

audio::ZoomWindow& ProgramWiring::zoom() {
    return m_controlsWiring->zoom();
}

const audio::ZoomWindow& ProgramWiring::zoom() const {
    return m_controlsWiring->zoom();
}

std::optional<int> ProgramWiring::attachSoundCard() {
    const int device = m_soundCard->outputNumber();
    // Without deferral, the output opens now and any error code is returned.
    if (!m_env.soundAfterShow) {
        return m_audio->attach(*m_engine, device);
    }
    // With deferral, the open waits for the first play and the device list; a failure goes to
    // soundCardFailed.
    m_audio->attachOnFirstPlay(
        *m_engine, device,
        [scan = m_deviceScan.get()](std::function<void()> ready) {
            scan->whenListed(std::move(ready));
        },
        [this](int error) { soundCardFailed(error); });
    return std::nullopt;
}

void ProgramWiring::soundCardFailed(int error) {
    // The error is kept so the Monitoring link can report that the last open failed.
    m_openError = error;
    m_shell->warn(QStringLiteral("Err %1 : %2").arg(error).arg(m_shell->texts().cantOpenSoundCard));
}

void ProgramWiring::start() {
    m_form->show();
    // The last chosen mode is restored after the window is shown.
    m_modes->restoreLastChoice(m_settings.window.lastChoice);
    if (m_settings.window.zoomWindowShown) {
        // The zoom window reopens through its menu item, the same path as a user's choice.
        m_form->parts().menus.zoom->trigger();
    }
    m_display->startupComplete();
    // the warnings wait for their OK: everything restored before them is saved by a quit
    // (or the end of the session) that comes while they wait, and that quit ends them
    QStringList warnings;
    // Warnings are collected in order: settings notices, feature warnings, then the sound-card
    // error.
    for (const SettingsNotice& notice : m_settingsStore.notices()) {
        warnings.append(notice.text(m_shell->texts()));
    }
    for (const auto& feature : m_features) {
        warnings.append(feature->startupWarnings());
    }
    if (m_openError) {
        warnings.append(QStringLiteral("Err %1 : %2")
                            .arg(*m_openError)
                            .arg(m_shell->texts().cantOpenSoundCard));
    }
    for (const QString& warning : warnings) {
        // Checked before each warning, because a quit can come while an earlier warning waits for
        // its OK.
        if (m_lifecycle->ending()) {
            return;
        }
        m_shell->warn(warning);
    }
}

void ProgramWiring::connectStopAndQuit() {
    connect(m_form->parts().shared.stop, &QAbstractButton::clicked, this, [this] {
        // Stop closes an open settings panel first; the engine stops only when no panel was open.
        if (!m_panels->closeOpen()) {
            m_engine->ButtonStopClick();
        }
    });

    QuitHooks hooks;
    hooks.stopKidsAnimation = [this] { return m_monitorMode->stopKidsAnimation(); };
    hooks.closeOpenSettingsPanel = [this] { return m_panels->closeOpen(); };
    hooks.askYesNo = [this](const QString& text) { return m_shell->ask(text); };
    hooks.releasePorts = [this] { m_transmit->releasePorts(); };
    hooks.saveSettings = [this] { return saveSettings(); };
    hooks.warn = [this](const QString& text) { m_shell->warn(text); };
    hooks.reportUnattended = [this](const QString& text) {
        // stderr gets the text on one line; the unsaved note keeps the text from its second line
        // on.
        const QString line = QString(text).replace(u'\n', u' ');
        std::fprintf(stderr, "kalventor: %s\n", line.toLocal8Bit().constData());
        m_settingsStore.noteUnsaved(text.section(u'\n', 1));
    };
    hooks.dismissDialogs = [this] { m_dialog->dismissAll(); };
    m_lifecycle = std::make_unique<Lifecycle>(*m_engine, std::move(hooks));
    m_lifecycle->setQuitQuestion(m_shell->texts().quitQuestion);
    m_lifecycle->setSaveFailedText(m_shell->texts().cantCreateSettings);
    connect(m_form->parts().shared.quit, &QAbstractButton::clicked, m_lifecycle.get(),
            &Lifecycle::ButtonQuitterClick);
    connect(m_form->parts().menus.quit, &QAction::triggered, m_lifecycle.get(),
            &Lifecycle::MenuOutilsQuitClick);
    connect(m_lifecycle.get(), &Lifecycle::finished, this, [this] {
        // On finishing, the dialog and zoom window are hidden before finished is emitted.
        m_dialog->hide();
        zoom().hide();
        Q_EMIT finished();
    });
}

void ProgramWiring::quitBySignal() {
    m_lifecycle->quitBySignal();
}

void ProgramWiring::connectSources() {
    connect(m_engine.get(), &audio::PlaybackEngine::deviceError, this,
            [this](int error, audio::DeviceStep step) {
                // The step chooses the text: Write and Reset have their own, and anything else
                // uses the open-failed text.
                const QString text =
                    step == audio::DeviceStep::Write   ? m_shell->texts().soundCardWriteFailed
                    : step == audio::DeviceStep::Reset ? m_shell->texts().soundCardResetFailed
                                                       : m_shell->texts().cantOpenSoundCard;
                m_shell->warn(QStringLiteral("Err %1 : %2").arg(error).arg(text));
            });
}

void ProgramWiring::connectRandomMode() {
    // Both Random and File show the same spacing and real-speed label.
    const auto showSpacing = [this] {
        const QString realSpeed = m_shell->texts().realSpeedLabel(m_controls->realSpeed());
        m_randomMode->showSpacing(m_controls->spacing().characters, realSpeed);
        m_fileMode->showSpacing(m_controls->spacing().characters, realSpeed);
    };
    // Using m_randomMode as the context ends the connection if that object is destroyed.
    connect(m_controls.get(), &audio::SoundControls::realSpeedChanged, m_randomMode, showSpacing);
    showSpacing();
    // Besides the features, Lifecycle's texts and the spacing label are redone in the new
    // language.
    connect(m_form.get(), &shell::MainWindow::languageChanged, this, [this, showSpacing] {
        m_lifecycle->setQuitQuestion(m_shell->texts().quitQuestion);
        m_lifecycle->setSaveFailedText(m_shell->texts().cantCreateSettings);
        for (const auto& feature : m_features) {
            feature->languageChanged();
        }
        showSpacing();
    });
    m_form->setKeyPreview([this](const QKeyEvent& key) {
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // Enter is consumed only when the Random mode handles it; every other key passes through.
        return enter && m_randomMode->handleEnter();
    });
}

bool ProgramWiring::anythingPlaying() const {
    // The program counts as busy while the engine plays or any feature reports itself busy.
    return m_engine->isPlaying() || std::any_of(m_features.begin(), m_features.end(),
                                                [](const auto& f) { return f->busy(); });
}

Settings ProgramWiring::currentSettings() const {
    Settings s = m_settings;
    s.window.lastChoice = m_modes->lastChoice();
    // The place is stored top first, then left, and the size height first, then width.
    s.window.mainWindowPlace = {m_form->y(), m_form->x()};
    s.window.mainWindowSize = {m_form->height(), m_form->width()};
    s.window.language = m_form->checkedLanguage();
    s.window.stayOnTop = m_form->stayOnTop();
    s.window.hintsShown = m_form->hintsShown();
    for (const auto& feature : m_features) {
        feature->storeSettings(s);
    }
    return s;
}

std::optional<QString> ProgramWiring::saveSettings() {
    // m_settings is updated before saving, so later snapshots start from what was saved.
    m_settings = currentSettings();
    return m_settingsStore.save(m_settings);
}

} // namespace kalventor::app
