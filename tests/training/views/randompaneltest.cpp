// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/randompanel.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"
#include "fakes/requirechild.h"
#include "morse/morsetable.h"
#include "training/randomgroupscontroller.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;
using kalventor::audio::PlaybackEngine;
using kalventor::base::RandomGenerator;
using kalventor::morse::MorseTable;
using kalventor::test::FakeAudioOutput;
using kalventor::test::FakeClock;
using namespace kalventor::training;

// Each test runs on a fresh panel built by init, and the tests reach the panel's widgets by their
// object names.
class RandomPanelTest : public QObject {
    Q_OBJECT

private:
    // Looks up a named child of the panel through requireChild. T defaults to QWidget, so a caller
    // names a type only when it needs that widget's own API.
    template <typename T = QWidget> T* find(const QString& name) const {
        return kalventor::test::requireChild<T>(m_panel.get(), name);
    }
    // Checks isHidden rather than isVisible. The panel itself is never shown in these tests, so
    // isVisible would be false for every child; only the widget's own hidden flag tells whether
    // the panel hid it.
    [[nodiscard]] bool shown(const QString& name) const { return !find(name)->isHidden(); }
    [[nodiscard]] QPlainTextEdit* memo() const { return find<QPlainTextEdit>("MemoRandom"); }
    // Starts from a fresh RandomSeriesSettings, so every field except these three keeps its
    // default. The settings go to the controller; the count box shows the new count only after
    // showSeriesCount, as countBoxKeepsTheSeriesCount checks.
    void configure(int count, int delaySeconds, bool replay = false) {
        RandomSeriesSettings settings;
        settings.count = count;
        settings.delaySeconds = delaySeconds;
        settings.replayOnRightClick = replay;
        m_controller->setSeriesSettings(settings);
    }

    // The controller keeps references to the table, both generators, the clock and the pool, so
    // these plain members must outlive the unique_ptr objects below.
    MorseTable m_table = MorseTable::standardTable();
    RandomGenerator m_engineRandom;
    // A fixed seed makes the controller's random draws repeat from run to run, while the engine
    // keeps its own default generator.
    RandomGenerator m_random{99};
    FakeClock m_clock;
    RandomPool m_pool;
    std::unique_ptr<FakeAudioOutput> m_output;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<RandomGroupsController> m_controller;
    std::unique_ptr<RandomPanel> m_panel;

private Q_SLOTS:
    // Builds the chain output, engine, controller, panel, each taking the one before it. setSource
    // runs only after the controller exists, because the controller needs the engine when it is
    // constructed and the engine then draws from the controller.
    void init() {
        m_output = std::make_unique<FakeAudioOutput>();
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_engineRandom);
        m_engine->setOutput(m_output.get(), false);
        m_controller =
            std::make_unique<RandomGroupsController>(*m_engine, m_random, m_clock, m_pool);
        m_engine->setSource(m_controller.get());
        m_panel = std::make_unique<RandomPanel>(*m_controller);
    }
    // Releases the objects in the reverse order of init, so no object outlives one it refers to:
    // the panel refers to the controller, the controller to the engine, and the engine to the
    // output.
    void cleanup() {
        m_panel.reset();
        m_controller.reset();
        m_engine.reset();
        m_output.reset();
    }

    // One row per impairment button: its object name, its caption and its tooltip.
    void impairmentButtonsAreToggles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("noise") << "SpeedButtonNoise"
                               << "QRN"
                               << "Add noise. Click right to set level";
        QTest::newRow("fading") << "SpeedButtonQSB"
                                << "QSB"
                                << "Add QSB. Click right to set level";
        QTest::newRow("drift") << "SpeedButtonDrift"
                               << "QRH"
                               << "Add frequency drift. Click right to set level";
    }
    // Each left click flips the checked state, going from unchecked to checked and back, so the
    // button acts as a toggle rather than a plain push button.
    void impairmentButtonsAreToggles() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        auto* button = find<QToolButton>(name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
    }

    // The box starts at 250 and steps by 5 within 5..1000. Setting it to 35 writes straight
    // through to the controller. A count changed on the controller side, here 100, reaches the box
    // only when showSeriesCount is called.
    void countBoxKeepsTheSeriesCount() {
        auto* count = find<QSpinBox>("SpinEditRandomNumber");
        QCOMPARE(count->value(), 250);
        QCOMPARE(count->minimum(), 5);
        QCOMPARE(count->maximum(), 1000);
        QCOMPARE(count->singleStep(), 5);
        count->setValue(35);
        QCOMPARE(m_controller->seriesSettings().count, 35);
        configure(100, 0);
        m_panel->showSeriesCount();
        QCOMPARE(count->value(), 100);
    }

    // With a one-second delay, Play hides both Play and Stop and shows the countdown image with a
    // pixmap. Advancing the fake clock by 1000 ms ends the countdown and shows Stop. The memo then
    // locks, holds the first of ten characters, and the words label ends with "= 9".
    void playShowsStopAndTheCountdownHidesBoth() {
        configure(10, 1);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        QVERIFY(!shown("BitBtnPlayRandom") && !shown("BitBtnStopRandom"));
        QVERIFY(shown("ImageChrono1"));
        QVERIFY(!find<QLabel>("ImageChrono1")->pixmap().isNull());
        m_clock.advance(1000ms);
        QVERIFY(!shown("ImageChrono1"));
        QVERIFY(shown("BitBtnStopRandom") && !shown("BitBtnPlayRandom"));
        QVERIFY(memo()->isReadOnly());
        QCOMPARE(memo()->toPlainText().size(), 1);
        QVERIFY(find<QLabel>("LabelWords")->text().endsWith(QStringLiteral("= 9")));

        // Stop brings Play back and unlocks the memo for typing.
        QTest::mouseClick(find("BitBtnStopRandom"), Qt::LeftButton);
        QVERIFY(shown("BitBtnPlayRandom") && !shown("BitBtnStopRandom"));
        QVERIFY(!memo()->isReadOnly());
    }

    // With no delay the series starts at once, and completeNext finishes one sound. While the
    // series runs, moving the caret to position 0 does not stick, because the panel puts it back
    // at the end.
    void caretStaysAtTheEndWhileASeriesRuns() {
        configure(10, 0);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::LeftButton);
        m_output->completeNext();
        QTextCursor start = memo()->textCursor();
        start.setPosition(0);
        memo()->setTextCursor(start);
        QVERIFY(memo()->textCursor().atEnd());
    }

    // Text is shared both ways. Text set in the widget reaches the controller's memo, and a
    // character the controller appends shows in the widget in upper case ('k' becomes "ABCK") with
    // the caret left at the end.
    void memoTextIsSharedWithTheController() {
        memo()->setPlainText(QStringLiteral("ABC"));
        QCOMPARE(m_controller->memo().text(), QStringLiteral("ABC"));
        m_controller->memo().appendCharacter(QLatin1Char('k'));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("ABCK"));
        QVERIFY(memo()->textCursor().atEnd());
    }

    // The case button sets the controller's lowercase flag and converts the text already shown
    // ("AbC" becomes "abc"). Characters appended later follow the flag. A second click turns
    // everything back to upper case. When the controller sets lowercase itself, the button becomes
    // checked, so the button follows the model.
    void caseButtonConvertsTheTextShown() {
        memo()->setPlainText(QStringLiteral("AbC"));
        QTest::mouseClick(find("SpeedButtonRandomCase"), Qt::LeftButton);
        QVERIFY(m_controller->memo().lowercase());
        QCOMPARE(memo()->toPlainText(), QStringLiteral("abc"));
        m_controller->memo().appendCharacter(QLatin1Char('Q'));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("abcq"));
        QTest::mouseClick(find("SpeedButtonRandomCase"), Qt::LeftButton);
        QCOMPARE(memo()->toPlainText(), QStringLiteral("ABCQ"));
        m_controller->memo().setLowercase(true, false);
        QVERIFY(find<QToolButton>("SpeedButtonRandomCase")->isChecked());
    }

    // Hiding makes the Base colour equal to the Text colour, so the text becomes invisible but
    // stays in the document: an 'e' appended while hidden shows as "VVVE" after Show. Each click
    // emits hideClicked. A mask set by the instructor disables the button and leaves its caption
    // at "Show".
    void hideMasksTheTextWithoutChangingIt() {
        QSignalSpy clicked(m_panel.get(), &RandomPanel::hideClicked);
        memo()->setPlainText(QStringLiteral("VVV"));
        QTest::mouseClick(find("ButtonHide"), Qt::LeftButton);
        QCOMPARE(find<QPushButton>("ButtonHide")->text(), QStringLiteral("Show"));
        const QPalette hidden = memo()->palette();
        QCOMPARE(hidden.color(QPalette::Base), hidden.color(QPalette::Text));
        m_controller->memo().appendCharacter(QLatin1Char('e'));
        QTest::mouseClick(find("ButtonHide"), Qt::LeftButton);
        QCOMPARE(find<QPushButton>("ButtonHide")->text(), QStringLiteral("Hide"));
        QVERIFY(memo()->palette().color(QPalette::Base) != memo()->palette().color(QPalette::Text));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("VVVE"));
        QCOMPARE(clicked.count(), 2);

        m_controller->memo().setMaskedByInstructor(true);
        QVERIFY(!find("ButtonHide")->isEnabled());
        QCOMPARE(find<QPushButton>("ButtonHide")->text(), QStringLiteral("Show"));
    }

    // Right-click replay works only when replayOnRightClick is set. With it set, the selection
    // from 6 to 9 of "ABCDE FGHIJ" is "FGH". Once the output finishes every sound, it is appended
    // to the memo on a new line.
    void rightClickOnPlayReplaysTheSelection() {
        memo()->setPlainText(QStringLiteral("ABCDE FGHIJ"));
        QTextCursor selection = memo()->textCursor();
        selection.setPosition(6);
        selection.setPosition(9, QTextCursor::KeepAnchor);
        memo()->setTextCursor(selection);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::RightButton);
        QVERIFY(!m_controller->isRunning()); // replay is an option

        configure(250, 0, true);
        QTest::mouseClick(find("BitBtnPlayRandom"), Qt::RightButton);
        QVERIFY(m_controller->isReplaying());
        m_output->completeAll();
        QCOMPARE(memo()->toPlainText(), QStringLiteral("ABCDE FGHIJ\nFGH"));
    }

    // Checks the signals the main window acts on. Escape in the memo sends escapePressed. Both the
    // lesson panel and the change-lesson button send changeLessonClicked, hence the count of 2.
    // The clear button and the entry-sheet button each send their signal once.
    void clicksTheMainWindowAnswers() {
        QSignalSpy escape(m_panel.get(), &RandomPanel::escapePressed);
        QSignalSpy change(m_panel.get(), &RandomPanel::changeLessonClicked);
        QSignalSpy clear(m_panel.get(), &RandomPanel::clearClicked);
        QSignalSpy sheet(m_panel.get(), &RandomPanel::entrySheetClicked);
        QTest::keyClick(memo(), Qt::Key_Escape);
        QTest::mouseClick(find("PanelRandomLesson"), Qt::LeftButton);
        QTest::mouseClick(find("ButtonChangeLesson"), Qt::LeftButton);
        QTest::mouseClick(find("SpeedButtonRAZrandom"), Qt::LeftButton);
        QTest::mouseClick(find("SpeedButtonSaisie"), Qt::LeftButton);
        QCOMPARE(escape.count(), 1);
        QCOMPARE(change.count(), 2);
        QCOMPARE(clear.count(), 1);
        QCOMPARE(sheet.count(), 1);
        QCOMPARE(find("SpeedButtonSaisie")->toolTip(), QStringLiteral("Show entry sheet"));
        QCOMPARE(find("SpeedButtonRandomCase")->toolTip(), QStringLiteral("A<=>a"));
    }
};

// QTEST_MAIN creates a widget application here, which the panel's widgets need.
QTEST_MAIN(RandomPanelTest)
#include "randompaneltest.moc"
