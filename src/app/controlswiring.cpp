// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/controlswiring.h"

#include "app/settings/settings.h"
#include "app/settingspanels.h"
#include "app/shellservices.h"
#include "app/soundcardchoice.h"
#include "app/windowplacement.h"
#include "audio/playbackengine.h"
#include "audio/soundcontrols.h"
#include "audio/views/soundcardpanel.h"
#include "audio/views/spacingpanel.h"
#include "audio/views/zoomwindow.h"
#include "shell/updown.h"
#include "shell/windowparts.h"
#include "sources/textentry.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>

namespace kalventor::app {

namespace {

// Help topic numbers the panels' Help buttons pass to openHelp.
constexpr int spacingHelpTopic = 19;
constexpr int soundCardHelpTopic = 27;

// The panel is parented to the frame, which deletes it, so callers keep a raw pointer. The frame
// must already have a layout.
template <typename Panel> Panel* placeIn(QWidget* frame) {
    auto* panel = new Panel(frame); // owned by the frame
    frame->layout()->addWidget(panel);
    return panel;
}

} // namespace

// Both panels are placed in the member initialisers, before the connect methods below use
// m_spacing and m_soundCardPanel. The zoom window has no parent and belongs to m_zoom.
ControlsWiring::ControlsWiring(const FeatureContext& context, Options options, QObject* parent)
    : QObject(parent), m_context(context), m_options(std::move(options)),
      m_spacing(placeIn<audio::SpacingPanel>(m_context.parts.frames.spacing)),
      m_soundCardPanel(placeIn<audio::SoundCardPanel>(m_context.parts.frames.soundCard)),
      m_zoom(std::make_unique<audio::ZoomWindow>()) {
    connectSpeedAndLevel();
    connectWeight();
    connectSpacingPanel();
    connectSoundCardPanel();
    connectTextMenu();
    connectZoom();
}

ControlsWiring::~ControlsWiring() = default;

// Each value is set on SoundControls; the arrows and the spacing panel follow through the change
// signals they were connected to in the constructor.
void ControlsWiring::applySettings(const Settings& settings) {
    audio::SoundControls& controls = m_context.controls;
    controls.setSpacing({settings.sound.characterSpacing, settings.sound.wordSpacing,
                         settings.sound.fineWordSpacing, settings.sound.leadingSpaces});
    controls.setSpeed(settings.sound.speedWpm);
    controls.setLevel(settings.sound.levelDb);
    // the exam tone ("-1") leaves the pitch slider where it was, at 800 Hz
    constexpr int slidersPitchHz = 800;
    // With the exam tone the slider is set to 800 and the exam flag passed; otherwise the stored
    // note pitch is used as it is.
    controls.setTone(settings.sound.examPitch() ? slidersPitchHz : settings.sound.notePitchHz,
                     settings.sound.examPitch());
    // The device numbers are kept on SoundCardChoice, where storeSettings reads them back.
    m_options.soundCard.setDeviceNumbers(settings.sound.outputDevice, settings.sound.inputDevice);
    m_zoom->setCaseDown(settings.window.zoomLowerCase);
    // the zoom window has no place before it is first shown; the window system finds one
    if (settings.window.zoomWindowPlace != WindowPlace{-1, -1}) {
        moveOntoScreens(
            *m_zoom, {settings.window.zoomWindowPlace.left, settings.window.zoomWindowPlace.top});
    }
}

// Reads back from the same owners applySettings wrote to, so a store after an apply keeps the
// settings unchanged.
void ControlsWiring::storeSettings(Settings& settings) const {
    const audio::SoundControls& controls = m_context.controls;
    settings.sound.speedWpm = controls.speed();
    settings.sound.levelDb = controls.levelDb();
    const auto& spacing = controls.spacing();
    settings.sound.characterSpacing = spacing.characters;
    settings.sound.wordSpacing = spacing.words;
    settings.sound.fineWordSpacing = spacing.wordsFine;
    settings.sound.leadingSpaces = spacing.leading;
    settings.sound.outputDevice = m_options.soundCard.outputNumber();
    settings.sound.inputDevice = m_options.soundCard.inputNumber();
    // The menu's check follows the window, since closing the zoom window unchecks it.
    settings.window.zoomWindowShown = m_context.parts.menus.zoom->isChecked();
    settings.window.zoomLowerCase = m_zoom->caseDown();
    // A zoom window never shown this run leaves the place read from the settings file untouched.
    if (m_zoom->testAttribute(Qt::WA_WState_Created)) { // it has been shown this run
        settings.window.zoomWindowPlace = {m_zoom->y(), m_zoom->x()};
    }
}

// Each value is linked both ways: arrow moves go to SoundControls, and control changes, from menu
// keys or settings, move the arrows back.
void ControlsWiring::connectSpeedAndLevel() {
    auto& controls = m_context.controls;
    const shell::SoundControlParts& parts = m_context.parts.sound;
    auto* speed = parts.speed;
    auto* level = parts.level;
    auto* speedBox = parts.speedBox;
    connect(speed, &shell::UpDown::positionChanged, &controls, &audio::SoundControls::setSpeed);
    connect(&controls, &audio::SoundControls::speedChanged, speed, &shell::UpDown::setPosition);
    connect(level, &shell::UpDown::positionChanged, &controls, &audio::SoundControls::setLevel);
    connect(&controls, &audio::SoundControls::levelChanged, level, &shell::UpDown::setPosition);
    // The real-speed label is recomputed whenever SoundControls reports a new real speed.
    connect(&controls, &audio::SoundControls::realSpeedChanged, this,
            [this, speedBox] { showRealSpeed(speedBox); });
    // the keyboard-only commands (Ctrl+U/D, Alt+U/D) step within their own limits
    const shell::GeneralMenuItems& menus = m_context.parts.menus;
    connect(menus.speedUp, &QAction::triggered, &controls, &audio::SoundControls::speedUp);
    connect(menus.speedDown, &QAction::triggered, &controls, &audio::SoundControls::speedDown);
    connect(menus.levelUp, &QAction::triggered, &controls, &audio::SoundControls::levelUp);
    connect(menus.levelDown, &QAction::triggered, &controls, &audio::SoundControls::levelDown);
    // The arrows start from the controls' current values, as the change signals report only later
    // changes.
    speed->setPosition(controls.speed());
    level->setPosition(controls.levelDb());
    showRealSpeed(speedBox);
}

// Only speed is locked; the level arrows and keys stay usable. The speed box turns read-only
// rather than disabled.
void ControlsWiring::setSpeedFixed(bool fixed) {
    const shell::WindowParts& parts = m_context.parts;
    parts.sound.speed->setEnabled(!fixed);
    parts.sound.speedBox->setReadOnly(fixed);
    parts.menus.speedUp->setEnabled(!fixed);
    parts.menus.speedDown->setEnabled(!fixed);
}

// The real-speed label comes from the language's texts, so a new language needs it rebuilt.
void ControlsWiring::languageChanged() {
    showRealSpeed(m_context.parts.sound.speedBox);
}

void ControlsWiring::showRealSpeed(QLineEdit* speedBox) {
    const QString label = m_context.shell.texts().realSpeedLabel(m_context.controls.realSpeed());
    // The tooltip shows the label only while the real speed differs from the set one; the spacing
    // panel always shows it.
    speedBox->setToolTip(m_context.controls.realSpeedDiffers() ? label : QString());
    m_spacing->showRealSpeed(label);
}

// Weight items get consecutive weights from 3 in menu order: the third item sets 5. Each lambda
// holds its own copy of the weight.
void ControlsWiring::connectWeight() {
    constexpr int lightestWeight = 3;
    int weight = lightestWeight;
    for (QAction* action : m_context.parts.menus.weights) {
        connect(action, &QAction::triggered, &m_context.controls,
                [this, w = weight] { m_context.controls.setWeight(w); });
        ++weight;
    }
}

// The panel first shows the current spacing; box edits go to SoundControls, whose spacingChanged
// redraws the panel.
void ControlsWiring::connectSpacingPanel() {
    QWidget* frame = m_context.parts.frames.spacing;
    m_context.panels.add(frame);
    m_spacing->showSpacing(m_context.controls.spacing());
    connect(m_spacing, &audio::SpacingPanel::boxChanged, &m_context.controls,
            &audio::SoundControls::setSpacingBox);
    connect(&m_context.controls, &audio::SoundControls::spacingChanged, m_spacing,
            &audio::SpacingPanel::showSpacing);
    connect(m_spacing, &audio::SpacingPanel::okClicked, frame, &QWidget::hide);
    connect(m_spacing, &audio::SpacingPanel::helpClicked, this,
            [this] { m_context.shell.openHelp(spacingHelpTopic); });
    // Every spacing menu item opens the same frame.
    for (QAction* item : m_context.parts.menus.spacing) {
        connect(item, &QAction::triggered, this, [this, frame] { m_context.panels.open(frame); });
    }
}

void ControlsWiring::connectSoundCardPanel() {
    m_context.panels.add(m_context.parts.frames.soundCard, {}, false);
    // The menu goes through openSoundCardPanel, not straight to the panels, so the playing check
    // runs first.
    connect(m_context.parts.menus.soundCard, &QAction::triggered, this,
            &ControlsWiring::openSoundCardPanel);
    connect(m_soundCardPanel, &audio::SoundCardPanel::okClicked, this,
            &ControlsWiring::soundCardOk);
    connect(m_soundCardPanel, &audio::SoundCardPanel::helpClicked, this,
            [this] { m_context.shell.openHelp(soundCardHelpTopic); });
}

void ControlsWiring::openSoundCardPanel() {
    // A sound-card change would cut what plays, so the panel is refused with a warning.
    if (m_options.anythingPlaying()) {
        m_context.shell.warn(m_context.shell.texts().stopPlayingBeforeSoundCard);
        return;
    }
    // The device list is refreshed before the frame is shown.
    showSoundDevices();
    m_context.panels.open(m_context.parts.frames.soundCard);
}

void ControlsWiring::showSoundDevices() {
    const auto state = m_options.soundCard.panelState();
    m_soundCardPanel->showDevices(state.chooseMyself, state.inputs, state.outputs, state.inputRow,
                                  state.outputRow);
}

// Only a visible panel is refreshed; a hidden one gets the list when it is next opened.
void ControlsWiring::soundDevicesListed() {
    if (m_context.parts.frames.soundCard->isVisible()) {
        showSoundDevices();
    }
}

void ControlsWiring::soundCardOk() {
    const auto answer =
        m_options.soundCard.accept(m_soundCardPanel->chooseMyself(), m_soundCardPanel->inputRow(),
                                   m_soundCardPanel->outputRow());
    // A Beep answer keeps the panel open for another choice.
    if (answer == SoundCardAnswer::Beep) {
        m_context.shell.beep();
        return;
    }
    m_context.parts.frames.soundCard->hide();
    if (answer == SoundCardAnswer::ReopenFailed) {
        // The message reads "Err N : text", with 0 when no error code was recorded.
        m_context.shell.warn(QStringLiteral("Err %1 : %2")
                                 .arg(m_options.soundCard.lastError().value_or(0))
                                 .arg(m_context.shell.texts().cantOpenSoundCard));
    }
}

void ControlsWiring::connectTextMenu() {
    auto& entry = m_context.textEntry;
    const shell::GeneralMenuItems& menus = m_context.parts.menus;
    connect(menus.delayedPlay, &QAction::toggled, &entry, &sources::TextEntry::setDelayedPlay);
    using std::chrono::milliseconds;
    // in the order of the menu: No, 1 s, 10 s, 1 min, 5 min
    const std::array<std::optional<milliseconds>, 5> standby = {
        std::nullopt, milliseconds(1000), milliseconds(10000), milliseconds(60000),
        milliseconds(300000)};
    // The array maps menu index to interval; index 0 turns replay off. menus.standby needs at
    // least five items, since at() throws on a missing one.
    for (std::size_t i = 0; i < standby.size(); ++i) {
        connect(menus.standby.at(i), &QAction::triggered, &entry,
                [&entry, interval = standby.at(i)] { entry.setContinuousReplay(interval); });
    }
}

void ControlsWiring::connectZoom() {
    QAction* menu = m_context.parts.menus.zoom;
    // Checkable, so triggered carries the new shown state the lambda below applies.
    menu->setCheckable(true);
    QWidget* box = m_context.parts.shared.textBox;
    connect(menu, &QAction::triggered, this, [this, box](bool shown) {
        m_zoom->setVisible(shown);
        // Focus goes back to the text box so typing continues there after the zoom window appears.
        box->setFocus();
    });
    // Closing the window unchecks the menu, keeping zoomWindowShown in step.
    connect(m_zoom.get(), &audio::ZoomWindow::closed, menu, [menu] { menu->setChecked(false); });
    // Each character the engine starts appears in the zoom window; characterFinished clears it.
    connect(&m_context.engine, &audio::PlaybackEngine::characterStarted, m_zoom.get(),
            [this](std::uint8_t c, const QString& code) { m_zoom->showCharacter(c, code, false); });
    connect(&m_context.engine, &audio::PlaybackEngine::characterFinished, m_zoom.get(),
            &audio::ZoomWindow::clearLabels);
    // Keys typed into the zoom window go to the text entry as if typed there; keyTyped's result is
    // dropped.
    connect(m_zoom.get(), &audio::ZoomWindow::keyTyped, &m_context.textEntry,
            [this](char32_t c) { (void)m_context.textEntry.keyTyped(c); });
    connect(m_zoom.get(), &audio::ZoomWindow::backspaceTyped, &m_context.textEntry,
            &sources::TextEntry::backspace);
}

void ControlsWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    // The scaler undoes its previous scaling before applying the new percent, so steps start from
    // the unscaled window.
    m_zoomScaler.restore();
    m_zoomScaler.apply(*m_zoom, step.percent);
}

} // namespace kalventor::app
