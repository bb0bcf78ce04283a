// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/randomwiring.h"

#include "app/playbackarbiter.h"
#include "app/settings/settings.h"
#include "app/settingspanels.h"
#include "app/soundresources.h"
#include "app/wordserieswiring.h"
#include "audio/playbackengine.h"
#include "audio/soundcontrols.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"
#include "fakes/fakeshellservices.h"
#include "fakes/requirechild.h"
#include "morse/elementtiming.h"
#include "morse/morsetable.h"
#include "shell/helpdispatcher.h"
#include "shell/mainwindow.h"
#include "shell/mainwindowframe.h"
#include "sources/textentry.h"
#include "training/views/entrysheetwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using kalventor::app::PlaybackArbiter;
using kalventor::app::PlaybackHolder;
using kalventor::app::RandomWiring;
using kalventor::app::Settings;
using kalventor::audio::PlaybackEngine;
using kalventor::base::RandomGenerator;
using kalventor::morse::ElementTiming;
using kalventor::morse::MorseTable;
using kalventor::shell::HelpDispatcher;
using kalventor::shell::MainWindow;
using kalventor::shell::ModeChoice;
using kalventor::test::FakeAudioOutput;
using kalventor::test::FakeClock;

namespace {

// Tests the random mode's wiring on its own. init builds a real playback engine writing to a fake
// audio output, a main window, an arbiter and text entry around them, and a RandomWiring fed from
// all of these together with a seeded generator and a fake clock. Sound moves on only when a test
// completes the fake output's written buffers, and time only when it advances the clock, so
// countdowns, exam pauses and per-character sending can be stepped exactly. expectedFrames
// predicts the length of a character's buffer, which lets a test tell a character gap from a word
// gap.
constexpr int characterGaps = 2; // one character space at the default spacing
constexpr int wordGaps = 6;      // the word silence at the default spacing

/// The frames of `c`'s buffer when `silenceGaps` gaps follow its elements, at 12 wpm.
std::size_t expectedFrames(QChar c, int silenceGaps) {
    // Each element costs its dot or dash frames plus one gap, and silenceGaps more gaps follow.
    // For example, a (dot, then dash) with characterGaps comes to dotFrames + dashFrames + 4 ×
    // gapFrames.
    const ElementTiming timing = ElementTiming::compute(12, 3);
    // The table is keyed by the lower-cased Latin-1 code, so upper-case letters read from the memo
    // still find their code.
    const auto code = static_cast<std::uint8_t>(c.toLower().toLatin1());
    std::int64_t total = 0;
    for (const char sign : MorseTable::standardTable().code(code)) {
        total += (sign == '-' ? timing.dashFrames : timing.dotFrames) + timing.gapFrames;
    }
    return static_cast<std::size_t>(total + std::int64_t(silenceGaps) * timing.gapFrames);
}

} // namespace

class RandomWiringTest : public QObject {
    Q_OBJECT

private:
    template <typename T = QWidget> T* find(const QString& name) const {
        return kalventor::test::requireChild<T>(m_form.get(), name);
    }
    QAction* item(const QString& name) const { return kalventor::test::menuItem(*m_form, name); }
    [[nodiscard]] QString memoText() const {
        return find<QPlainTextEdit>("MemoRandom")->toPlainText();
    }
    [[nodiscard]] bool shown(const QString& name) const { return !find(name)->isHidden(); }
    void setCount(int count) { find<QSpinBox>("SpinEditRandomNumber")->setValue(count); }
    // Fills the memo without sound, because the quick-random item is triggered instead of the play
    // button.
    void quickSeries(int count) {
        setCount(count);
        item("MenuQuickRandom")->trigger();
    }

    HelpDispatcher m_help;
    MorseTable m_table = MorseTable::standardTable();
    // The wiring draws its series from m_random, which init seeds with 1234, so the memo holds the
    // same characters on every run; the engine has a generator of its own.
    RandomGenerator m_engineRandom;
    RandomGenerator m_random;
    FakeClock m_clock;
    std::unique_ptr<FakeAudioOutput> m_output;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<kalventor::audio::SoundControls> m_controls;
    std::unique_ptr<MainWindow> m_form;
    QString m_chosenWordFile; ///< what the word file dialog answers
    // Counts the chooser's calls, so a test can tell when choosing vocabulary asks for a file and
    // when it reuses one already loaded.
    int m_wordFileDialogs = 0;
    std::unique_ptr<RandomWiring> m_wiring;
    kalventor::test::FakeShellServices m_shell;
    kalventor::audio::PlaybackSource m_idleSource;
    std::unique_ptr<PlaybackArbiter> m_arbiter;
    std::unique_ptr<kalventor::sources::TextEntry> m_textEntry;
    kalventor::app::SettingsPanels m_panels;
    std::unique_ptr<kalventor::shell::MainWindowFrame> m_frame;

private Q_SLOTS:
    // Objects are built in dependency order: the output before the engine that writes to it, and
    // the window before the arbiter that uses its playback controls. All of them come before
    // RandomWiring, which receives them through FeatureContext.
    void init() {
        m_random.seed(1234);
        m_output = std::make_unique<FakeAudioOutput>();
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_engineRandom);
        m_engine->setOutput(m_output.get(), false);
        m_form = std::make_unique<MainWindow>(m_help);
        m_arbiter = std::make_unique<PlaybackArbiter>(
            *m_engine, m_idleSource, kalventor::shell::playbackControlsOf(*m_form));
        // A fresh fake shell means that the warnings and beeps a test counts start empty.
        m_shell = kalventor::test::FakeShellServices();
        m_controls = std::make_unique<kalventor::audio::SoundControls>(*m_engine);
        m_textEntry = std::make_unique<kalventor::sources::TextEntry>(*m_engine, m_clock);
        m_frame = std::make_unique<kalventor::shell::MainWindowFrame>(*m_form);
        m_wiring = std::make_unique<RandomWiring>(kalventor::app::FeatureContext{
            m_shell, *m_frame, m_form->parts(), *m_arbiter, *m_engine, *m_controls, *m_textEntry,
            m_table, m_clock, m_random, m_panels});
        m_chosenWordFile.clear();
        m_wordFileDialogs = 0;
        // The word file chooser is replaced so that no dialog opens: it counts its calls and
        // answers with m_chosenWordFile, which tests set before choosing vocabulary.
        m_wiring->wordSeries().setOpenFileChooser([this](const QString&) {
            ++m_wordFileDialogs;
            return m_chosenWordFile;
        });
        // entered() is called only after the window is shown in Random mode, and tests that come
        // back to the mode keep the same order.
        m_form->show();
        m_form->showMode(ModeChoice::Random);
        m_wiring->entered();
    }
    // Objects are released in reverse dependency order: first the wiring, which refers to the
    // others, and last the output, after the engine that writes to it.
    void cleanup() {
        m_wiring.reset();
        m_arbiter.reset();
        m_form.reset();
        m_controls.reset();
        m_engine.reset();
        m_output.reset();
    }

    void panelsAreInTheirFrames() {
        QVERIFY(find("GroupBoxRandom")->isAncestorOf(find("MemoRandom")));
        QVERIFY(find("PanelChoixRandom")->isAncestorOf(find("BoxCaracteresChoix")));
        QVERIFY(find("PanelLocalLesson")->isAncestorOf(find("EditNumeroLesson")));
        // With no set chosen, the caption reads All, with its leading space.
        QCOMPARE(find<QLabel>("PanelRandomLesson")->text(), QStringLiteral(" All"));
        QVERIFY(shown("BitBtnPlayRandom"));
        QVERIFY(!shown("BitBtnStopRandom"));
    }

    void quickSeriesFillsTheMemoWithoutSound() {
        quickSeries(20);
        const QString text = memoText();
        // Spaces are dropped and the pieces joined, so only the generated characters are counted.
        QCOMPARE(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QString()).size(), 20);
        // Twenty characters in groups of five make 20 / 5 = 4 groups, each closed by a space,
        // hence four spaces.
        QCOMPARE(text.count(QLatin1Char(' ')), 4);
        // A quick series only writes text, so no buffer reaches the output and the arbiter is
        // never held for the series.
        QVERIFY(m_output->written.empty());
        QVERIFY(!m_wiring->controller().isRunning());
        QVERIFY(shown("BitBtnPlayRandom"));
        QVERIFY(shown("ButtonQuitter"));
        QVERIFY(find("Editcaractere")->isEnabled());
        QCOMPARE(m_arbiter->holds(PlaybackHolder::RandomSeries), false);
    }

    void countdownThenOneCharacterAtATimeWithWordGaps() {
        // The two-second countdown shows ImageChrono2 and then ImageChrono1 after one second, and
        // sound starts only when the second second has passed.
        item("MenuDelaiRandom2")->trigger();
        setCount(10);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);

        QVERIFY(shown("ImageChrono2") && !shown("ImageChrono1"));
        QVERIFY(!shown("BitBtnPlayRandom") && !shown("BitBtnStopRandom"));
        // While seconds are counted, Stop and the character box are disabled, and neither play nor
        // stop is shown.
        QVERIFY(!find("ButtonStop")->isEnabled());
        QVERIFY(!find("Editcaractere")->isEnabled());
        QVERIFY(!m_wiring->handleEnter()); // Enter passes while the seconds are counted
        QVERIFY(m_output->written.empty());
        m_clock.advance(1000ms);
        QVERIFY(shown("ImageChrono1") && !shown("ImageChrono2"));
        QVERIFY(m_output->written.empty());
        m_clock.advance(1000ms);
        QVERIFY(!shown("ImageChrono1"));
        QVERIFY(shown("BitBtnStopRandom"));
        QVERIFY(find("ButtonStop")->isEnabled() && shown("ButtonStop"));

        // Each character's buffer is written only after the previous one completes, and the memo
        // grows in step with it. Every fifth character closes a group and carries the word
        // silence, while the others carry one character space; expectedFrames checks this against
        // the buffer's values halved, at two values per frame.
        for (std::size_t sent = 1; sent <= 10; ++sent) {
            QCOMPARE(m_output->written.size(), sent);
            const QString letters = memoText().remove(QLatin1Char(' '));
            QCOMPARE(letters.size(), qsizetype(sent));
            QVERIFY(find<QPlainTextEdit>("MemoRandom")->isReadOnly());
            // While characters are sent, the memo is read-only and the alphabet mode, the letters
            // item and the message buttons are locked.
            QVERIFY(!find("RadioButtonAlphabet")->isEnabled());
            QVERIFY(!item("MenuLetters")->isEnabled());
            QVERIFY(!find("ButtonMsg1")->isEnabled());
            const bool groupEnd = sent % 5 == 0;
            QCOMPARE(m_output->written.back().values.size() / 2,
                     expectedFrames(letters.back(), groupEnd ? wordGaps : characterGaps));
            m_output->completeNext();
        }
        // Ten buffers in all means the group-closing silences travel inside the character buffers
        // and no extra buffer is written.
        QCOMPARE(m_output->written.size(), std::size_t(10));
        QCOMPARE(memoText().size(), 12); // two groups of five, each closed by a space
        QVERIFY(!m_wiring->controller().isRunning());
        QVERIFY(shown("BitBtnPlayRandom") && shown("ButtonQuitter"));
        QVERIFY(find("RadioButtonAlphabet")->isEnabled() && item("MenuLetters")->isEnabled());
        QVERIFY(!find<QPlainTextEdit>("MemoRandom")->isReadOnly());
        // At the end the controls come back, the memo can be edited again and the arbiter is
        // released.
        QCOMPARE(m_arbiter->holds(PlaybackHolder::RandomSeries), false);
    }

    void closingSoundOnlyWhenASeriesCompletes() {
        // With the closing sound on, a stopped series does not play it. Stopping after the first
        // buffer completes lets only the second, already written buffer finish, which gives two
        // buffers.
        item("MenuSonFermeture")->trigger();
        setCount(5);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        m_output->completeNext();
        QTest::mouseClick(find("BitBtnStopRandom"), Qt::LeftButton);
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(2)); // the head plays to its end

        // A full series of five then ends with the closing sound: 2 earlier buffers + 5 characters
        // + 1 closing = 8, and the last one must equal SoundResources' closing sound.
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        m_output->completeAll();
        const auto closing = kalventor::app::SoundResources::closingSound();
        QVERIFY(!closing.empty());
        QCOMPARE(m_output->written.size(), std::size_t(2 + 5 + 1));
        QCOMPARE(m_output->written.back().values, closing);
    }

    void stopMidSeriesSendsNothingMore() {
        // Fifty characters keep the series running. Two buffers complete and a third is already
        // written when Stop is clicked, but nothing follows it, so three buffers and three memo
        // characters remain.
        setCount(50);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        m_output->completeNext();
        m_output->completeNext();
        // The series holds the arbiter while it plays, and Stop releases it.
        QCOMPARE(m_arbiter->holds(PlaybackHolder::RandomSeries), true);
        QTest::mouseClick(find("BitBtnStopRandom"), Qt::LeftButton);
        QVERIFY(!m_wiring->controller().isRunning());
        QCOMPARE(m_arbiter->holds(PlaybackHolder::RandomSeries), false);
        QVERIFY(shown("BitBtnPlayRandom") && shown("ButtonQuitter"));
        // The message buttons unlock again once the series is stopped.
        QVERIFY(find("ButtonMsg6")->isEnabled());
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(3));
        QCOMPARE(memoText().remove(QLatin1Char(' ')).size(), 3);
    }

    void rightClickOnPlayReplaysTheLastLine() {
        quickSeries(10);
        // Ten characters in two groups trim to an 11-character line, counting the space between
        // the groups.
        const QString series = memoText().trimmed();
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::RightButton);
        QVERIFY(m_output->written.empty()); // replay is off by default

        // With replay on, a right click sends the last line again and appends it as a second memo
        // line. It writes one buffer per character, space included, which gives 11 buffers here.
        item("MenuReplayRandom")->trigger();
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::RightButton);
        m_output->completeAll();
        const QStringList lines = memoText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.last(), series);
        QCOMPARE(m_output->written.size(), std::size_t(series.size())); // the space too
    }

    void enterFollowsTheMainWindowRule() {
        setCount(50);
        // In Random mode, Enter starts a series and is consumed. A second press is consumed too,
        // but it stops the series only once MenuDiversEnter is on.
        QVERIFY(m_wiring->handleEnter());
        QVERIFY(m_wiring->controller().isRunning());
        QVERIFY(m_wiring->handleEnter()); // swallowed, but does not stop by default
        QVERIFY(m_wiring->controller().isRunning());
        item("MenuDiversEnter")->trigger();
        QVERIFY(m_wiring->handleEnter());
        QVERIFY(!m_wiring->controller().isRunning());

        // In another mode the wiring lets Enter pass.
        m_form->showMode(ModeChoice::Alphabet);
        QVERIFY(!m_wiring->handleEnter());
    }

    void refusedSeriesRestartsWhenRandomIsChosenAgain() {
        item("MenuLocal")->trigger(); // no local character is defined
        // The refused start warns, unchecks the Random radio button and leaves the controls as
        // they are when idle.
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        QCOMPARE(m_shell.warnings, QStringList{QStringLiteral("No morse characters to play !")});
        QVERIFY(!find<QRadioButton>("RadioButtonRandom")->isChecked());
        QVERIFY(shown("BitBtnPlayRandom") && shown("ButtonQuitter"));
        QVERIFY(find("Editcaractere")->isEnabled());

        // Choosing a playable set and entering the mode again starts the refused series at once:
        // one buffer is written, the series runs and no second warning appears.
        item("MenuLetters")->trigger();
        m_wiring->entered();
        QCOMPARE(m_output->written.size(), std::size_t(1));
        QVERIFY(m_wiring->controller().isRunning());
        QCOMPARE(m_shell.warnings.size(), 1);
    }

    void vocabularyWithoutAWordListRefusesTheSeries() {
        // With no word list loaded, vocabulary is still checked, but playing it is refused with
        // the same warning and nothing is written.
        item("MenuFigures")->trigger();
        item("MenuListWords")->trigger();
        QVERIFY(item("MenuListWords")->isChecked());
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        QCOMPARE(m_shell.warnings, QStringList{QStringLiteral("No morse characters to play !")});
        QVERIFY(m_output->written.empty());
        QVERIFY(!m_wiring->controller().isRunning());

        Settings stored;
        m_wiring->storeSettings(stored);
        // The vocabulary choice is still stored, as set 9.
        QCOMPARE(stored.random.sets, QList<int>{9});

        item("MenuFigures")->trigger(); // another set plays again
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        QVERIFY(m_wiring->controller().isRunning());
    }
    void setMenuNamesTheSetAndOffersCallsignsOnlyWithLettersFiguresInFives() {
        // The spy shows that the caption is also announced through lessonCaptionChanged, and not
        // only written into the label.
        QSignalSpy captions(m_wiring.get(), &RandomWiring::lessonCaptionChanged);
        item("MenuLettersFigures")->trigger();
        QCOMPARE(find<QLabel>("PanelRandomLesson")->text(), QStringLiteral(" Letters + Figures"));
        QCOMPARE(captions.last().at(0).toString(), QStringLiteral(" Letters + Figures"));
        // Callsigns are offered with letters + figures in groups of five. Four-letter groups
        // disable and uncheck the item, five-letter groups enable it again, and the figures set
        // disables it.
        QVERIFY(item("menuCallsigns")->isEnabled());
        item("menuCallsigns")->trigger();
        QVERIFY(item("menuCallsigns")->isChecked());
        item("MenuFixedWords4")->trigger();
        QVERIFY(!item("menuCallsigns")->isEnabled() && !item("menuCallsigns")->isChecked());
        item("MenuFixedWords5")->trigger();
        QVERIFY(item("menuCallsigns")->isEnabled());
        item("MenuFigures")->trigger();
        QVERIFY(!item("menuCallsigns")->isEnabled());
    }

    void chosenCharactersItemOnlyOpensThePanel() {
        // The item only opens the chooser. It stays unchecked, with All still checked, until a
        // lesson is accepted.
        item("MenuChoixCaracteres")->trigger();
        QVERIFY(shown("PanelChoixRandom"));
        QVERIFY(item("MenuAll")->isChecked());
        QVERIFY(!item("MenuChoixCaracteres")->isChecked());

        // Five Down presses in the edit move the list's current row to 4, the fifth lesson.
        // Accepting it makes its characters the chosen ones, under the caption Lesson #5 (local).
        for (int row = 0; row < 5; ++row) {
            QTest::keyClick(find("BoxCaracteresChoixEdit"), Qt::Key_Down);
        }
        QCOMPARE(find<QListWidget>("BoxCaracteresChoixList")->currentRow(), 4);
        QTest::mouseClick(find("ButtonChoixCaractereOK"), Qt::LeftButton);
        QVERIFY(!shown("PanelChoixRandom"));
        QVERIFY(item("MenuChoixCaracteres")->isChecked());
        QCOMPARE(find<QLabel>("PanelRandomLesson")->text(), QStringLiteral(" Lesson #5 (local)"));
        QCOMPARE(m_wiring->pool().chosenCharacters(), std::string("iuvh3"));

        item("MenuChoixCaracteres")->trigger();
        // Text typed and then abandoned with Escape leaves the accepted characters unchanged, and
        // reopening the chooser shows them again.
        find<QLineEdit>("BoxCaracteresChoixEdit")->clear();
        QTest::keyClicks(find("BoxCaracteresChoixEdit"), QStringLiteral("XYZ"));
        QTest::keyClick(find("BoxCaracteresChoixEdit"), Qt::Key_Escape);
        QVERIFY(!shown("PanelChoixRandom"));
        QCOMPARE(m_wiring->pool().chosenCharacters(), std::string("iuvh3"));
        item("MenuChoixCaracteres")->trigger();
        QCOMPARE(find<QLineEdit>("BoxCaracteresChoixEdit")->text(), QStringLiteral("iuvh3"));
    }

    void emptyChosenTextIsRefusedWithABeep() {
        item("MenuChoixCaracteres")->trigger();
        // Return on an empty edit is refused with exactly one beep, and the chooser stays open.
        QTest::keyClick(find("BoxCaracteresChoixEdit"), Qt::Key_Return);
        QCOMPARE(m_shell.beeps, 1);
        QVERIFY(shown("PanelChoixRandom"));
    }

    void kochLessonsChosenInTheLessonSettings() {
        // Ticking KOCH unticks LOCAL and names the Koch set. On exit, the first Koch lesson, km,
        // becomes the chosen characters, and the chooser's list holds the Koch lessons, with kmr
        // second and the first row current.
        item("MenuLocallesson")->trigger();
        QVERIFY(shown("PanelLocalLesson"));
        QTest::mouseClick(find("CheckBoxKOCH"), Qt::LeftButton);
        QVERIFY(!find<QCheckBox>("CheckBoxLOCAL")->isChecked());
        QCOMPARE(find<QLabel>("LabelCurrentLessonSet")->text(),
                 QStringLiteral("The current set of lessons is: KOCH"));
        QTest::mouseClick(find("ButtonKochExit"), Qt::LeftButton);
        QVERIFY(!shown("PanelLocalLesson"));
        QVERIFY(item("MenuChoixCaracteres")->isChecked());
        QCOMPARE(find<QLabel>("PanelRandomLesson")->text(), QStringLiteral(" Lesson #1 (Koch)"));
        QCOMPARE(m_wiring->pool().chosenCharacters(), std::string("km"));
        auto* list = find<QListWidget>("BoxCaracteresChoixList");
        QCOMPARE(list->item(1)->text(), QStringLiteral("kmr"));
        QCOMPARE(list->currentRow(), 0);
    }

    void exitWithKochAndNoOrderKeepsThePanelOpen() {
        item("MenuLocallesson")->trigger();
        QTest::mouseClick(find("CheckBoxKOCH"), Qt::LeftButton);
        // With the Koch order emptied, closeOpenPanel reports the request as handled, yet the
        // panel stays open. Cancel closes it and ticks LOCAL again, after which nothing is open
        // and closeOpenPanel returns false.
        auto* order = find<QLineEdit>("editkochlist");
        order->selectAll();
        QTest::keyClick(order, Qt::Key_Delete);
        QCOMPARE(order->text(), QString());
        QVERIFY(m_wiring->closeOpenPanel());
        QVERIFY(shown("PanelLocalLesson"));
        QTest::mouseClick(find("BitBtnCancelKOCH"), Qt::LeftButton);
        QVERIFY(!shown("PanelLocalLesson"));
        QVERIFY(find<QCheckBox>("CheckBoxLOCAL")->isChecked());
        QVERIFY(!m_wiring->closeOpenPanel());
    }

    void stopWhileLessonSettingsOpenOnlyClosesThePanel() {
        // closeOpenPanel closes only the open panel and leaves the running series playing; with
        // nothing open, it returns false.
        setCount(50);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        item("MenuLocallesson")->trigger();
        QVERIFY(m_wiring->closeOpenPanel());
        QVERIFY(!shown("PanelLocalLesson"));
        QVERIFY(m_wiring->controller().isRunning());
        QVERIFY(!m_wiring->closeOpenPanel());

        // The change-lesson button opens the chooser over the running series, and closing the
        // chooser acts as Cancel.
        QTest::mouseClick(find("ButtonChangeLesson"), Qt::LeftButton);
        QVERIFY(shown("PanelChoixRandom"));
        QVERIFY(m_wiring->closeOpenPanel()); // Cancel
        QVERIFY(!shown("PanelChoixRandom"));
        QVERIFY(m_wiring->controller().isRunning());
    }

    void rightClickOnALessonEditsItInTheLessonSettings() {
        item("MenuChoixCaracteres")->trigger();
        // Alt+Down and then Down move through the chooser's list before the right click on row 1.
        // The click opens that lesson in the lesson settings, numbered 22.
        QTest::keyClick(find("BoxCaracteresChoixEdit"), Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(find("BoxCaracteresChoixEdit"), Qt::Key_Down);
        auto* list = find<QListWidget>("BoxCaracteresChoixList");
        QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                          list->visualItemRect(list->item(1)).center());
        QVERIFY(!shown("PanelChoixRandom"));
        QVERIFY(shown("PanelLocalLesson"));
        QCOMPARE(find<QLineEdit>("EditNumeroLesson")->text(), QStringLiteral("22"));
    }

    void savingTheMemoWritesWindows1252WithCrLf() {
        QTemporaryDir folder;
        QStringList offered;
        // The save chooser records what it is offered and answers with groups.txt in the temporary
        // folder, so no dialog opens.
        m_wiring->setSaveFileChooser([&](const QString& initial, const QString& filter) {
            offered << initial << filter;
            return folder.filePath(QStringLiteral("groups.txt"));
        });
        m_wiring->setSaveFolder(folder.path());
        // An empty memo is refused with a warning before any chooser is shown.
        item("SaveMemoRandom1")->trigger();
        QCOMPARE(m_shell.warnings, QStringList{QStringLiteral("Nothing to record !")});
        QVERIFY(offered.isEmpty());

        // The text holds a euro sign, an e acute and a line break. It is saved in Windows-1252,
        // which writes each of those two signs as a single byte, and every line, the last
        // included, ends in CR LF.
        find<QPlainTextEdit>("MemoRandom")->setPlainText(QStringLiteral("abc \u20ac\u00e9\nvvv"));
        item("SaveMemoRandom1")->trigger();
        // The chooser starts in the save folder with a filter that lists *.klv files. The saved
        // path becomes pathName, and no new warning appears.
        QCOMPARE(offered.value(0), folder.path());
        QVERIFY(offered.value(1).contains(QStringLiteral("*.klv")));
        QFile saved(folder.filePath(QStringLiteral("groups.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("abc \x80\xe9\r\nvvv\r\n"));
        QCOMPARE(m_wiring->pathName(), saved.fileName());
        QCOMPARE(m_shell.warnings.size(), 1);
    }

    void saveAndClearRefusalsAndFileErrors() {
        QTemporaryDir folder;
        // The chosen path lies under folders that do not exist, so the write fails.
        const QString missing = folder.filePath(QStringLiteral("no/such/folder/groups.txt"));
        m_wiring->setSaveFileChooser([&](const QString&, const QString&) { return missing; });
        // takeLast removes each warning as it is checked, so every later check sees only its own
        // warning.
        item("ClearMemoRandom")->trigger();
        QCOMPARE(m_shell.warnings.takeLast(), QStringLiteral("Nothing to clear !"));

        setCount(50);
        // While a series runs, both saving and clearing are refused, each with its own warning.
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        item("SaveMemoRandom1")->trigger();
        QCOMPARE(m_shell.warnings.takeLast(), QStringLiteral("Stop random before recording !"));
        QTest::mouseClick(find("SpeedButtonRAZrandom"), Qt::LeftButton);
        QCOMPARE(m_shell.warnings.takeLast(), QStringLiteral("Stop random before clearing !"));
        QTest::mouseClick(find("BitBtnStopRandom"), Qt::LeftButton);

        item("SaveMemoRandom1")->trigger();
        QCOMPARE(m_shell.warnings.size(), 1); // the system's reason for the failed write
        QVERIFY(!m_shell.warnings.first().isEmpty());
        // The failed save creates no file and keeps the memo, and clearing once the series is
        // stopped empties the memo.
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!memoText().isEmpty());
        item("ClearMemoRandom")->trigger();
        QCOMPARE(memoText(), QString());
    }

    void entrySheetFollowsTheOptionAndTheMode() {
        // The entry sheet opens with MenuSaisie, closes when the mode is left, opens again when
        // the mode is re-entered, and closes when the option is turned off.
        QVERIFY(!m_wiring->entrySheet().isVisible());
        item("MenuSaisie")->trigger();
        QVERIFY(m_wiring->entrySheet().isVisible());
        m_wiring->left();
        QVERIFY(!m_wiring->entrySheet().isVisible());
        m_form->showMode(ModeChoice::Random);
        m_wiring->entered();
        QVERIFY(m_wiring->entrySheet().isVisible());
        item("MenuSaisie")->trigger();
        QVERIFY(!m_wiring->entrySheet().isVisible());
    }

    // Each row gives group settings, a set, the chosen text and the caption it should produce. The
    // set 7 rows check whether the chosen text is recognised as a lesson.
    void settingsComeBackAsTheyWereApplied_data() {
        QTest::addColumn<int>("groupLength");
        QTest::addColumn<int>("mixed");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("call signs in letters + figures") << 5 << 2 << 5 << "tawp1"
                                                         << " Letters + Figures";
        QTest::newRow("random lengths, non-mixed") << 0 << 1 << 1 << ""
                                                   << " Letters";
        // local[24] is set to abc below, so the chosen text abc names lesson 24 + 1 = 25. tawp1, a
        // lesson of another page, and xyz both show Chosen characters instead.
        QTest::newRow("a lesson of the remembered page") << 3 << 0 << 7 << "abc"
                                                         << " Lesson #25 (local)";
        QTest::newRow("a lesson of another page") << 4 << 0 << 7 << "tawp1"
                                                  << " Chosen characters";
        QTest::newRow("chosen text that is no lesson") << 8 << 0 << 7 << "xyz"
                                                       << " Chosen characters";
    }
    void settingsComeBackAsTheyWereApplied() {
        QFETCH(int, groupLength);
        QFETCH(int, mixed);
        QFETCH(int, set);
        QFETCH(QString, chosen);
        QFETCH(QString, caption);
        // The settings carry values from several groups (random, sound, text entry, impairments,
        // lessons), so the round trip also covers fields outside the random panel.
        Settings settings;
        settings.random.count = 40;
        settings.random.groupLength = groupLength;
        settings.random.mixedGroups = static_cast<kalventor::app::MixedGroups>(mixed);
        settings.random.addVvvvv = true;
        settings.random.sets = {set};
        settings.random.startDelaySeconds = 3;
        settings.sound.stopSound = true;
        settings.textEntry.enterStops = true;
        settings.random.replay = true;
        settings.random.alwaysShowSheet = true;
        settings.random.lowerCase = true;
        settings.impairments.randomQsb = true;
        settings.lessons.page = 2;
        settings.lessons.local[24] = QStringLiteral("abc");
        settings.lessons.kochList = QStringLiteral("kmr");
        settings.lessons.chosenCharacters = chosen;
        m_wiring->applySettings(settings);

        QCOMPARE(find<QLabel>("PanelRandomLesson")->text(), caption);
        QCOMPARE(find<QSpinBox>("SpinEditRandomNumber")->value(), 40);
        // A three-second start delay checks MenuDelaiRandom3.
        QVERIFY(item("MenuDelaiRandom3")->isChecked());
        QVERIFY(item("menulowercase")->isChecked());
        QVERIFY(item("MenuAddV")->isChecked());
        QVERIFY(!m_wiring->entrySheet().isVisible()); // it opens with the mode
        Settings stored;
        m_wiring->storeSettings(stored);
        // storeSettings must write back a whole Settings value equal to the one that was applied.
        QCOMPARE(stored, settings);
    }

    // Vocabulary and exam -----------------------------------------------------------------

    QString writeWords(const QTemporaryDir& dir, const QByteArray& lines) {
        // A file that cannot be opened, or is not written in full, stops the run through qFatal.
        const QString path = dir.filePath(QStringLiteral("words.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size()) {
            qFatal("cannot write the word file");
        }
        return path;
    }
    [[nodiscard]] QString label(const QString& name) const {
        // Zero-width spaces are removed so that label texts compare equal to plain strings.
        return find<QLabel>(name)->text().remove(QChar(0x200B));
    }
    // The exam menus need French, so both the shell's language letter and the window's language
    // item are set to F before Random is shown again.
    void speakFrench() {
        m_shell.languageLetter = QChar(u'F');
        m_form->setLanguageChecked(QChar(u'F'));
        m_form->showMode(ModeChoice::Random);
    }

    void vocabularySendsWholeEntriesWithoutCountdown() {
        QTemporaryDir dir;
        // Choosing vocabulary asks for the word file once, names the set Vocabulary, shows the
        // file's path and disables the word length item.
        m_chosenWordFile = writeWords(dir, "abcd\nefgh\n");
        item("MenuDelaiRandom2")->trigger();
        item("MenuListWords")->trigger();
        QCOMPARE(m_wordFileDialogs, 1);
        QCOMPARE(find<QLabel>("PanelRandomLesson")->text(), QStringLiteral(" Vocabulary"));
        QCOMPARE(label("LabelWords"), m_chosenWordFile);
        QVERIFY(!item("MenuWordslength")->isEnabled());

        setCount(10); // entries of four letters: three of them
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        // Vocabulary skips the two-second countdown chosen above, so a buffer is written at once.
        QVERIFY(!shown("ImageChrono2"));
        QCOMPARE(m_output->written.size(), std::size_t(1));
        m_output->completeAll();
        QVERIFY(!m_wiring->controller().isRunning());
        // The memo holds three upper-cased entries, each ABCD or EFGH. Their 12 letters plus the 2
        // word gaps between them give 14 buffers.
        const QStringList words = memoText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(words.size(), 3);
        for (const QString& word : words) {
            QVERIFY2(word == u"ABCD" || word == u"EFGH", qPrintable(word));
        }
        QCOMPARE(m_output->written.size(), std::size_t(12 + 2)); // and the two word gaps

        // The file, its folder as the last list folder, and set 9 are all stored.
        Settings stored;
        m_wiring->storeSettings(stored);
        QCOMPARE(stored.vocabulary.file, m_chosenWordFile);
        QCOMPARE(stored.window.lastListFolder, dir.path());
        QCOMPARE(stored.random.sets, QList<int>{9});
        item("MenuListWords")->trigger(); // the list is loaded: no question again
        QCOMPARE(m_wordFileDialogs, 1);
    }

    void unreadableWordFileIsForgotten() {
        QTemporaryDir dir;
        // The named file does not exist. The warning, the refused play and the empty stored file
        // together show that it was dropped.
        m_chosenWordFile = dir.filePath(QStringLiteral("missing.txt"));
        item("MenuListWords")->trigger();
        QCOMPARE(m_shell.warnings, QStringList{QStringLiteral("Ne peut ouvrir le fichier")});
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        QCOMPARE(m_shell.warnings.last(), QStringLiteral("No morse characters to play !"));
        QVERIFY(m_output->written.empty());
        Settings stored;
        m_wiring->storeSettings(stored);
        QVERIFY(stored.vocabulary.file.isEmpty());
    }

    void completeExamRunsItsThreePhasesWithPauses() {
        speakFrench();
        QTemporaryDir dir;
        m_chosenWordFile = writeWords(dir, "bonjour\nle ciel est bleu\nmerci\n");
        // The complete exam replaces the 20 wpm set here with its own speed of 12 wpm and a word
        // spacing of 2, and it selects fixed five-letter word groups.
        m_controls->setSpeed(20);
        item("MenuExamComplet")->trigger();
        QVERIFY(item("menuExamen")->isChecked() && item("MenuExamComplet")->isChecked());
        QCOMPARE(m_controls->speed(), 12);
        QCOMPARE(m_controls->spacing().words, 2);
        QVERIFY(item("MenuWordContent")->isChecked() && item("MenuFixedWords5")->isChecked());
        QCOMPARE(find<QLabel>("PanelRandomLesson")->text(), QStringLiteral(" Examen France"));
        QCOMPARE(label("PanelExamen"), QStringLiteral("Trois Phases (groupes + textes)"));
        QVERIFY(shown("PanelExamen"));
        QVERIFY(label("LabelWords")
                    .startsWith(QStringLiteral("Word length= 5  / Leading Vs / Non-mixed")));

        // Phase 1 plays, and then a pause is shown with the series stopped. The memo starts with
        // VVV, and the phase ends with a +.
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        QCOMPARE(label("PanelExamen"), QStringLiteral("Phase 1: Echauffement 2 minutes"));
        m_output->completeAll();
        auto& exam = m_wiring->wordSeries().exam();
        QVERIFY(exam.pauseShown());
        QVERIFY(!m_wiring->controller().isRunning());
        QVERIFY(memoText().startsWith(QStringLiteral("VVV \n")));
        QVERIFY(memoText().trimmed().endsWith(QLatin1Char('+')));

        m_clock.advance(60s); // the pause runs out: the groups follow
        QVERIFY(!exam.pauseShown());
        QVERIFY(m_wiring->controller().isRunning());
        QCOMPARE(label("PanelExamen"),
                 QStringLiteral("Phase 2: Groupes (150 lettres + 30 chiffres)"));
        // After phase 2 the pause lasts 120 s. Ignore skips it, and phase 3 starts without the
        // clock moving.
        m_output->completeAll();
        QVERIFY(exam.pauseShown());
        QCOMPARE(exam.pauseSeconds(), 120);
        QTest::mouseClick(kalventor::test::requireChild<QPushButton>(m_form.get(), "BitBtnIgnore"),
                          Qt::LeftButton);
        QCOMPARE(label("PanelExamen"), QStringLiteral("Phase 3: Texte de 3 minutes"));
        m_output->completeAll();
        // When phase 3 ends, the caption returns to the exam's name, and each of the three phases
        // has left one VVV and one +.
        QVERIFY(!m_wiring->controller().isRunning());
        QCOMPARE(label("PanelExamen"), QStringLiteral("Trois Phases (groupes + textes)"));
        QCOMPARE(memoText().count(QLatin1Char('+')), 3);
        QCOMPARE(memoText().count(QStringLiteral("VVV")), 3);
    }

    void quickExamWritesAllThreePhases() {
        speakFrench();
        QTemporaryDir dir;
        m_chosenWordFile = writeWords(dir, "bonjour\nle ciel est bleu\nmerci\n");
        item("MenuExamComplet")->trigger();
        // The quick item writes the whole exam into the memo and sends nothing to the output.
        item("MenuQuickRandom")->trigger();
        QVERIFY(m_output->written.empty());
        const QString text = memoText();
        QCOMPARE(text.count(QLatin1Char('+')), 3);
        // Phase 2's line must read VVV, then 30 five-letter groups and 6 five-figure groups, then
        // a +. That makes 30 × 5 = 150 letters and 6 × 5 = 30 figures, as the phase's caption
        // says.
        static const QRegularExpression groups(
            QStringLiteral("^VVV \n([A-Z]{5} ){30}([0-9]{5} ){6}\\+ ?$"),
            QRegularExpression::MultilineOption);
        QVERIFY2(groups.match(text).hasMatch(), qPrintable(text));
    }

    void phaseTwoAloneNeedsNoFileToChooseButOneToPlay() {
        speakFrench();
        // Choosing phase 2 alone does not open the word file chooser, but playing it is refused
        // with a French warning asking for a word file.
        item("MenuExamPha2")->trigger();
        QCOMPARE(m_wordFileDialogs, 0);
        QCOMPARE(label("PanelExamen"),
                 QStringLiteral("Phase 2 seule : Groupes (150 car. + 30 chif.)"));
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        QCOMPARE(m_shell.warnings,
                 QStringList{QStringLiteral("Veuillez choisir un fichier de mots ou de phrases!")});
        QVERIFY(m_output->written.empty());
        item("MenuLetters")->trigger(); // another set: the exam's caption goes
        QVERIFY(!shown("PanelExamen") && !item("menuExamen")->isChecked());
    }

    void anotherLanguageTakesTheExamAway() {
        speakFrench();
        item("MenuExamPha2")->trigger();
        QVERIFY(item("menuExamen")->isChecked() && shown("PanelExamen"));
        // Switching to English puts letters + figures back, unchecks and disables the exam and
        // hides its panel, and switching back to French enables the exam again.
        m_form->setLanguageChecked(QChar(u'E'));
        QVERIFY(item("MenuLettersFigures")->isChecked());
        QVERIFY(!item("menuExamen")->isChecked() && !item("menuExamen")->isEnabled());
        QVERIFY(!shown("PanelExamen"));
        m_form->setLanguageChecked(QChar(u'F'));
        QVERIFY(item("menuExamen")->isEnabled());
    }

    void wordFileAndExamComeBackFromTheSettings() {
        speakFrench();
        QTemporaryDir dir;
        Settings settings;
        // Applied settings load the word file without calling the chooser. Exam type 3 selects
        // phase 3 alone and still names the file, while a missing file with exam type 0 falls back
        // to All without a warning.
        settings.vocabulary.file = writeWords(dir, "bonjour\n");
        settings.random.sets = {9};
        m_wiring->applySettings(settings);
        QVERIFY(item("MenuListWords")->isChecked());
        QCOMPARE(label("LabelWords"), settings.vocabulary.file);

        settings.exam.type = 3;
        m_wiring->applySettings(settings);
        QVERIFY(item("menuExamen")->isChecked() && item("MenuExamPha3")->isChecked());
        QCOMPARE(label("LabelWords"), settings.vocabulary.file); // phase 3 alone names it
        QCOMPARE(m_wordFileDialogs, 0);

        settings.vocabulary.file = dir.filePath(QStringLiteral("gone.txt"));
        settings.exam.type = 0;
        m_wiring->applySettings(settings); // the vocabulary without its file: All
        QVERIFY(item("MenuAll")->isChecked());
        QVERIFY(m_shell.warnings.isEmpty());
    }
};

QTEST_MAIN(RandomWiringTest)
#include "randomwiringtest.moc"
