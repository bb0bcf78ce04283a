// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/kidswiring.h"
#include "app/monitorwiring.h"
#include "app/programwiring.h"
#include "app/settings/settingsfile.h"
#include "app/soundresources.h"
#include "fakes/dialoganswer.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "monitor/views/monitorpanel.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

using kalventor::app::ProgramWiring;
using kalventor::app::Settings;
using kalventor::shell::ModeChoice;
using std::chrono::milliseconds;

/// The kids mode in the whole program: the window it grows, its pictures, and the rabbit
/// that a keyed word sets hopping on a virtual clock.
class KidsModeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_run = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() { m_run.reset(); }

    void turningOnGrowsTheWindowAndTurningOffKeepsItsSize_data() {
        QTest::addColumn<int>("zoom");
        // The Settings field takes height first: the pair {700, 900} yields a 900 by 700 window.
        QTest::addColumn<QSize>("stored"); // WINKID, width and height in percent
        QTest::addColumn<QSize>("kids");   // the window in kids mode
        QTest::addColumn<QSize>("storedAfter");
        // never set: room for the rabbit (205 + 30) beside and the charts (184 + 10) below
        QTest::newRow("never set") << 100 << QSize(0, 0) << QSize(879, 674) << QSize(879, 674);
        QTest::newRow("set") << 100 << QSize(900, 700) << QSize(900, 700) << QSize(900, 700);
        // The stored size is scaled by the zoom and saved unscaled: 600 by 500 at 150% gives 900
        // by 750.
        QTest::newRow("enlarged 150")
            << 150 << QSize(600, 500) << QSize(900, 750) << QSize(600, 500);
        // truncated both ways, as stored
        QTest::newRow("enlarged 125")
            << 125 << QSize(701, 601) << QSize(876, 751) << QSize(700, 600);
    }
    void turningOnGrowsTheWindowAndTurningOffKeepsItsSize() {
        QFETCH(int, zoom);
        QFETCH(QSize, stored);
        QFETCH(QSize, kids);
        QFETCH(QSize, storedAfter);
        startWith([&](Settings& s) {
            s.window.mainZoomPercent = zoom;
            s.window.mainWindowSize = {480, 644};
            s.monitor.kidsWindowSize = {stored.height(), stored.width()};
        });
        // Kids mode changes the window only in Monitoring, so the mode is entered before the item
        // is triggered.
        enterMonitoring();
        const QSize normal = window().size();
        QVERIFY(!picture("ImageLapin0")->isVisible());
        kidsItem()->trigger();
        QCOMPARE(window().size(), kids);
        for (const char* shown :
             {"ImageLapin0", "ImageManipOFF", "Imagealphabet", "ScrollBarImageAlpha"}) {
            QVERIFY2(control<QWidget>(shown)->isVisible(), shown);
        }
        // Triggering again turns kids mode off and restores the size the window had before.
        kidsItem()->trigger();
        QCOMPARE(window().size(), normal);
        QVERIFY(!picture("ImageLapin0")->isVisible());
        QVERIFY(!control<QWidget>("ScrollBarImageAlpha")->isVisible());
        // After kids mode has been switched off, the saved flag is false and the kids size is
        // stored in its unzoomed form.
        const Settings saved = quitAndRead();
        QCOMPARE(QSize(saved.monitor.kidsWindowSize.width, saved.monitor.kidsWindowSize.height),
                 storedAfter);
        QVERIFY(!saved.monitor.kidsTextControl);
    }

    void theModeComesWithMonitoringAndTheButtonIsTheMenuItem() {
        startWith([](Settings& s) { s.monitor.kidsWindowSize = {700, 900}; });
        const QSize normal = window().size();
        auto* button = control<QAbstractButton>("SpeedButtonKids");
        // The button and the menu item share one checked state. Outside Monitoring, checking it
        // leaves the size alone.
        button->click(); // outside Monitoring only the item is checked
        QVERIFY(kidsItem()->isChecked() && button->isChecked());
        QCOMPARE(window().size(), normal);
        enterMonitoring();
        QCOMPARE(window().size(), QSize(900, 700));
        // Another mode restores the normal size and hides the rabbit but keeps the item checked,
        // so returning to Monitoring grows the window again.
        window().modeButton(ModeChoice::Alphabet)->click();
        QCOMPARE(window().size(), normal);
        QVERIFY(!picture("ImageLapin0")->isVisible());
        QVERIFY(kidsItem()->isChecked());
        enterMonitoring();
        QCOMPARE(window().size(), QSize(900, 700));
        // quitting in kids mode keeps the window's own size and the kids size apart
        const Settings saved = quitAndRead();
        QVERIFY(saved.monitor.kidsTextControl);
        // The main window size is saved from the normal size, not from the enlarged kids window.
        QCOMPARE(saved.window.mainWindowSize.width, normal.width());
        QCOMPARE(saved.monitor.kidsWindowSize.width, 900);
    }

    void theKeyPictureFollowsTheStraightKey() {
        startInKidsMode();
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        QVERIFY(picture("ImageManipON")->isVisible());
        QVERIFY(!picture("ImageManipOFF")->isVisible());
        // The clock advance separates press and release in virtual time; the pictures follow the
        // key both ways.
        m_run->clock.advance(milliseconds(60));
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        QVERIFY(picture("ImageManipOFF")->isVisible());
        QVERIFY(!picture("ImageManipON")->isVisible());
    }

    void theChartBarSwitchesTheChartsAndIsKept() {
        // Bar position 1 shows the second chart, which must differ from the first.
        startInKidsMode([](Settings& s) { s.monitor.chartBarPosition = 1; });
        auto* bar = control<QScrollBar>("ScrollBarImageAlpha");
        QCOMPARE(bar->value(), 1);
        QVERIFY(picture("ImageAlphabet2")->isVisible());
        QVERIFY(!picture("Imagealphabet")->isVisible());
        QVERIFY(picture("Imagealphabet")->pixmap().toImage() !=
                picture("ImageAlphabet2")->pixmap().toImage());
        // One step down shows the first chart again, and quitting saves position 0.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QVERIFY(picture("Imagealphabet")->isVisible());
        QVERIFY(!picture("ImageAlphabet2")->isVisible());
        QCOMPARE(quitAndRead().monitor.chartBarPosition, 0);
    }

    void aKeyedWordMakesTheRabbitHopToApplause() {
        startInKidsMode();
        // The word to key is "E", which in Morse is a single dot.
        box()->setText(QStringLiteral("E"));
        const std::size_t writes = m_run->card.current->written.size();
        // A 60 ms press is keyed, then 260 ms of silence close the character. The memo shows "E",
        // the rabbit shows frame 1, and one more buffer holding the applause sound is written.
        pressKey(60, 0);
        m_run->clock.advance(milliseconds(260)); // the character closes
        QCOMPARE(memo()->toPlainText(), QStringLiteral("E"));
        QCOMPARE(shownRabbit(), 1);
        QCOMPARE(m_run->card.current->written.size(), writes + 1);
        QCOMPARE(m_run->card.current->written.back().values,
                 kalventor::app::SoundResources::applause());
        QList<int> hops;
        // Each further 200 ms advances the rabbit one frame, reading 2 and then 3 before the word
        // space returns it to 0.
        for (int step = 0; step < 3; ++step) {
            m_run->clock.advance(milliseconds(200));
            hops.append(shownRabbit());
        }
        // the word space keyed after the word stops the rabbit and the applause
        QCOMPARE(hops, QList<int>({2, 3, 0}));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("E "));
        // The applause is stopped by resetting the card, which is counted once.
        QCOMPARE(m_run->card.current->resets, 1);
        // a wrong word does nothing
        pressKey(300, 300);
        QCOMPARE(shownRabbit(), 0);
    }

    void whatStopsTheRabbit_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("clear button") << 0;
        QTest::newRow("page up in the text field") << 1;
        QTest::newRow("arrow down in the text field") << 2;
        QTest::newRow("typing in the monitor text") << 3;
        QTest::newRow("quit button, asking nothing") << 4;
    }
    void whatStopsTheRabbit() {
        QFETCH(int, way);
        startInKidsMode();
        // The lower-case word still sets the rabbit hopping once it is keyed.
        box()->setText(QStringLiteral("e"));
        pressKey(60, 260);
        QCOMPARE(shownRabbit(), 1);
        const int resets = m_run->card.current->resets;
        QStringList asked;
        switch (way) {
        case 0:
            control<QAbstractButton>("SpeedButtonRazMonitor")->click();
            break;
        case 1:
            QTest::keyClick(box(), Qt::Key_PageUp);
            break;
        case 2:
            QTest::keyClick(box(), Qt::Key_Down);
            break;
        case 3:
            memo()->setFocus();
            QTest::keyClicks(memo(), QStringLiteral("x"));
            break;
        default:
            // The next dialog would be answered with ButtonNo and its question recorded; asked
            // must stay empty, because quitting here asks nothing.
            kalventor::test::answerDialog(&asked, QStringLiteral("ButtonNo"));
            control<QAbstractButton>("ButtonQuitter")->click();
            // Runs the queued events that the quit click starts before the results are checked.
            QCoreApplication::processEvents();
            break;
        }
        QCOMPARE(shownRabbit(), 0);
        // Each way of stopping resets the card exactly once more.
        QCOMPARE(m_run->card.current->resets, resets + 1); // the applause is cut
        // Virtual time that would have moved the rabbit two frames shows that its timer has
        // stopped.
        m_run->clock.advance(milliseconds(400));
        QCOMPARE(shownRabbit(), 0);
        QVERIFY(asked.isEmpty());
    }

private:
    void startWith(const std::function<void(Settings&)>& adjust) {
        Settings settings;
        adjust(settings);
        // The settings file is written before start so the program reads it on launch, and the
        // card slot is reset to a fresh FakeCardSlot.
        QVERIFY(kalventor::app::SettingsFile(m_run->folder.path()).write(settings));
        m_run->card = kalventor::test::FakeCardSlot();
        m_run->start();
    }
    /// Monitoring with the straight key on the mouse, kids mode on.
    void startInKidsMode(const std::function<void(Settings&)>& adjust = {}) {
        startWith([&](Settings& s) {
            s.monitor.kidsTextControl = true;
            // The simple key channel puts the straight key on the key picture, which the mouse
            // presses and releases.
            s.monitor.channel = kalventor::app::MonitorChannel::SimpleKey;
            if (adjust) {
                adjust(s);
            }
        });
        enterMonitoring();
    }
    Settings quitAndRead() {
        // Quit writes the settings file, which is then read back from the test folder.
        item("MenuOutilsQuit")->trigger();
        return kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
    }
    void enterMonitoring() { window().modeButton(ModeChoice::Monitoring)->click(); }
    void pressKey(int downMs, int upMs) {
        // Holds the key down for downMs, then leaves it up for upMs, both in virtual time.
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        m_run->clock.advance(milliseconds(downMs));
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        m_run->clock.advance(milliseconds(upMs));
    }
    int shownRabbit() {
        // Returns the index 0 to 3 of the only visible rabbit picture, -1 when none is visible and
        // -2 when two are visible.
        int shown = -1;
        for (int k = 0; k < 4; ++k) {
            if (picture(qPrintable(QStringLiteral("ImageLapin%1").arg(k)))->isVisible()) {
                if (shown >= 0) {
                    return -2; // two at once
                }
                shown = k;
            }
        }
        return shown;
    }
    template <typename T> T* control(const char* name) {
        return kalventor::test::control<T>(window(), QString::fromLatin1(name));
    }
    QLabel* picture(const char* name) { return control<QLabel>(name); }
    QAction* item(const char* name) {
        return kalventor::test::menuItem(window(), QString::fromLatin1(name));
    }
    QAction* kidsItem() { return item("MenuMonitorTexte"); }
    QLabel& keyPicture() { return m_run->program->monitorMode().panel().keyPicture(); }
    QPlainTextEdit* memo() { return control<QPlainTextEdit>("MemoMonitor"); }
    QLineEdit* box() { return control<QLineEdit>("Editcaractere"); }
    kalventor::shell::MainWindow& window() { return m_run->program->window(); }
    std::unique_ptr<kalventor::test::TestProgram> m_run;
};

QTEST_MAIN(KidsModeTest)
#include "kidsmodetest.moc"
