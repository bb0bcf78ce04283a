// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"

#include "app/commandline.h"
#include "app/controlswiring.h"
#include "app/lifecycle.h"
#include "app/modeswitcher.h"
#include "app/randomwiring.h"
#include "app/settingspanels.h"
#include "app/soundcardchoice.h"
#include "app/textboxwiring.h"
#include "app/windowplacement.h"
#include "audio/playbackengine.h"
#include "audio/soundcontrols.h"
#include "audio/views/tformzoom.h"
#include "base/clock.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "shell/helpdispatcher.h"
#include "shell/tform1.h"
#include "shell/tformdialog.h"
#include "sources/textentry.h"
#include "training/randomgroupscontroller.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace kalventor::app {

ProgramWiring::ProgramWiring(ProgramEnvironment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)), m_settingsStore(m_env.settingsFolders) {
    m_settings = m_settingsStore.load();
    const auto line = CommandLine::parse(m_env.arguments);
    if (line.language) {
        m_settings.language = *line.language;
    }
    if (line.speed) {
        m_settings.speedWpm = *line.speed;
    }
    createControllers();
    createWindows();
    applySettings();
    m_openError = m_audio->attach(*m_engine, m_settings.outputDevice);
}

ProgramWiring::~ProgramWiring() {
    // the windows go before the controllers they show
    m_randomMode.reset();
    m_controlsWiring.reset();
    m_textBox.reset();
    m_dialog.reset();
    m_form.reset();
    if (m_engine != nullptr) {
        m_engine->setOutput(nullptr, false);
    }
}

void ProgramWiring::createControllers() {
    m_random = std::make_unique<base::RandomGenerator>();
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
    m_engine->setSource(m_textEntry.get());
    m_soundCard = std::make_unique<SoundCardChoice>(m_env.devices, [this](int output, int input) {
        (void)input; // the input device serves the sound-card decoder
        return m_audio->attach(*m_engine, output);
    });
    m_panels = std::make_unique<SettingsPanels>();
}

void ProgramWiring::createWindows() {
    m_help = std::make_unique<shell::HelpDispatcher>();
    m_form = std::make_unique<shell::TForm1>(*m_help);
    m_dialog = std::make_unique<shell::TFormDialog>(m_form.get());
    m_dialog->setAnchorWindow(m_form.get());
    m_form->setDialog(m_dialog.get());
    m_modes = std::make_unique<ModeSwitcher>(*m_form);
    m_textBox =
        std::make_unique<TextBoxWiring>(*m_form, *m_textEntry, *m_engine, [] { return false; });
    m_randomMode =
        std::make_unique<RandomWiring>(*m_form, *m_engine, m_env.clock, *m_random, *m_workingTable);
    m_controlsWiring = std::make_unique<ControlsWiring>(
        ControlsContext{*m_form, *m_help, *m_dialog, *m_engine, *m_controls, *m_textEntry,
                        *m_panels, *m_soundCard, [this] { return anythingPlaying(); }});
    connectStopAndQuit();
    connectSources();
    connectRandomMode();
}

void ProgramWiring::applySettings() {
    m_controls->setSpacing({m_settings.characterSpacing, m_settings.wordSpacing,
                            m_settings.fineWordSpacing, m_settings.leadingSpaces});
    m_controls->setSpeed(m_settings.speedWpm);
    m_controls->setLevel(m_settings.levelDb);
    m_soundCard->setDeviceNumbers(m_settings.outputDevice, m_settings.inputDevice);
    zoom().setCaseDown(m_settings.zoomLowerCase);
    // the zoom window has no place before it is first shown; the window system finds one
    if (m_settings.zoomWindowPlace != WindowPlace{-1, -1}) {
        moveOntoScreens(zoom(), {m_settings.zoomWindowPlace.left, m_settings.zoomWindowPlace.top});
    }
    moveOntoScreens(*m_form, {m_settings.mainWindowPlace.left, m_settings.mainWindowPlace.top});
    m_randomMode->applySettings(m_settings);
}

audio::TFormZoom& ProgramWiring::zoom() {
    return m_controlsWiring->zoom();
}

const audio::TFormZoom& ProgramWiring::zoom() const {
    return m_controlsWiring->zoom();
}

void ProgramWiring::start() {
    m_form->show();
    m_modes->restoreLastChoice(m_settings.lastChoice);
    if (m_settings.zoomWindowShown) {
        m_form->menuItem(QStringLiteral("MenuZoom"))->trigger();
    }
    // the warnings wait for their OK: everything restored before them is saved by a quit
    // (or the end of the session) that comes while they wait, and that quit ends them
    QStringList warnings;
    for (const SettingsNotice& notice : m_settingsStore.notices()) {
        warnings.append(notice.text);
    }
    if (m_openError) {
        warnings.append(QStringLiteral("Err %1 : Can't open the sound card !").arg(*m_openError));
    }
    for (const QString& warning : warnings) {
        if (m_lifecycle->finProgramme()) {
            return;
        }
        m_dialog->Message_Warning(warning);
    }
}

void ProgramWiring::connectStopAndQuit() {
    auto* stop = m_form->control<QAbstractButton>(QStringLiteral("ButtonStop"));
    connect(stop, &QAbstractButton::clicked, this, [this] {
        if (!m_panels->closeOpen()) {
            m_engine->ButtonStopClick();
        }
    });
    connect(m_engine.get(), &audio::PlaybackEngine::playbackStarted, m_form.get(),
            [this] { m_form->showPlaying(true); });
    connect(m_engine.get(), &audio::PlaybackEngine::playbackFinished, m_form.get(),
            [this] { m_form->showPlaying(false); });
    connect(m_engine.get(), &audio::PlaybackEngine::stopped, m_form.get(),
            [this] { m_form->showPlaying(false); });

    QuitHooks hooks;
    hooks.closeOpenSettingsPanel = [this] { return m_panels->closeOpen(); };
    hooks.askYesNo = [this](const QString& text) {
        return m_dialog->askYesNo(text) == shell::TFormDialog::yes;
    };
    hooks.saveSettings = [this] { return saveSettings(); };
    hooks.warn = [this](const QString& text) { m_dialog->Message_Warning(text); };
    m_lifecycle = std::make_unique<Lifecycle>(*m_engine, std::move(hooks));
    connect(m_form->control<QAbstractButton>(QStringLiteral("ButtonQuitter")),
            &QAbstractButton::clicked, m_lifecycle.get(), &Lifecycle::ButtonQuitterClick);
    connect(m_form->menuItem(QStringLiteral("MenuOutilsQuit")), &QAction::triggered,
            m_lifecycle.get(), &Lifecycle::MenuOutilsQuitClick);
    connect(m_lifecycle.get(), &Lifecycle::finished, this, [this] {
        m_dialog->hide();
        zoom().hide();
        Q_EMIT finished();
    });
}

void ProgramWiring::connectSources() {
    connect(m_engine.get(), &audio::PlaybackEngine::deviceError, this,
            [this](int error, audio::DeviceStep step) {
                const QString text = step == audio::DeviceStep::Write
                                         ? QStringLiteral("Ecriture Carte Son StartClick")
                                     : step == audio::DeviceStep::Reset
                                         ? QStringLiteral("WaveOutReset")
                                         : QStringLiteral("Can't open the sound card !");
                m_dialog->Message_Warning(QStringLiteral("Err %1 : %2").arg(error).arg(text));
            });
}

void ProgramWiring::connectRandomMode() {
    auto& random = *m_randomMode;
    connect(&random, &RandomWiring::wantsSource, m_engine.get(), [this](bool wanted) {
        m_engine->setSource(wanted ? &m_randomMode->source()
                                   : static_cast<audio::PlaybackSource*>(m_textEntry.get()));
    });
    connect(&random, &RandomWiring::warningRequested, m_dialog.get(),
            &shell::TFormDialog::Message_Warning);
    connect(&random, &RandomWiring::helpRequested, m_help.get(), &shell::HelpDispatcher::openTopic);
    connect(&random, &RandomWiring::beepRequested, this, [] { QApplication::beep(); });
    connect(m_controls.get(), &audio::SoundControls::realSpeedChanged, &random,
            [this](const QString& text) {
                m_randomMode->showSpacing(m_controls->spacing().characters, text);
            });
    m_randomMode->showSpacing(m_controls->spacing().characters, m_controls->realSpeedText());
    m_modes->setSteps(shell::ModeChoice::Random, {[this] { m_randomMode->modeEntered(); },
                                                  [this] { m_randomMode->modeLeft(); }});
    m_panels->addExternal([this] { return m_randomMode->closeOpenPanel(); });
    m_form->setKeyPreview([this](const QKeyEvent& key) {
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        return enter && m_randomMode->handleEnter();
    });
}

bool ProgramWiring::anythingPlaying() const {
    return m_engine->isPlaying() || m_textEntry->replayText() ||
           m_randomMode->controller().isRunning();
}

Settings ProgramWiring::currentSettings() const {
    Settings s = m_settings;
    s.speedWpm = m_controls->speed();
    s.levelDb = m_controls->levelDb();
    const auto& spacing = m_controls->spacing();
    s.characterSpacing = spacing.characters;
    s.wordSpacing = spacing.words;
    s.fineWordSpacing = spacing.wordsFine;
    s.leadingSpaces = spacing.leading;
    s.outputDevice = m_soundCard->outputNumber();
    s.inputDevice = m_soundCard->inputNumber();
    s.lastChoice = m_modes->lastChoice();
    s.zoomWindowShown = m_form->menuItem(QStringLiteral("MenuZoom"))->isChecked();
    s.zoomLowerCase = m_controlsWiring->zoom().caseDown();
    const auto& zoomWindow = m_controlsWiring->zoom();
    if (zoomWindow.testAttribute(Qt::WA_WState_Created)) { // it has been shown this run
        s.zoomWindowPlace = {zoomWindow.y(), zoomWindow.x()};
    }
    s.mainWindowPlace = {m_form->y(), m_form->x()};
    m_randomMode->storeSettings(s);
    return s;
}

std::optional<QString> ProgramWiring::saveSettings() {
    m_settings = currentSettings();
    return m_settingsStore.save(m_settings);
}

} // namespace kalventor::app
