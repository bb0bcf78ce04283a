// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/randomwiring.h"

#include "app/impairedplayback.h"
#include "app/playbackarbiter.h"
#include "app/quizcharactersource.h"
#include "app/randomoptionmenus.h"
#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "app/soundresources.h"
#include "app/wordserieswiring.h"
#include "audio/playbackengine.h"
#include "shell/windowparts.h"
#include "training/lessoncaption.h"
#include "training/views/entrysheetwindow.h"
#include "training/views/lessonpanels.h"
#include "training/views/randompanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <utility>

namespace kalventor::app {

using training::CharacterSet;
using training::GroupOptions;
using training::MemoToolResult;
using training::RandomSeriesSettings;

namespace {

// the sets in the order of their menu items
constexpr std::array<CharacterSet, 7> menuSets{
    CharacterSet::Letters,        CharacterSet::Figures, CharacterSet::Stops, CharacterSet::Local,
    CharacterSet::LettersFigures, CharacterSet::All,     CharacterSet::Chosen};

// Two filters separated by ";;": the first limits the dialog to the listed text extensions, the
// second shows every file.
const QString saveFilter = QStringLiteral(
    "Text file / Fichier texte (.txt;.wri;.klv) (*.txt *.wri *.klv);;All / Tous (*)");

// QFileDialog returns an empty string when the user cancels. SaveMemoRandom1Click treats an empty
// string as "do nothing".
QString defaultSaveFile(QWidget* window, const QString& folder, const QString& filter) {
    return QFileDialog::getSaveFileName(window, QString(), folder, filter);
}

} // namespace

// The controller, chooser and lesson editor receive references to the pool and book members. Those
// members must already exist when these constructors run.
RandomWiring::RandomWiring(const FeatureContext& context)
    : m_frame(context.frame), m_shell(context.shell), m_parts(context.parts),
      m_engine(context.engine), m_arbiter(context.arbiter),
      m_controller(context.engine, context.random, context.clock, m_pool),
      m_chooser(m_book, m_pool), m_lessonEditor(m_book, m_chooser) {
    // before any setting is read the chosen characters are a single space: no lesson
    m_chooser.setText(training::LessonBook::emptyLesson());
    // Kept as a member so that SaveMemoRandom1Click asks this function for the path instead of
    // opening the dialog itself. The default opens the dialog over the main window.
    m_chooseSaveFile = [this](const QString& folder, const QString& filter) {
        return defaultSaveFile(&m_frame.widget(), folder, filter);
    };
    // Must come before the option menus and word series. Their hooks and context dereference
    // m_randomPanel and m_lessonPanels.
    placePanels();
    m_optionMenus = std::make_unique<RandomOptionMenus>(
        m_parts.randomMenus, m_controller,
        RandomOptionMenus::Hooks{[this] { return m_lessonPanels->choiceOpen(); },
                                 [this] { m_randomPanel->showSeriesCount(); },
                                 [this](bool on) { entrySheetSwitched(on); }});
    // Created after m_optionMenus because it receives the option menus. The mode test lets the
    // word series know whether Random is the current mode.
    m_wordSeries = std::make_unique<WordSeriesWiring>(WordSeriesWiring::Context{
        m_frame.widget(), m_shell, m_parts.randomMenus, *m_parts.menus.french, m_controller,
        *m_randomPanel, *m_optionMenus, context.controls, m_pool, context.random, context.clock,
        [this] { return m_frame.currentMode() == shell::ModeChoice::Random; },
        [this](const QString& caption) { showLessonCaption(caption); }});
    // connectSetMenu must run before the characterSetChanged call below. That call checks the
    // set's item with m_checkingSetItem raised, and the toggled handlers connected here record it
    // as m_lastSetItem.
    connectSetMenu();
    connectToolMenus();
    connectRandomPanel();
    connectLessonPanels();
    connectController();
    connectImpairments();
    offerQuizCharacters();
    // No controller signal has fired yet, so the set's check mark, caption and group options are
    // synchronised by hand once.
    characterSetChanged(m_controller.characterSet());
    // Also fires the series-count hook, so the panel shows the count from the start.
    m_optionMenus->showSeriesSettings();
}

RandomWiring::~RandomWiring() = default;

void RandomWiring::placePanels() {
    m_randomPanel = std::make_unique<training::RandomPanel>(m_controller);
    // The panel is placed in the Random mode's frame. The lesson panels get the choice and lesson
    // frames and use the main window as parent.
    m_parts.frames.random->layout()->addWidget(m_randomPanel.get());
    m_lessonPanels = std::make_unique<training::LessonPanels>(
        m_chooser, m_lessonEditor, m_book,
        training::LessonPanels::Frames{m_parts.frames.choice, m_parts.frames.lessons,
                                       &m_frame.widget()});
    m_sheet = std::make_unique<training::EntrySheetWindow>(&m_frame.widget());
}

// Mode ------------------------------------------------------------------------------------

void RandomWiring::entered() {
    // The controller is told first, then the word series.
    m_controller.ButtonChoixRandomClick();
    m_wordSeries->randomModeEntered();
}

void RandomWiring::left() {
    m_controller.otherModeEntered();
    if (m_controller.isRunning() || m_controller.countdownActive()) {
        // A stop is requested only while a series runs or counts down.
        m_controller.stopForModeSwitch();
    }
    m_wordSeries->randomModeLeft();
    // Leaving Random always hides the entry sheet. entrySheetSwitched shows it again only in
    // Random or File mode.
    m_sheet->hide();
}

bool RandomWiring::busy() const {
    // Only a running series counts as busy; a countdown alone does not.
    return m_controller.isRunning();
}

bool RandomWiring::closeOpenPanel() {
    return m_lessonPanels->closeOpenPanel();
}

bool RandomWiring::handleEnter() {
    // Enter is refused (false) outside Random mode, during a countdown, or while the focus sits in
    // a visible settings panel. The caller can then handle the key itself.
    if (m_frame.currentMode() != shell::ModeChoice::Random || m_controller.countdownActive() ||
        focusInSettingsPanel()) {
        return false;
    }
    // The enterStops setting decides whether Enter may also stop a running series, besides
    // starting one.
    m_randomPanel->pressPlayOrStop(m_controller.seriesSettings().enterStops);
    return true;
}

audio::PlaybackSource& RandomWiring::source() {
    return m_controller;
}

void RandomWiring::showSpacing(int spacing, const QString& realSpeed) {
    m_controller.setSpacingShown(spacing, realSpeed);
}

void RandomWiring::showEntrySheet() {
    m_sheet->showSheet(m_frame.widget());
}

// Settings --------------------------------------------------------------------------------

void RandomWiring::applySettings(const Settings& settings) {
    // Goes through the option menus so the check marks and series count refresh along with the
    // controller.
    m_optionMenus->changeSeriesSettings([&settings](RandomSeriesSettings& series) {
        series.count = settings.random.count;
        series.delaySeconds = settings.random.startDelaySeconds;
        series.replayOnRightClick = settings.random.replay;
        series.enterStops = settings.textEntry.enterStops;
        series.closingSound = settings.sound.stopSound;
        series.entrySheet = settings.random.alwaysShowSheet;
    });
    m_optionMenus->changeGroupOptions([&settings](GroupOptions& options) {
        options.applyWordsSetting(settings.random.groupLength);
        options.setNonMixed(settings.random.mixedGroups == MixedGroups::NonMixed);
        options.setCallsigns(settings.random.mixedGroups == MixedGroups::CallSigns);
        options.setLeadingV(settings.random.addVvvvv);
    });
    // The memo's lowercaseChanged signal updates the menu's check mark.
    m_controller.memo().setLowercase(settings.random.lowerCase, false);
    m_randomPanel->setImpairments({settings.impairments.randomNoise, settings.impairments.randomQsb,
                                   settings.impairments.randomDrift});

    // Lessons are numbered from 1, but the stored array is indexed from 0, so lesson n sits at
    // index n - 1.
    for (int number = 1; number <= training::LessonBook::lessonCount; ++number) {
        m_book.setLocalLesson(number,
                              settings.lessons.local.at(static_cast<std::size_t>(number - 1)));
    }
    m_book.setKochOrder(settings.lessons.kochList);
    m_book.setActiveSet(settings.lessons.kochChosen ? training::LessonSetKind::Koch
                                                    : training::LessonSetKind::Local);
    m_chooser.setPage(settings.lessons.page);
    // An empty stored text keeps the single-space empty lesson set in the constructor.
    if (!settings.lessons.chosenCharacters.isEmpty()) {
        m_chooser.setText(settings.lessons.chosenCharacters);
    }
    // the chosen characters first: a remembered set other than them replaces them after
    m_chooser.applyAfterStartUp();
    m_lessonPanels->refresh();
    const auto set = training::characterSetFromSetting(settings.random.set());
    // A stored set replaces the chosen characters only if it is readable and not Chosen. Otherwise
    // the set the controller holds after applyAfterStartUp stays in force.
    selectCharacterSet(set && *set != CharacterSet::Chosen ? *set : m_controller.characterSet());
    if (settings.random.mixedGroups == MixedGroups::CallSigns) {
        // applying the chosen characters on the way took the call signs away; the set in
        // force decides whether they stay
        const CharacterSet inForce = m_controller.characterSet();
        // Call signs are restored only when the final set allows them.
        m_optionMenus->changeGroupOptions([inForce](GroupOptions& options) {
            options.setCallsigns(options.callsignsAllowed(inForce));
        });
    }
    // after the set: the vocabulary or the exam takes its place
    m_wordSeries->applySettings(settings);
}

void RandomWiring::storeSettings(Settings& settings) const {
    const RandomSeriesSettings& series = m_controller.seriesSettings();
    settings.random.count = series.count;
    settings.random.startDelaySeconds = series.delaySeconds;
    settings.random.replay = series.replayOnRightClick;
    settings.textEntry.enterStops = series.enterStops;
    settings.sound.stopSound = series.closingSound;
    settings.random.alwaysShowSheet = series.entrySheet;

    const GroupOptions& options = m_controller.groupOptions();
    settings.random.groupLength = options.wordsSetting();
    // Non-mixed wins: if both flags were on, NonMixed is stored.
    settings.random.mixedGroups = options.nonMixed()    ? MixedGroups::NonMixed
                                  : options.callsigns() ? MixedGroups::CallSigns
                                                        : MixedGroups::Off;
    settings.random.addVvvvv = options.leadingV();
    settings.random.lowerCase = m_controller.memo().lowercase();
    const auto impairments = m_randomPanel->impairments();
    settings.impairments.randomNoise = impairments.noise;
    settings.impairments.randomQsb = impairments.fading;
    settings.impairments.randomDrift = impairments.drift;

    // The list is rebuilt from the check marks in menu order, followed by exam and vocabulary. If
    // nothing is checked, the controller's set is written, so the stored list is never empty.
    settings.random.sets.clear();
    for (std::size_t i = 0; i < menuSets.size(); ++i) {
        if (m_parts.randomMenus.sets.at(i)->isChecked()) {
            settings.random.sets.append(training::settingValue(menuSets.at(i)));
        }
    }
    if (m_parts.randomMenus.exam->isChecked()) {
        settings.random.sets.append(RandomSettings::examSet);
    }
    if (m_parts.randomMenus.vocabulary->isChecked()) {
        settings.random.sets.append(RandomSettings::vocabularySet);
    }
    if (settings.random.sets.isEmpty()) {
        settings.random.sets.append(training::settingValue(m_controller.characterSet()));
    }

    settings.lessons.page = m_chooser.page();
    for (int number = 1; number <= training::LessonBook::lessonCount; ++number) {
        settings.lessons.local.at(static_cast<std::size_t>(number - 1)) =
            m_book.localLesson(number);
    }
    settings.lessons.kochList = m_book.kochOrder();
    settings.lessons.kochChosen = m_book.activeSet() == training::LessonSetKind::Koch;
    settings.lessons.chosenCharacters = m_chooser.chosenCharSetting();
    m_wordSeries->storeSettings(settings);
}

// Menus -----------------------------------------------------------------------------------

void RandomWiring::connectSetMenu() {
    // Every set except Chosen is selected directly by its menu item.
    for (const CharacterSet set : menuSets) {
        if (set != CharacterSet::Chosen) {
            connect(setItem(set), &QAction::triggered, this,
                    [this, set] { selectCharacterSet(set); });
        }
    }
    // The menu item of the chosen characters only opens their panel: its check mark waits
    // for OK, so a click must not move the mark of the set in force.
    QAction* chosen = setItem(CharacterSet::Chosen);
    // Watches every action in the set items' group. An item that turns on becomes m_lastSetItem,
    // but Chosen counts only when code checks it with m_checkingSetItem raised, not when the user
    // clicks it.
    const auto sets = chosen->actionGroup()->actions();
    for (QAction* action : sets) {
        connect(action, &QAction::toggled, this, [this, action, chosen](bool on) {
            if (on && (action != chosen || m_checkingSetItem)) {
                m_lastSetItem = action;
            }
        });
    }
    // May be null if no item is checked yet; the click handler tests for that.
    m_lastSetItem = chosen->actionGroup()->checkedAction();
    // By the time triggered fires, the click has already moved the group's mark to Chosen.
    // Re-checking the last item, with the flag raised, puts the mark back. The Chosen mark arrives
    // later, through chosenCharactersApplied and characterSetChanged.
    connect(chosen, &QAction::triggered, this, [this] {
        if (m_lastSetItem != nullptr) {
            m_checkingSetItem = true;
            m_lastSetItem->setChecked(true);
            m_checkingSetItem = false;
        }
        m_lessonPanels->MenuChoixCaracteresClick();
    });
}

void RandomWiring::entrySheetSwitched(bool on) {
    const shell::ModeChoice mode = m_frame.currentMode();
    // Switching the sheet off hides it in any mode. Switching it on shows it only in Random or
    // File mode.
    if (!on) {
        m_sheet->hide();
    } else if (mode == shell::ModeChoice::Random || mode == shell::ModeChoice::File) {
        showEntrySheet();
    }
}

void RandomWiring::connectToolMenus() {
    const shell::RandomMenuItems& items = m_parts.randomMenus;
    connect(items.clearMemo, &QAction::triggered, this, &RandomWiring::ClearMemoRandomClick);
    connect(items.saveMemo, &QAction::triggered, this, &RandomWiring::SaveMemoRandom1Click);
    connect(items.quickSeries, &QAction::triggered, this, [this] {
        // The word series gets the first chance; the controller generates a quick series only when
        // the word series declines.
        if (!m_wordSeries->quickGeneration()) {
            m_controller.MenuQuickRandomClick();
        }
    });
    connect(items.lessonSettings, &QAction::triggered, m_lessonPanels.get(),
            [this] { m_lessonPanels->MenuLocallessonClick(); });
}

// Character sets --------------------------------------------------------------------------

void RandomWiring::selectCharacterSet(CharacterSet set) {
    // Only the controller is changed here. The menus and caption follow through its
    // characterSetChanged signal.
    m_controller.setCharacterSet(set);
}

void RandomWiring::characterSetChanged(CharacterSet set) {
    QAction* shown = setItem(set);
    // The raised flag lets the toggled handler record this item as m_lastSetItem, even when it is
    // Chosen.
    m_checkingSetItem = true;
    shown->setChecked(true);
    m_checkingSetItem = false;
    // Choosing a character set cancels any exam selection. Exam parts are unchecked, word options
    // re-enabled and the exam caption hidden.
    for (QAction* examPart : m_parts.randomMenus.examParts) {
        examPart->setChecked(false);
    }
    m_parts.randomMenus.wordOptions->setEnabled(true);
    m_randomPanel->hideExamCaption();
    const training::LessonCaption caption =
        set == CharacterSet::Chosen ? m_chooser.caption() : training::LessonCaption::forSet(set);
    // The caption is built with the menu item's current label, so it reads the same as the menu.
    showLessonCaption(caption.text({}, shown->text()));
    m_randomPanel->moveCaretToEnd();
    // Whether call signs are allowed depends on the set, so the group option marks are refreshed.
    m_optionMenus->showGroupOptions();
}

void RandomWiring::languageChanged() {
    const auto& texts = m_shell.texts();
    m_randomPanel->setHideCaptions(texts.hide, texts.show);
    m_controller.setStatusTexts({});
    // While a word series is chosen, its caption is left as it is.
    if (!wordSeriesChosen()) {
        // the set's name follows its menu item, which the switch has just retranslated
        const CharacterSet set = m_controller.characterSet();
        const training::LessonCaption caption = set == CharacterSet::Chosen
                                                    ? m_chooser.caption()
                                                    : training::LessonCaption::forSet(set);
        showLessonCaption(caption.text({}, setItem(set)->text()));
    }
}

void RandomWiring::showLessonCaption(const QString& caption) {
    m_randomPanel->showLessonCaption(caption);
    // Remembered so the quiz character source can read the current caption through its getter. The
    // signal forwards each change to it as well.
    m_lessonCaption = caption;
    Q_EMIT lessonCaptionChanged(caption);
}

bool RandomWiring::wordSeriesChosen() const {
    return m_wordSeries->active();
}

void RandomWiring::chooseCharactersInstead() {
    m_lessonPanels->chooseCharactersWithoutCancel();
}

// Series ----------------------------------------------------------------------------------

void RandomWiring::connectController() {
    using training::RandomGroupsController;
    // Any change in running or stop-button state re-evaluates the menus and the playback holds.
    for (const auto signal : {&RandomGroupsController::runningChanged,
                              &RandomGroupsController::stopButtonShownChanged}) {
        connect(&m_controller, signal, this, &RandomWiring::seriesStateChanged);
    }
    connect(&m_controller, &RandomGroupsController::countdownImageChanged, this,
            &RandomWiring::seriesStateChanged);
    connect(&m_controller, &RandomGroupsController::seriesRefused, this,
            &RandomWiring::seriesRefused);
    connect(&m_controller, &RandomGroupsController::closingSoundRequested, this,
            &RandomWiring::playClosingSound);
    connect(&m_controller, &RandomGroupsController::entrySheetRequested, this,
            &RandomWiring::showEntrySheet);
    connect(&m_controller, &RandomGroupsController::characterSetChanged, this,
            &RandomWiring::characterSetChanged);
    // The impairments also connect to seriesStarting. Both slots run for each start.
    connect(&m_controller, &RandomGroupsController::seriesStarting, this, [this] {
        if (m_sheet->isVisible()) {
            m_sheet->focusSheet();
        }
    });
    // When chosen characters are applied in their panel, the Chosen set is selected, which in turn
    // moves its check mark.
    connect(&m_chooser, &training::LessonChooser::chosenCharactersApplied, this,
            [this] { selectCharacterSet(CharacterSet::Chosen); });
}

void RandomWiring::seriesStateChanged() {
    // from Play on, through the countdown, to the end of the series
    const bool active = seriesActive();
    // Set items cannot be changed while a series is active.
    for (QAction* set : m_parts.randomMenus.sets) {
        set->setEnabled(!active);
    }
    if (m_controller.countdownActive()) {
        m_arbiter.take(PlaybackHolder::RandomCountdown);
    } else {
        m_arbiter.release(PlaybackHolder::RandomCountdown);
    }
    // The series hold changes only on a transition. Example: Play starts the countdown, so active
    // becomes true and both holders are taken. When the countdown ends, the stop button keeps
    // active true, so RandomSeries stays held while RandomCountdown is released.
    if (active != m_seriesShown) {
        m_seriesShown = active;
        // the end of the countdown passes through an idle moment before the first character
        if (active) {
            m_arbiter.take(PlaybackHolder::RandomSeries, &m_controller);
        } else {
            m_arbiter.release(PlaybackHolder::RandomSeries);
        }
    }
}

void RandomWiring::seriesRefused() {
    // The Random mode button is unchecked and the state recomputed before the warning. The refusal
    // text comes from the word series when it is active.
    m_frame.uncheckModeButton(shell::ModeChoice::Random);
    seriesStateChanged();
    m_shell.warn(m_wordSeries->active() ? m_wordSeries->refusalText()
                                        : m_shell.texts().noMorseCharacters);
}

void RandomWiring::playClosingSound() {
    // Loaded lazily. If loading yields nothing, it is retried at the next request and no sound
    // plays.
    if (m_closingSound.empty()) {
        m_closingSound = SoundResources::closingSound(); // read when first heard
    }
    if (!m_closingSound.empty()) {
        m_engine.playSound(m_closingSound);
    }
}

bool RandomWiring::seriesActive() const {
    // Active covers the countdown and the whole time the stop button shows, not only playback.
    return m_controller.isRunning() || m_controller.countdownActive() ||
           m_controller.stopButtonShown();
}

// Random panel tools ----------------------------------------------------------------------

void RandomWiring::connectRandomPanel() {
    training::RandomPanel* panel = m_randomPanel.get();
    connect(panel, &training::RandomPanel::clearClicked, this, &RandomWiring::ClearMemoRandomClick);
    connect(panel, &training::RandomPanel::entrySheetClicked, this, &RandomWiring::showEntrySheet);
    connect(panel, &training::RandomPanel::changeLessonClicked, this,
            &RandomWiring::ButtonChangeLessonClick);
    connect(panel, &training::RandomPanel::hideClicked, this, &RandomWiring::focusTextEntry);
    connect(panel, &training::RandomPanel::escapePressed, this, &RandomWiring::escapeInMemo);
}

void RandomWiring::ClearMemoRandomClick() {
    // Only a running series or an empty memo produce a warning; Done and FileError stay silent
    // here.
    switch (m_controller.ClearMemoRandomClick()) {
    case MemoToolResult::RandomRunning:
        m_shell.warn(m_shell.texts().stopRandomBeforeClearing);
        break;
    case MemoToolResult::NothingInMemo:
        m_shell.warn(m_shell.texts().nothingToClear);
        break;
    case MemoToolResult::Done:
    case MemoToolResult::FileError:
        break;
    }
}

void RandomWiring::SaveMemoRandom1Click() {
    // The state is checked before the dialog, so no file is asked for when the memo cannot be
    // saved.
    switch (m_controller.checkSaveMemoRandom()) {
    case MemoToolResult::RandomRunning:
        m_shell.warn(m_shell.texts().stopRandomBeforeRecording);
        return;
    case MemoToolResult::NothingInMemo:
        m_shell.warn(m_shell.texts().nothingToRecord);
        return;
    case MemoToolResult::Done:
    case MemoToolResult::FileError:
        break;
    }
    const QString path = m_chooseSaveFile(m_shell.userFiles().folder(m_saveFolder), saveFilter);
    if (path.isEmpty()) {
        return;
    }
    // The path is recorded as used and kept before writing. This happens even if the write then
    // fails.
    m_shell.userFiles().used(path);
    m_pathName = path;
    QString fileError;
    // Only a failed write warns, with the text the controller filled in.
    if (m_controller.SaveMemoRandom(path, &fileError) == MemoToolResult::FileError) {
        m_shell.warn(fileError);
    }
}

void RandomWiring::ButtonChangeLessonClick() {
    // With a word series active, the button changes its file. Otherwise it opens the
    // chosen-characters panel.
    if (m_wordSeries->active()) {
        m_wordSeries->changeFile();
        return;
    }
    m_lessonPanels->MenuChoixCaracteresClick();
}

void RandomWiring::escapeInMemo() {
    // Stop while something plays; otherwise Quit, which first closes an open settings panel
    m_arbiter.requestStopOrQuit();
}

void RandomWiring::connectImpairments() {
    // The first callback reads the panel's noise, fading and drift switches. The second hands the
    // resulting source to the controller. Parented to this object, which deletes it.
    m_impaired = new ImpairedPlayback(
        {[this] {
             const auto down = m_randomPanel->impairments();
             return audio::ImpairmentSwitches{down.noise, down.fading, down.drift};
         },
         [this](ImpairedPlayback::Source source) {
             m_controller.setImpairmentSource(std::move(source));
         }},
        this);
    using training::RandomGroupsController;
    // Each series start emits started(true) on the impaired playback.
    connect(&m_controller, &RandomGroupsController::seriesStarting, m_impaired,
            [this] { Q_EMIT m_impaired->started(true); });
    connect(&m_controller, &RandomGroupsController::nominalPitchRequested, m_impaired,
            &ImpairedPlayback::basePitchRequested);
    connect(
        m_randomPanel.get(), &training::RandomPanel::impairmentSettingsRequested, m_impaired,
        [this](auto window) { Q_EMIT m_impaired->settingsRequested(static_cast<int>(window)); });
    connect(m_randomPanel.get(), &training::RandomPanel::driftToggled, m_impaired,
            &ImpairedPlayback::driftToggled);
}

void RandomWiring::offerQuizCharacters() {
    const shell::RandomMenuItems& items = m_parts.randomMenus;
    // Parented to this object. Its callbacks read live state, such as the pool window, caption and
    // menu check marks. The enterStops and closingSound values are the Random mode's own menu
    // items.
    m_quizCharacters = new QuizCharacterSource(
        m_pool,
        {[this] { return m_controller.poolWindow(); }, [this] { return m_lessonCaption; },
         [this] { m_lessonPanels->MenuChoixCaracteresClick(); },
         [this] { return wordSeriesChosen(); }, [this] { chooseCharactersInstead(); },
         [&items] { return items.enterStops->isChecked(); },
         [&items] { return items.closingSound->isChecked(); }},
        this);
    connect(this, &RandomWiring::lessonCaptionChanged, m_quizCharacters,
            &QuizCharacterSource::lessonCaptionChanged);
    connect(m_lessonPanels.get(), &training::LessonPanels::quizPlayEnabled, m_quizCharacters,
            &QuizCharacterSource::playEnabled);
    // Later clicks on those items are forwarded, so the quiz follows changes without polling.
    connect(items.enterStops, &QAction::triggered, m_quizCharacters,
            &QuizCharacterSource::enterStopsChanged);
    connect(items.closingSound, &QAction::triggered, m_quizCharacters,
            &QuizCharacterSource::closingSoundChanged);
}

// Lesson panels ---------------------------------------------------------------------------

void RandomWiring::connectLessonPanels() {
    using training::LessonPanels;
    LessonPanels* panels = m_lessonPanels.get();
    // Opening the chosen-characters panel clears call signs. When it closes, showGroupOptions
    // re-evaluates the item now that choicePanelOpen is false.
    connect(panels, &LessonPanels::choicePanelOpened, this, [this] {
        // call signs are never offered with chosen characters
        m_optionMenus->changeGroupOptions(
            [](GroupOptions& options) { options.setCallsigns(false); });
    });
    connect(panels, &LessonPanels::choicePanelClosed, m_optionMenus.get(),
            &RandomOptionMenus::showGroupOptions);
    connect(panels, &LessonPanels::settingsPanelClosed, this, &RandomWiring::focusTextEntry);
    connect(panels, &LessonPanels::helpRequested, this,
            [this](int topic) { m_shell.openHelp(topic); });
    connect(panels, &LessonPanels::beepRequested, this, [this] { m_shell.beep(); });
}

// Helpers ---------------------------------------------------------------------------------

QAction* RandomWiring::setItem(CharacterSet set) const {
    // The item's index is the set's position in menuSets; for example, Local is index 3.
    // randomMenus.sets must list its items in that same order.
    const auto* found = std::find(menuSets.begin(), menuSets.end(), set);
    return m_parts.randomMenus.sets.at(static_cast<std::size_t>(found - menuSets.begin()));
}

bool RandomWiring::focusInSettingsPanel() const {
    // With no focused widget, nothing is in a settings panel. Only visible panels that contain the
    // focus count.
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return false;
    }
    const auto& panels = m_parts.frames.settingsPanels;
    return std::any_of(panels.begin(), panels.end(), [focus](const QWidget* panel) {
        return !panel->isHidden() && panel->isAncestorOf(focus);
    });
}

void RandomWiring::focusTextEntry() {
    m_arbiter.focusTextBox();
}

QWidget* RandomWiring::clipboardArea() const {
    // The memo is the widget that clipboard actions work on.
    return &m_randomPanel->memo();
}

void RandomWiring::textFontChosen(const shell::FontChoice& font, bool byUser) {
    (void)byUser;
    // The font is applied to the memo whether or not the user chose it.
    font.applyTo(m_randomPanel->memo());
}

void RandomWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    // Only the fading buttons' font follows the zoom step; atStart is not used.
    m_randomPanel->setFadingButtonsFont(step.fadingButtonFont);
}

} // namespace kalventor::app
