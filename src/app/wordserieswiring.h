// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/series/examsimulation.h"
#include "training/series/wordlist.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace kalventor::audio {
class SoundControls;
}
namespace kalventor::base {
class Clock;
class RandomGenerator;
} // namespace kalventor::base
namespace kalventor::shell {
struct RandomMenuItems;
}
namespace kalventor::training {
class ExamPauseWindow;
class RandomGroupsController;
class RandomPanel;
} // namespace kalventor::training

namespace kalventor::app {

struct Settings;
class RandomOptionMenus;
class ShellServices;

/// The Random mode's series of words instead of groups: the vocabulary list ("Vocabulary")
/// and the French exam simulation ("Examen France"), which draw from the same word file.
/// It answers their menu items, loads and remembers the file, gives the random groups
/// controller their series and keeps the exam's caption and pause window. Part of the
/// Random mode, which forwards its mode steps, settings and tools to it.
class WordSeriesWiring : public QObject {
    Q_OBJECT
public:
    /// Asks for a word file to open, starting at `path` (a folder, or a file in it); empty
    /// when cancelled.
    using OpenFileChooser = std::function<QString(const QString& path)>;

    struct Context {
        QWidget& window;
        ShellServices& shell;
        const shell::RandomMenuItems& items;
        /// The Language menu's French item.
        QAction& french;
        training::RandomGroupsController& controller;
        training::RandomPanel& panel;
        RandomOptionMenus& optionMenus;
        audio::SoundControls& controls;
        const training::RandomPool& pool;
        base::RandomGenerator& random;
        base::Clock& clock;
        /// The Random mode is the mode shown.
        std::function<bool()> randomModeShown;
        /// PanelRandomLesson (and the quiz, which shows the same name) names the set.
        std::function<void(const QString&)> showLessonCaption;
    };

    explicit WordSeriesWiring(const Context& context, QObject* parent = nullptr);
    ~WordSeriesWiring() override;

    /// The vocabulary or the exam is the set in force.
    [[nodiscard]] bool active() const;
    /// What a refused Play says while this is active.
    [[nodiscard]] QString refusalText() const;
    /// Entering the Random mode: the exam's settings are imposed again.
    void randomModeEntered();
    /// Another mode: an exam under way goes back to idle.
    void randomModeLeft();
    /// Quick generation of the exam (all its phases at once); false when the exam is not
    /// the set, and the random groups controller generates instead.
    bool quickGeneration();
    /// The change button (or PanelRandomLesson) while this is active: another word file.
    void changeFile();

    void applySettings(const Settings& settings);
    void storeSettings(Settings& settings) const;

    void setOpenFileChooser(OpenFileChooser chooser) { m_chooseFile = std::move(chooser); }
    [[nodiscard]] training::ExamSimulation& exam() { return m_exam; }
    [[nodiscard]] const QString& wordFile() const { return m_file; }
    [[nodiscard]] const training::WordList& wordList() const { return m_list; }

private:
    void connectMenus();
    void connectExam();
    void frenchSwitched(bool french);
    void MenuListWordsClick();
    void selectExam(training::ExamType type, bool askForFile);
    void ButtonExamenTexteClick();
    void imposeExamSettings();
    void showExamCaption();

    /// Asks for a file when none is known; false when the one chosen cannot be read.
    bool chooseFileIfNone();
    bool chooseFile();
    /// Reads the lines of the known file; forgets it (with the warning) when unreadable.
    bool loadFile(const QString& failureText);
    void forgetFile();
    void refresh();
    [[nodiscard]] std::unique_ptr<training::SeriesProducer> makeSeries(int count, bool leadingV);
    [[nodiscard]] QString dialogStart() const;
    [[nodiscard]] training::ExamType checkedExamType() const;
    [[nodiscard]] bool examChecked() const;
    [[nodiscard]] bool vocabularyChecked() const;

    Context m_ctx;
    training::ExamSimulation m_exam;
    std::unique_ptr<training::ExamPauseWindow> m_pause;
    training::WordList m_list;
    QString m_file;
    QString m_lastFolder;
    OpenFileChooser m_chooseFile;
    bool m_selecting = false;
};

} // namespace kalventor::app
