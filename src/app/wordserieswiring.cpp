// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/wordserieswiring.h"

#include "app/randomoptionmenus.h"
#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "audio/soundcontrols.h"
#include "base/localizedtexts.h"
#include "shell/windowparts.h"
#include "training/randomgroupscontroller.h"
#include "training/series/vocabularyseries.h"
#include "training/views/exampausewindow.h"
#include "training/views/randompanel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace kalventor::app {

using training::ExamType;

namespace {

// Inserted after each folder separator so that a label may break a long path there without showing
// any extra character.
constexpr QChar zeroWidthSpace{0x200B};

/// The path as LabelWords shows it: a label can wrap it after each folder.
QString wrappablePath(const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    // Each separator is followed by a zero-width space, so a path such as "C:\Lists\words.txt"
    // gains two invisible break points.
    shown.replace(QDir::separator(), QString(QDir::separator()) + zeroWidthSpace);
    return shown;
}

QString menuCaption(const QAction* item) {
    // Strips the '&' mnemonic markers and puts a space in front, so "&Vocabulary" becomes "
    // Vocabulary".
    return QLatin1Char(' ') + QString(item->text()).remove(QLatin1Char('&'));
}

bool readable(const QString& path) {
    QFile file(path);
    // Only tests that the file opens; QFile closes it again when it goes out of scope.
    return file.open(QIODevice::ReadOnly);
}

} // namespace

// The exam is built in the initializer list from the pool, the generator and the clock, and the
// pause window takes the texts current at construction.
WordSeriesWiring::WordSeriesWiring(const Context& context, QObject* parent)
    : QObject(parent), m_ctx(context), m_exam(context.pool, context.random, context.clock) {
    m_pause =
        std::make_unique<training::ExamPauseWindow>(m_exam, m_ctx.shell.texts(), &m_ctx.window);
    // The default chooser opens the desktop's file dialog, filtered to .txt files;
    // setOpenFileChooser() replaces it.
    m_chooseFile = [this](const QString& path) {
        return QFileDialog::getOpenFileName(&m_ctx.window, QString(), path,
                                            tr("Text file (*.txt)"));
    };
    // The controller calls back into makeSeries() through this lambda, which captures this; the
    // destructor clears it again.
    m_ctx.controller.setProducerFactory(
        [this](const training::RandomSeriesSettings& settings, bool leadingV) {
            return makeSeries(settings.count, leadingV);
        });
    connectMenus();
    connectExam();
}

WordSeriesWiring::~WordSeriesWiring() {
    // Removes the factory, so the controller can no longer call into this object once it is gone.
    m_ctx.controller.setProducerFactory({});
}

bool WordSeriesWiring::active() const {
    return vocabularyChecked() || examChecked();
}

bool WordSeriesWiring::vocabularyChecked() const {
    return m_ctx.items.vocabulary->isChecked();
}

bool WordSeriesWiring::examChecked() const {
    return m_ctx.items.exam->isChecked();
}

ExamType WordSeriesWiring::checkedExamType() const {
    const auto& parts = m_ctx.items.examParts;
    // Sub-item i stands for exam type i + 1, so a checked third item gives type 3; when none is
    // checked the result is Complete.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts.at(i)->isChecked()) {
            return static_cast<ExamType>(i + 1);
        }
    }
    return ExamType::Complete;
}

QString WordSeriesWiring::refusalText() const {
    const base::LocalizedTexts& texts = m_ctx.shell.texts();
    // Only an exam still without a file asks for a word file; every other refusal says there are
    // no characters.
    return examChecked() && m_file.isEmpty() ? texts.chooseWordFile : texts.noMorseCharacters;
}

std::unique_ptr<training::SeriesProducer> WordSeriesWiring::makeSeries(int count, bool leadingV) {
    // Without text neither series can be made, and the caller gets nullptr.
    if (!m_list.hasText()) {
        return nullptr;
    }
    // A checked exam wins over the vocabulary; the exam series ignores `count` and `leadingV`.
    if (examChecked()) {
        return std::make_unique<training::ExamSeries>(m_exam);
    }
    if (vocabularyChecked()) {
        return std::make_unique<training::VocabularySeries>(m_list, m_ctx.random, count, leadingV);
    }
    return nullptr;
}

// Menus -----------------------------------------------------------------------------------

void WordSeriesWiring::connectMenus() {
    const shell::RandomMenuItems& items = m_ctx.items;
    connect(items.vocabulary, &QAction::triggered, this, [this] { MenuListWordsClick(); });
    for (std::size_t i = 0; i < items.examParts.size(); ++i) {
        connect(items.examParts.at(i), &QAction::triggered, this,
                [this, i] { selectExam(static_cast<ExamType>(i + 1), true); });
    }
    // Ctrl+Alt+E: the exam with the sub-item already checked
    connect(items.exam, &QAction::triggered, this, [this] { selectExam(checkedExamType(), true); });
    connect(&m_ctx.french, &QAction::toggled, this, &WordSeriesWiring::frenchSwitched);
    for (QAction* item : {items.vocabulary, items.exam}) {
        // Reacts to the user's toggles only: m_selecting is set while MenuListWordsClick() and
        // selectExam() check items themselves, which keeps their changes from coming back here.
        connect(item, &QAction::toggled, this, [this, item](bool on) {
            if (m_selecting) {
                return;
            }
            // Unchecking the exam also stops a run under way and clears its type.
            if (!on && item == m_ctx.items.exam) {
                m_exam.stop();
                m_exam.setType(ExamType::None);
            }
            refresh();
        });
    }
}

void WordSeriesWiring::MenuListWordsClick() {
    const shell::RandomMenuItems& items = m_ctx.items;
    // The guard covers the setChecked() calls, whose toggled signals would otherwise run the
    // handler in connectMenus().
    m_selecting = true;
    items.vocabulary->setChecked(true);
    for (QAction* part : items.examParts) {
        part->setChecked(false);
    }
    m_selecting = false;
    // Word series have no callsigns, so the option is switched off and its item and the word
    // options are disabled.
    m_ctx.optionMenus.changeGroupOptions(
        [](training::GroupOptions& options) { options.setCallsigns(false); });
    items.callsigns->setEnabled(false);
    items.wordOptions->setEnabled(false);
    m_ctx.panel.hideExamCaption();
    m_ctx.showLessonCaption(menuCaption(items.vocabulary));
    m_ctx.panel.moveCaretToEnd();
    // A file is loaded only when one is known or has just been chosen; loadFile() warns on failure
    // by itself.
    if (chooseFileIfNone()) {
        (void)loadFile(m_ctx.shell.texts().cantOpenWordList);
    }
    refresh();
}

void WordSeriesWiring::selectExam(ExamType type, bool askForFile) {
    const shell::RandomMenuItems& items = m_ctx.items;
    m_exam.setType(type);
    // Phase2Only draws no words, so it neither asks for a file nor loads one.
    const bool needsText = type != ExamType::Phase2Only;
    // When the user cancels and no file is known, nothing is checked; the exam's type has still
    // been set above.
    if (needsText && askForFile && !chooseFileIfNone()) {
        refresh();
        return;
    }
    // A known file is read again from disk on every selection.
    if (needsText && !m_file.isEmpty()) {
        (void)loadFile(m_ctx.shell.texts().cantOpenWordList);
    }
    // the exam draws letters or figures; the set's own item does not stay checked
    m_selecting = true;
    m_ctx.controller.setCharacterSet(training::CharacterSet::LettersFigures);
    items.exam->setChecked(true);
    // Sub-item type - 1 is checked, matching the index rule in checkedExamType().
    items.examParts.at(static_cast<std::size_t>(type) - 1)->setChecked(true);
    m_selecting = false;
    items.wordOptions->setEnabled(false);
    m_ctx.showLessonCaption(menuCaption(items.exam));
    // Outside the Random mode the settings are left alone; randomModeEntered() imposes them later.
    if (m_ctx.randomModeShown()) {
        imposeExamSettings();
    }
    showExamCaption();
    refresh();
}

void WordSeriesWiring::frenchSwitched(bool french) {
    QAction* exam = m_ctx.items.exam;
    if (french) {
        exam->setEnabled(true);
        if (examChecked()) {
            showExamCaption();
        }
        return;
    }
    // Already disabled: a repeated switch-off has nothing more to undo.
    if (!exam->isEnabled()) {
        return;
    }
    if (examChecked()) {
        // the exam is French only: letters and figures take its place
        m_ctx.controller.setCharacterSet(training::CharacterSet::LettersFigures);
    }
    // The exam item keeps its check but is disabled, and randomModeEntered() skips a disabled
    // exam.
    exam->setEnabled(false);
    m_ctx.panel.hideExamCaption();
}

void WordSeriesWiring::imposeExamSettings() {
    using Exam = training::ExamSettings;
    // The exam's speed, spacing and group length overwrite the user's; reading the current spacing
    // first keeps its other fields unchanged.
    m_ctx.controls.setSpeed(Exam::wpm);
    audio::SpacingChoice spacing = m_ctx.controls.spacing();
    spacing.characters = Exam::characterSpacing;
    spacing.words = Exam::wordSpacing;
    spacing.wordsFine = Exam::fineWordSpacing;
    m_ctx.controls.setSpacing(spacing);
    m_ctx.optionMenus.changeGroupOptions([](training::GroupOptions& options) {
        options.setFixedLength(Exam::groupLength);
        options.setNonMixed(true);
    });
}

void WordSeriesWiring::showExamCaption() {
    m_ctx.panel.showExamCaption(training::examCaptionText(m_exam.caption(), m_ctx.shell.texts()));
}

void WordSeriesWiring::randomModeEntered() {
    if (!examChecked() || !m_ctx.items.exam->isEnabled()) {
        return;
    }
    imposeExamSettings();
    showExamCaption();
}

void WordSeriesWiring::randomModeLeft() {
    m_exam.stop();
}

bool WordSeriesWiring::quickGeneration() {
    if (!examChecked()) {
        return false;
    }
    // Returns true even when refusing, so the controller does not generate groups instead.
    if (!m_list.hasText()) {
        m_ctx.shell.warn(refusalText());
        return true;
    }
    // A play or countdown under way is stopped before the whole exam is written at once.
    if (m_ctx.controller.isRunning() || m_ctx.controller.countdownActive()) {
        m_ctx.controller.BitBtnStopRandomClick();
    }
    m_exam.stop();
    (void)m_exam.generateQuickly(m_ctx.controller.memo());
    return true;
}

// The exam --------------------------------------------------------------------------------

void WordSeriesWiring::connectExam() {
    connect(&m_exam, &training::ExamSimulation::captionChanged, this, [this] {
        if (examChecked()) {
            showExamCaption();
        }
    });
    connect(&m_exam, &training::ExamSimulation::nextPhaseRequested, this, [this](int phase) {
        // Phase 3 reloads the word file before playing; any other phase plays at once.
        if (phase == 3) {
            ButtonExamenTexteClick();
        } else {
            m_ctx.controller.BitBtnPlayRandomClick();
        }
    });
}

void WordSeriesWiring::ButtonExamenTexteClick() {
    const base::LocalizedTexts& texts = m_ctx.shell.texts();
    // No file known: this warns that there are no characters, not that a file must be chosen.
    if (m_file.isEmpty()) {
        m_ctx.shell.warn(texts.noMorseCharacters);
        return;
    }
    // Play starts only when the file could be read.
    if (loadFile(texts.cantOpenFile)) {
        m_ctx.controller.BitBtnPlayRandomClick();
    }
}

// The word file ---------------------------------------------------------------------------

void WordSeriesWiring::changeFile() {
    // A dialog cancelled while a file is known still returns true, so the known file is read
    // again.
    if (chooseFile()) {
        (void)loadFile(m_ctx.shell.texts().cantOpenWordList);
    }
    refresh();
}

bool WordSeriesWiring::chooseFileIfNone() {
    // A known file short-circuits, and no dialog opens.
    return !m_file.isEmpty() || chooseFile();
}

bool WordSeriesWiring::chooseFile() {
    const QString chosen = m_chooseFile(dialogStart());
    if (chosen.isEmpty()) {
        // Cancelling keeps the current file, and reports success only if one is known.
        return !m_file.isEmpty();
    }
    if (!readable(chosen)) {
        // An unreadable choice also forgets the file known before it.
        forgetFile();
        m_ctx.shell.warn(m_ctx.shell.texts().cantOpenWordList);
        return false;
    }
    // The path is only recorded here; callers read it with loadFile().
    m_file = chosen;
    return true;
}

QString WordSeriesWiring::dialogStart() const {
    const QString folder = m_ctx.shell.userFiles().folder(m_lastFolder);
    // With a file known, the dialog starts on that file's name inside the folder the user files
    // give for m_lastFolder, so "/a/words.txt" with folder "/c" starts at "/c/words.txt".
    return m_file.isEmpty() ? folder : QDir(folder).filePath(QFileInfo(m_file).fileName());
}

bool WordSeriesWiring::loadFile(const QString& failureText) {
    training::WordList::Load load = training::WordList::load(m_file);
    // Only Unreadable counts as failure; any other status keeps the list.
    if (load.status == training::WordList::Status::Unreadable) {
        forgetFile();
        m_ctx.shell.warn(failureText);
        return false;
    }
    // a file of blank lines is kept: Play refuses it as an empty character set
    m_list = std::move(load.list);
    // The last folder moves only after a successful read.
    m_lastFolder = QFileInfo(m_file).absolutePath();
    refresh();
    return true;
}

void WordSeriesWiring::forgetFile() {
    m_file.clear();
    m_list = {};
    refresh();
}

void WordSeriesWiring::refresh() {
    const bool exam = examChecked();
    // The exam gets a null pointer rather than a list without text.
    m_exam.setWordList(m_list.hasText() ? &m_list : nullptr);
    // The list counts as missing only while the vocabulary or the exam is the set.
    m_ctx.controller.setWordListMissing(active() && !m_list.hasText());
    // The path is shown for the vocabulary and for exam Phase3Only; Phase2Only, for example, calls
    // setStatusReplacement(true, empty) while the vocabulary calls it with (false, path).
    const bool fileShown = vocabularyChecked() || (exam && m_exam.type() == ExamType::Phase3Only);
    m_ctx.controller.setStatusReplacement(exam && !fileShown,
                                          fileShown ? wrappablePath(m_file) : QString());
}

// Settings --------------------------------------------------------------------------------

void WordSeriesWiring::applySettings(const Settings& settings) {
    m_lastFolder = settings.window.lastListFolder;
    // A stored path whose file no longer exists is dropped before any read.
    m_file = QFileInfo::exists(settings.vocabulary.file) ? settings.vocabulary.file : QString();
    if (!m_file.isEmpty()) {
        (void)loadFile(m_ctx.shell.texts().cantOpenWordList);
    }
    const int set = settings.random.set();
    // Vocabulary stored but no file left: the set falls back to all characters.
    if (set == RandomSettings::vocabularySet) {
        if (m_file.isEmpty()) {
            m_ctx.controller.setCharacterSet(training::CharacterSet::All);
        } else {
            MenuListWordsClick();
        }
    }
    const int type = settings.exam.type;
    // Types 1 to 3 are restored only under the French language.
    if (type >= 1 && type <= 3 && m_ctx.shell.language() == u'F') {
        // as if the sub-item were clicked, but at start-up no file dialog opens
        selectExam(static_cast<ExamType>(type), false);
    }
    refresh();
}

void WordSeriesWiring::storeSettings(Settings& settings) const {
    settings.vocabulary.file = m_file;
    // Compared as QDir objects, so two spellings of the default folder match, and that folder is
    // stored as an empty string.
    settings.window.lastListFolder =
        QDir(m_lastFolder) == QDir(m_ctx.shell.userFiles().defaultFolder()) ? QString()
                                                                            : m_lastFolder;
    // Zero means no exam; otherwise the stored value is the checked sub-item's type.
    settings.exam.type = examChecked() ? static_cast<int>(checkedExamType()) : 0;
}

} // namespace kalventor::app
