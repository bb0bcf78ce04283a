// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "training/characterset.h"
#include "training/lessonbook.h"
#include "training/lessonchooser.h"
#include "training/lessonsettingseditor.h"
#include "training/randomgroupscontroller.h"
#include "training/randompool.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QWidget;

namespace kalventor::audio {
class PlaybackEngine;
class PlaybackSource;
class SoundControls;
} // namespace kalventor::audio
namespace kalventor::base {
class Clock;
class RandomGenerator;
} // namespace kalventor::base
namespace kalventor::shell {
struct WindowParts;
} // namespace kalventor::shell
namespace kalventor::training {
class LessonPanels;
class RandomPanel;
class EntrySheetWindow;
} // namespace kalventor::training

namespace kalventor::app {

class ImpairedPlayback;
class QuizCharacterSource;
struct Settings;

/// The Random mode for one run of the program: it owns the random groups controller, the
/// lessons and the chosen characters, puts their panels into the main window's frames,
/// answers the Random characters menu and the Random tools, and keeps the entry sheet and
/// the lesson help window. The main wiring runs the steps common to every mode switch and
/// calls entered() and left() around them.
///
/// Playback: from Play to the end of its series (countdown included) the series holds the
/// playback through the arbiter, which makes the controller the engine's source. The panels and
/// windows live in the main window's frames but belong to this object, which must therefore go
/// before the window does.
class PlaybackArbiter;
class RandomOptionMenus;
class ShellServices;
class WordSeriesWiring;

class RandomWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// Asks for the name of a file to save the random text in; empty when cancelled.
    using SaveFileChooser =
        std::function<QString(const QString& initialFolder, const QString& filter)>;

    explicit RandomWiring(const FeatureContext& context);
    ~RandomWiring() override;

    [[nodiscard]] std::optional<shell::ModeChoice> mode() const override {
        return shell::ModeChoice::Random;
    }
    /// The Random button's own steps, after the steps common to every mode switch.
    void entered() override;
    /// Another mode was chosen: a running series stops without the closing sound and the
    /// entry sheet closes.
    void left() override;
    void languageChanged() override;
    /// Stop or Quit while the lesson settings (Exit) or the chosen characters (Cancel) are
    /// open: closes the panel as that button would; false when neither is open.
    bool closeOpenPanel() override;
    /// A series runs.
    [[nodiscard]] bool busy() const override;
    /// Enter seen by the main window: true when the Random panel used it.
    bool handleEnter();

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    [[nodiscard]] QWidget* clipboardArea() const override;
    void textFontChosen(const shell::FontChoice& font, bool byUser) override;
    void enlarged(const shell::ZoomStep& step, bool atStart) override;

    [[nodiscard]] audio::PlaybackSource& source();
    /// The spacing and real speed shown in the status label.
    void showSpacing(int spacing, const QString& realSpeed);

    [[nodiscard]] training::RandomGroupsController& controller() { return m_controller; }
    /// The panel, whose QRN, QSB and QRH buttons say what impairs a series.
    [[nodiscard]] training::RandomPanel& randomPanel() { return *m_randomPanel; }
    /// The series as the noise, fading and drift see it.
    [[nodiscard]] ImpairedPlayback& impairedPlayback() { return *m_impaired; }
    /// The chosen lesson as the quiz draws from it.
    [[nodiscard]] QuizCharacterSource& quizCharacters() { return *m_quizCharacters; }
    /// The local characters editor writes the local region of the pool.
    [[nodiscard]] training::RandomPool& pool() { return m_pool; }
    /// The file panel opens the same entry sheet.
    [[nodiscard]] training::EntrySheetWindow& entrySheet() { return *m_sheet; }
    void showEntrySheet();
    /// The folder the save dialog opens in, and the dialog itself (tests replace it).
    void setSaveFolder(const QString& folder) { m_saveFolder = folder; }
    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseSaveFile = std::move(chooser); }
    /// The name of the character set, as the quiz panel shows it.
    [[nodiscard]] const QString& lessonCaption() const { return m_lessonCaption; }
    /// The file the random text was last saved to (PathName).
    [[nodiscard]] const QString& pathName() const { return m_pathName; }
    /// The vocabulary or the exam is the set in force (the quiz cannot use them).
    [[nodiscard]] bool wordSeriesChosen() const;
    /// The chosen-characters panel opens without Cancel: the quiz needs a character set.
    void chooseCharactersInstead();
    /// The chosen-characters and lesson settings panels (the quiz's lesson box opens the
    /// first, and both take the quiz's PLAY away while open).
    [[nodiscard]] training::LessonPanels& lessonPanels() { return *m_lessonPanels; }
    /// The vocabulary and the exam (tests choose their word files through it).
    [[nodiscard]] WordSeriesWiring& wordSeries() { return *m_wordSeries; }

Q_SIGNALS:
    /// The name of the character set changed (the quiz panel and report show it too).
    void lessonCaptionChanged(const QString& caption);

private:
    void placePanels();
    void connectSetMenu();
    void connectToolMenus();
    void entrySheetSwitched(bool on);
    void connectRandomPanel();
    void connectLessonPanels();
    void connectController();
    void connectImpairments();
    void offerQuizCharacters();

    void selectCharacterSet(training::CharacterSet set);
    void characterSetChanged(training::CharacterSet set);
    void showLessonCaption(const QString& caption);
    void seriesStateChanged();
    void seriesRefused();
    void playClosingSound();

    void ClearMemoRandomClick();
    void SaveMemoRandom1Click();
    void ButtonChangeLessonClick();
    void escapeInMemo();

    [[nodiscard]] QAction* setItem(training::CharacterSet set) const;
    [[nodiscard]] bool focusInSettingsPanel() const;
    [[nodiscard]] bool seriesActive() const;
    void focusTextEntry();

    MainFrame& m_frame;
    ShellServices& m_shell;
    const shell::WindowParts& m_parts;
    audio::PlaybackEngine& m_engine;
    PlaybackArbiter& m_arbiter;
    training::RandomPool m_pool;
    training::RandomGroupsController m_controller;
    training::LessonBook m_book;
    training::LessonChooser m_chooser;
    training::LessonSettingsEditor m_lessonEditor;

    std::unique_ptr<training::RandomPanel> m_randomPanel;
    ImpairedPlayback* m_impaired = nullptr;          ///< a child
    QuizCharacterSource* m_quizCharacters = nullptr; ///< a child
    std::unique_ptr<RandomOptionMenus> m_optionMenus;
    std::unique_ptr<WordSeriesWiring> m_wordSeries;
    std::unique_ptr<training::LessonPanels> m_lessonPanels;
    std::unique_ptr<training::EntrySheetWindow> m_sheet;

    std::vector<std::int16_t> m_closingSound;
    SaveFileChooser m_chooseSaveFile;
    QString m_saveFolder;
    QString m_pathName;
    QString m_lessonCaption;
    QAction* m_lastSetItem = nullptr;
    bool m_checkingSetItem = false;
    bool m_seriesShown = false;
};

} // namespace kalventor::app
