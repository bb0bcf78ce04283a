// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"

#include "app/lifecycle.h"
#include "app/settings/settingsfile.h"
#include "audio/playbackengine.h"
#include "audio/soundcontrols.h"
#include "audio/views/zoomwindow.h"
#include "fakes/dialoganswer.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "shell/messagedialog.h"
#include "shell/updown.h"
#include "sources/textentry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <semaphore>

using namespace std::chrono_literals;
using kalventor::app::ProgramWiring;
using kalventor::shell::ModeChoice;

namespace {

/// Clicks a button of the dialog as soon as it shows.
void answerDialogWith(const QString& button) {
    kalventor::test::answerDialog(nullptr, button);
}

/// A feature that notes every call the program makes to it.
class RecordingFeature final : public kalventor::app::Feature {
public:
    // `m_log` refers to the caller's list, and each call adds one line naming this feature and the
    // call.
    RecordingFeature(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    void applySettings(const kalventor::app::Settings& settings) override {
        (void)settings;
        m_log << m_name + QStringLiteral(" apply");
    }
    void storeSettings(kalventor::app::Settings& settings) const override {
        // 777 is a marker value. Finding it in the saved file proves that the settings a feature
        // stores are the ones written.
        settings.random.count = 777; // what it stores is written
        m_log << m_name + QStringLiteral(" store");
    }
    bool closeOpenPanel() override {
        m_log << m_name + QStringLiteral(" close");
        // Returning false reports that no panel was closed.
        return false;
    }

private:
    QString m_name;
    QStringList& m_log;
};

} // namespace

// Drives a whole program through its widgets. Each slot gets a new TestProgram with a fake sound
// card and a fake clock, so time only moves through `clock.advance`. Widgets are looked up by
// their object names, so renaming one in the shell breaks these lookups.
class ProgramWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // Drains the semaphore back to zero. A release left by the previous cleanup would
        // otherwise let the device listing through at once.
        while (m_listing.try_acquire()) {
        }
        m_run = std::make_unique<kalventor::test::TestProgram>();
    }
    void cleanup() {
        m_listing.release(); // a listing still held back ends, and the program with it
        m_run.reset();
    }

    // The Backspace arrives before the fake card has finished the first write, so "a" leaves the
    // queue without ever being written. That is why only one write is counted.
    void typingPlaysAndBackspaceUnqueues() {
        start();
        QTest::keyClicks(box(), QStringLiteral("pa"));
        QCOMPARE(engine().playQueue(), std::string("pa"));
        QVERIFY(stopShown());
        QTest::keyClick(box(), Qt::Key_Backspace);
        QCOMPARE(box()->text(), QStringLiteral("p"));
        QCOMPARE(engine().playQueue(), std::string("p"));
        // `completeAll` ends every write the card holds. The Stop button hides once the queue is
        // empty.
        m_run->card.current->completeAll();
        QCOMPARE(m_run->card.current->written.size(), std::size_t(1));
        QVERIFY(!stopShown());
    }

    void replayStopAndResumeWithTheHighlight() {
        start();
        QTest::keyClicks(box(), QStringLiteral("abcdef"));
        m_run->card.current->completeAll();
        auto* replay = button("ButtonReplayText");
        QVERIFY(replay->isEnabled());
        replay->click();
        // While a replay runs, the text box is read-only.
        QVERIFY(box()->isReadOnly());
        m_run->card.current->completeNext();
        m_run->card.current->completeNext();
        // After two completed writes, the highlight covers "abc".
        QCOMPARE(box()->selectedText(), QStringLiteral("abc"));
        button("ButtonStop")->click();
        m_run->card.current->completeAll();
        // A stopped replay offers to resume, and it resumes from just after the highlight, so only
        // "def" is queued.
        QCOMPARE(replay->text(), QStringLiteral("Resume &Text"));
        QCOMPARE(box()->selectedText(), QStringLiteral("abc"));
        QVERIFY(!box()->isReadOnly());
        replay->click();
        QCOMPARE(engine().playQueue(), std::string("def"));
        m_run->card.current->completeAll();
        QCOMPARE(replay->text(), QStringLiteral("Replay &Text"));
    }

    void delayedPlayAndContinuousReplayFromTheMenu() {
        start();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuDelayedPlay"))
            ->trigger();
        QTest::keyClicks(box(), QStringLiteral("ee"));
        QVERIFY(m_run->card.current->written.empty());
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuStanby1s"))
            ->trigger();
        button("ButtonReplayText")->click();
        m_run->card.current->completeAll();
        const auto passes = m_run->card.current->written.size();
        // With a one-second standby, the continuous replay writes again once the fake clock has
        // moved one second.
        m_run->clock.advance(1s);
        QVERIFY(m_run->card.current->written.size() > passes);
        button("ButtonStop")->click();
    }

    void quitQuestion_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("quits");
        // Each row gives the button clicked in the quit question and whether the program should
        // end.
        QTest::newRow("yes") << "ButtonYes" << true;
        QTest::newRow("no") << "ButtonNo" << false;
    }
    void quitQuestion() {
        QFETCH(QString, answer);
        QFETCH(bool, quits);
        start();
        QSignalSpy finished(m_run->program.get(), &ProgramWiring::finished);
        kalventor::test::control<kalventor::shell::UpDown>(m_run->program->window(),
                                                           QStringLiteral("UpDownVitesse"))
            ->setPosition(23);
        // Set up before the click, because the question is modal and the click only returns once
        // it is answered.
        answerDialogWith(answer);
        button("ButtonQuitter")->click();
        QCOMPARE(finished.count(), quits ? 1 : 0);
        const auto saved = kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
        // The file holds 23 only when the program quit. After "no" nothing is saved, and the read
        // gives the default 12.
        QCOMPARE(saved.sound.speedWpm, quits ? 23 : 12);
    }

    void closingTheDialogCountsAsNo() {
        start();
        QSignalSpy finished(m_run->program.get(), &ProgramWiring::finished);
        // The zero timer fires inside the question's event loop and closes the dialog without a
        // button.
        QTimer::singleShot(0, [this] { m_run->program->dialog().close(); });
        button("ButtonQuitter")->click();
        QCOMPARE(finished.count(), 0);
    }

    void theCloseButtonQuitsWithoutAsking() {
        start();
        QSignalSpy finished(m_run->program.get(), &ProgramWiring::finished);
        QCloseEvent fromTitleBar;
        // Marked spontaneous as if it came from the window system; the test expects this close to
        // quit without asking.
        QSpontaneKeyEvent::setSpontaneous(&fromTitleBar); // as the window system marks it
        // Sent through QObject because QWidget's `event()` is protected. The QObject override is
        // public.
        static_cast<QObject*>(&m_run->program->window())->event(&fromTitleBar);
        QCOMPARE(finished.count(), 1);
        QVERIFY(QFile::exists(m_run->folder.filePath(QStringLiteral("kalventor.ini"))));
    }

    void stopClosesAnOpenSettingsPanelFirst() {
        start();
        QTest::keyClicks(box(), QStringLiteral("t"));
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("Spacing1"))->trigger();
        auto* panel =
            kalventor::test::control(m_run->program->window(), QStringLiteral("PanelEspace"));
        QVERIFY(panel->isVisible());
        // With the panel open, the first Stop only closes the panel. The "t" keeps playing until
        // the second Stop empties the queue.
        button("ButtonStop")->click();
        QVERIFY(!panel->isVisible());
        QCOMPARE(engine().playQueue(), std::string("t")); // nothing stopped
        button("ButtonStop")->click();
        QVERIFY(engine().playQueue().empty());
    }

    void spacingPanelReachesTheEngine() {
        start();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuEspaceMot"))
            ->trigger();
        kalventor::test::control<QSpinBox>(m_run->program->window(),
                                           QStringLiteral("SpinEditEspace"))
            ->setValue(2);
        // A spin value of 2 reaches the engine as 5, just as SPACE=3 in
        // settingsAndCommandLineAtStart reaches it as 8.
        QCOMPARE(engine().timing().spacing.espacement, 5);
        QVERIFY(kalventor::test::control<QLineEdit>(m_run->program->window(),
                                                    QStringLiteral("EditVitesse"))
                    ->toolTip()
                    .startsWith(QStringLiteral("Real speed (wpm) = ")));
    }

    void keyboardSpeedAndLevelCommands() {
        start();
        auto& window = m_run->program->window();
        auto* speed = kalventor::test::control<kalventor::shell::UpDown>(
            window, QStringLiteral("UpDownVitesse"));
        speed->setPosition(50);
        // From 50, Ctrl+U leaves the speed at 50, while setting the up-down directly still reaches
        // 70.
        kalventor::test::menuItem(window, QStringLiteral("MenuSpeedUp"))->trigger();
        QCOMPARE(engine().timing().wpm, 50); // Ctrl+U stops at 50, the arrows reach 70
        kalventor::test::menuItem(window, QStringLiteral("MenuSpeedDown"))->trigger();
        QCOMPARE(speed->position(), 49);
        speed->setPosition(70);
        QCOMPARE(engine().timing().wpm, 70);
        auto* level = kalventor::test::control<kalventor::shell::UpDown>(
            window, QStringLiteral("UpDownAmplitude"));
        // From -3, two Volume Up steps end at 0. From -15, Volume Down leaves the level at -15.
        level->setPosition(-3);
        kalventor::test::menuItem(window, QStringLiteral("MenuVolumeUp"))->trigger();
        kalventor::test::menuItem(window, QStringLiteral("MenuVolumeUp"))->trigger();
        QCOMPARE(level->position(), 0);
        level->setPosition(-15);
        kalventor::test::menuItem(window, QStringLiteral("MenuVolumeDown"))->trigger();
        QCOMPARE(engine().toneSettings().levelDb, -15);
    }

    void lastChoice_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // A stored choice of 7 is shown as mode 1; the other rows come back as stored.
        QTest::newRow("monitoring starts in alphabet") << 7 << 1;
        QTest::newRow("quiz") << 6 << 6;
        QTest::newRow("file") << 5 << 5;
        QTest::newRow("alphabet") << 1 << 1;
    }
    void lastChoice() {
        QFETCH(int, stored);
        QFETCH(int, shown);
        // writeIni adds the section header in front of these lines.
        writeIni(QStringLiteral("LASTCHOICE=%1\r\n").arg(stored));
        start();
        QCOMPARE(static_cast<int>(m_run->program->window().currentMode()), shown);
    }

    void settingsAndCommandLineAtStart() {
        writeIni(QStringLiteral("SPEED=30\r\nLEVEL=-6\r\nSPACE=3\r\n"));
        // The argument x=40 overrides the file's SPEED=30, while LEVEL and SPACE still come from
        // the file.
        start({QStringLiteral("x=40")});
        QCOMPARE(m_run->program->controls().speed(), 40);
        QCOMPARE(engine().timing().wpm, 40);
        QCOMPARE(engine().toneSettings().levelDb, -6);
        QCOMPARE(engine().timing().spacing.espacement, 8);
    }

    void noSoundCardWarnsAndRunsSilently() {
        // -9996 is the error the fake card returns on open, and it reappears in the warning text.
        m_run->card.openError = -9996;
        m_run->fakeShell = true;
        start();
        QCOMPARE(m_run->shell.warnings,
                 QStringList{QStringLiteral("Err -9996 : Can't open the sound card !")});
        QVERIFY(engine().noSound());
        QTest::keyClicks(box(), QStringLiteral("ab"));
        // Without a card, playing keeps time on the fake clock: "ab" still plays at 999 ms and has
        // ended at 1000 ms.
        m_run->clock.advance(999ms);
        QVERIFY(engine().isPlaying());
        m_run->clock.advance(1ms);
        QVERIFY(!engine().isPlaying());
    }

    /// As the real program starts: the window never waits for the sound system, which is
    /// started off the window thread at the first play; what is typed meanwhile is played
    /// once the card has opened.
    void theCardOpensAtTheFirstPlay() {
        // The listing runs off the window thread and blocks on the semaphore, so the card cannot
        // open until the test releases it.
        m_run->devices = [this] {
            m_listing.acquire();
            return std::vector<kalventor::audio::AudioDeviceInfo>{};
        };
        m_run->soundAfterShow = true;
        m_run->fakeShell = true;
        start();
        QCOMPARE(m_run->card.made, 0);
        QTest::keyClicks(box(), QStringLiteral("ab"));
        // The engine already counts as playing while the card is still unopened.
        QVERIFY(engine().isPlaying());
        QCOMPARE(m_run->card.made, 0);
        m_listing.release();
        // Opening happens on another thread, so QTRY polls until the card exists.
        QTRY_COMPARE(m_run->card.made, 1);
        auto& card = *m_run->card.current;
        // The queued "ab" reaches the card one write at a time: one write at opening, a second
        // after the first completes.
        QCOMPARE(card.written.size(), std::size_t(1));
        card.completeAll();
        QCOMPARE(card.written.size(), std::size_t(2));
        card.completeAll();
        QVERIFY(!engine().isPlaying());
        QVERIFY(m_run->shell.warnings.isEmpty());
        QVERIFY(!engine().noSound());
    }

    /// Without a card the user reads why when something first plays, not at start, and
    /// the play keeps time without sound.
    void noSoundCardIsToldAtTheFirstPlay() {
        m_run->card.openError = -9996;
        m_run->soundAfterShow = true;
        m_run->fakeShell = true;
        start();
        QVERIFY(m_run->shell.warnings.isEmpty());
        QTest::keyClicks(box(), QStringLiteral("ab"));
        // The warning is made after the failed open off the window thread, so QTRY waits for it.
        QTRY_COMPARE(m_run->shell.warnings,
                     QStringList{QStringLiteral("Err -9996 : Can't open the sound card !")});
        QVERIFY(engine().noSound());
        m_run->clock.advance(999ms);
        QVERIFY(engine().isPlaying());
        m_run->clock.advance(1ms);
        QVERIFY(!engine().isPlaying());
        // A later play while still without a card must not warn again.
        QTest::keyClicks(box(), QStringLiteral("c"));
        m_run->clock.advance(500ms);
        QCOMPARE(m_run->shell.warnings.size(), 1); // told once
    }

    /// The sound-card panel opened before the devices are known shows them when they come.
    void theSoundCardPanelFillsWhenTheDevicesAreListed() {
        m_run->devices = [this] {
            m_listing.acquire();
            // Both devices count as inputs, while only "pulse" is listed as an output, as the
            // checks below expect.
            return std::vector<kalventor::audio::AudioDeviceInfo>{{0, "hw mic", 0, 1},
                                                                  {1, "pulse", 2, 2}};
        };
        m_run->soundAfterShow = true;
        start();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuSoundCard"))
            ->trigger();
        auto* outputs = kalventor::test::control<QListWidget>(m_run->program->window(),
                                                              QStringLiteral("ListBoxOutputs"));
        auto* inputs = kalventor::test::control<QListWidget>(m_run->program->window(),
                                                             QStringLiteral("ListBoxInputs"));
        QVERIFY(outputs->isVisible());
        // The panel is open and empty while the listing is held back.
        QCOMPARE(outputs->count(), 0);
        m_listing.release();
        QTRY_COMPARE(outputs->count(), 1);
        QCOMPARE(outputs->item(0)->text(), QStringLiteral("pulse"));
        QCOMPARE(inputs->count(), 2);
    }

    /// The sound card refuses a write in the middle of a text: the user reads why, the rest
    /// plays on, and the card plays what is typed next.
    void aSoundCardFailingMidPlayWarnsAndPlaysOn() {
        m_run->fakeShell = true;
        start();
        QTest::keyClicks(box(), QStringLiteral("abc"));
        auto& card = *m_run->card.current;
        QCOMPARE(card.written.size(), std::size_t(1));
        // Only the next write fails. The warning text carries the fake card's `writeError`.
        card.failNextWrites = 1;
        card.completeNext(); // the b's write fails
        QCOMPARE(
            m_run->shell.warnings,
            QStringList{
                QStringLiteral("Err %1 : Ecriture Carte Son StartClick").arg(card.writeError)});
        // QTRY waits because the write for "c" is made only after the failure has been handled.
        QTRY_COMPARE(card.written.size(), std::size_t(2)); // the c follows
        card.completeAll();
        QVERIFY(!engine().isPlaying());
        QTest::keyClicks(box(), QStringLiteral("d"));
        // Typing after the failure goes to the same card, which now holds three writes.
        QCOMPARE(card.written.size(), std::size_t(3));
        card.completeAll();
        QVERIFY(!engine().isPlaying());
    }

    void randomSeriesThenTypingPlaysAgain() {
        // LASTCHOICE=4 opens the Random mode, and the counts ask for a series of five characters.
        writeIni(QStringLiteral("LASTCHOICE=4\r\nRANDOM_COUNT=5\r\nWORDS=5\r\nRANDOM=1\r\n"));
        start();
        QCOMPARE(m_run->program->window().currentMode(), ModeChoice::Random);
        // The window is made active and the box focused so that Return reaches the random panel's
        // Play.
        QApplication::setActiveWindow(&m_run->program->window());
        box()->setFocus();
        QTest::keyClick(box(), Qt::Key_Return); // Enter presses the random panel's Play
        // One millisecond on the fake clock starts the series.
        m_run->clock.advance(1ms);
        m_run->card.current->completeAll();
        auto* memo =
            m_run->program->window().findChild<QPlainTextEdit*>(QStringLiteral("MemoRandom"));
        QCOMPARE(memo->toPlainText().trimmed().size(), 5);
        // The series writes five times, one per character shown in the memo.
        QCOMPARE(m_run->card.current->written.size(), std::size_t(5));
        QVERIFY(!engine().isPlaying());
        // the text box is the source again once the series has ended
        m_run->program->window().modeButton(ModeChoice::Alphabet)->click();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_run->card.current->completeAll();
        // After switching to the alphabet, typing plays from the box again as the sixth write.
        QCOMPARE(m_run->card.current->written.size(), std::size_t(6));
        QVERIFY(!engine().isPlaying());
    }

    void rememberedPitchReachesTheTone_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<bool>("harmonic");
        QTest::newRow("600 Hz") << "NOTE=600" << 600.0 << false;
        // NOTE=-1 selects 800 Hz with the harmonic on, and NOTE=2000 is held at 1500 Hz.
        QTest::newRow("exam tone") << "NOTE=-1" << 800.0 << true;
        QTest::newRow("held at 1500") << "NOTE=2000" << 1500.0 << false;
    }
    void rememberedPitchReachesTheTone() {
        QFETCH(QString, line);
        QFETCH(double, pitch);
        QFETCH(bool, harmonic);
        writeIni(line + QStringLiteral("\r\n"));
        start();
        // Cast so QCOMPARE compares two doubles.
        QCOMPARE(static_cast<double>(engine().toneSettings().pitchHz), pitch);
        QCOMPARE(engine().toneSettings().harmonic, harmonic);
    }

    void localCharactersReachTheRandomPool() {
        writeIni(QString::fromUtf8("LASTCHOICE=4\r\nRANDOM=4\r\nRANDOM_COUNT=5\r\nWORDS=5\r\n"
                                   "LOCAL_CHAR= \xc3\xa9  ..-..  e acute\r\n"));
        start();
        QVERIFY(engine().isPlayableCharacter(0xE9)); // é
        QVERIFY(engine().isPlayableCharacter(0xC9)); // É, its case partner
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuQuickRandom"))
            ->trigger();
        auto* memo =
            m_run->program->window().findChild<QPlainTextEdit*>(QStringLiteral("MemoRandom"));
        // With RANDOM=4 and five characters, the quick random series shows five É.
        QCOMPARE(memo->toPlainText().trimmed(), QString::fromUtf8("\xc3\x89").repeated(5));
    }

    void theMenusAreWhatIsSaved() {
        writeIni(QStringLiteral("STAYONTOP=1\r\nHINTS=0\r\nLANGUAGE=E\r\n"));
        // The /F argument outweighs LANGUAGE=E from the file, and the French menu item is checked.
        start({QStringLiteral("/F")});
        auto& window = m_run->program->window();
        QVERIFY(kalventor::test::menuItem(window, QStringLiteral("Francais1"))->isChecked());
        QVERIFY(kalventor::test::menuItem(window, QStringLiteral("menuStayOnTop"))->isChecked());
        QVERIFY(kalventor::test::menuItem(window, QStringLiteral("MenuHideHints"))->isChecked());
        auto saved = quitAndRead();
        QCOMPARE(saved.window.language, QChar(u'F'));
        QVERIFY(saved.window.stayOnTop);
        QVERIFY(!saved.window.hintsShown);
        // The saved size is the window's real size, and both dimensions must be positive.
        QCOMPARE(saved.window.mainWindowSize.width, window.width());
        QCOMPARE(saved.window.mainWindowSize.height, window.height());
        QVERIFY(saved.window.mainWindowSize.width > 0 && saved.window.mainWindowSize.height > 0);

        // quitAndRead leaves the program object alive, so it is dropped before the next start.
        // That start reads the file just saved.
        m_run->program.reset();
        start();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("Deutsch1"))->trigger();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("menuStayOnTop"))
            ->trigger();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuHideHints"))
            ->trigger();
        saved = quitAndRead();
        QCOMPARE(saved.window.language, QChar(u'D'));
        QVERIFY(!saved.window.stayOnTop);
        QVERIFY(saved.window.hintsShown);
    }

    void stopGivesTheFocusBackToTheTextBox() {
        start();
        QApplication::setActiveWindow(&m_run->program->window());
        QTest::keyClicks(box(), QStringLiteral("paris"));
        auto* speed = kalventor::test::control<QLineEdit>(m_run->program->window(),
                                                          QStringLiteral("EditVitesse"));
        speed->setFocus();
        QTest::mouseClick(button("ButtonStop"), Qt::LeftButton);
        // The focus change is only applied once pending events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), box());
    }

    void stopWhileAContinuousReplayWaitsUnlocksTheWindow() {
        start();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuStandby10s"))
            ->trigger();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_run->card.current->completeAll();
        button("ButtonReplayText")->click();
        m_run->card.current->completeAll();
        // With a ten-second standby, the replay is still waiting after two seconds, and the box
        // stays locked.
        m_run->clock.advance(2s);
        QVERIFY(box()->isReadOnly());
        button("ButtonStop")->click();
        QVERIFY(!box()->isReadOnly());
        QVERIFY(!stopShown());
        QVERIFY(m_run->program->window().modeButton(ModeChoice::Random)->isEnabled());
        QVERIFY(!button("ButtonReplayText")->isChecked());
        QVERIFY(button("ButtonReplayText")->isEnabled());
        // Sixty more seconds prove the stopped replay never starts again.
        m_run->clock.advance(60s);
        QCOMPARE(m_run->card.current->written.size(), std::size_t(3)); // e, e and the space
    }

    void everyFeatureStoresItsSettingsOnceInOrderAtQuit() {
        start();
        QStringList log;
        // Features added after start only log "store": no "apply" or "close" appears in the log.
        m_run->program->addFeature(
            std::make_unique<RecordingFeature>(QStringLiteral("first"), log));
        m_run->program->addFeature(
            std::make_unique<RecordingFeature>(QStringLiteral("second"), log));
        const auto saved = quitAndRead();
        QCOMPARE(log, (QStringList{"first store", "second store"}));
        QCOMPARE(saved.random.count, 777);
    }

    void zoomShowsThePlayingCharacter() {
        start();
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuZoom"))->trigger();
        QVERIFY(m_run->program->zoom().isVisible());
        QTest::keyClicks(box(), QStringLiteral("q"));
        // Typing "q" shows the letter in upper case and its code in the zoom window.
        QCOMPARE(m_run->program->zoom().characterText(), QStringLiteral("Q"));
        QCOMPARE(m_run->program->zoom().codeText(), QStringLiteral("--.-"));
        // Closing the zoom window also unchecks its menu item.
        m_run->program->zoom().close();
        QVERIFY(!kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuZoom"))
                     ->isChecked());
    }

private:
    void start(const QStringList& arguments = {}) { m_run->start(arguments); }
    void writeIni(const QString& lines) {
        // The file is rewritten from scratch with a "[kalventor]" header and Latin-1 bytes, and it
        // is closed when `file` goes out of scope.
        QFile file(m_run->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[kalventor]\r\n") + lines.toLatin1());
    }
    QLineEdit* box() {
        return kalventor::test::control<QLineEdit>(m_run->program->window(),
                                                   QStringLiteral("Editcaractere"));
    }
    QAbstractButton* button(const char* name) {
        return kalventor::test::control<QAbstractButton>(m_run->program->window(),
                                                         QString::fromLatin1(name));
    }
    // Stop is visible only while something plays.
    bool stopShown() { return !button("ButtonStop")->isHidden(); }
    kalventor::app::Settings quitAndRead() {
        // Quits through the Tools menu, which asks no question, then reads the file back from the
        // test's folder.
        kalventor::test::menuItem(m_run->program->window(), QStringLiteral("MenuOutilsQuit"))
            ->trigger();
        return kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
    }
    kalventor::audio::PlaybackEngine& engine() { return m_run->program->engine(); }
    /// Holds back the listing of the sound devices until the test lets it go.
    std::counting_semaphore<> m_listing{0};
    std::unique_ptr<kalventor::test::TestProgram> m_run;
};

QTEST_MAIN(ProgramWiringTest)
#include "programwiringtest.moc"
