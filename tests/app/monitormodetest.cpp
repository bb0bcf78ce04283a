// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/monitorwiring.h"
#include "app/programwiring.h"
#include "app/settings/settingsfile.h"
#include "audio/playbackengine.h"
#include "fakes/fakeaudioinput.h"
#include "fakes/fakeserialport.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "monitor/serialport.h"
#include "monitor/sidetone.h"
#include "monitor/views/filterwindow.h"
#include "monitor/views/keyerlinesbox.h"
#include "monitor/views/monitorinfowindow.h"
#include "monitor/views/monitorpanel.h"
#include "morse/morsetable.h"
#include "shell/helpdispatcher.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <numbers>

using kalventor::app::ProgramWiring;
using kalventor::shell::ModeChoice;
using std::chrono::milliseconds;

namespace {} // namespace

/// The Monitoring mode in the whole program: keys on a virtual clock, the text they make.
class MonitorModeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new program on a virtual clock with the default key devices; tests that
    // need other devices reset it and start again.
    void init() {
        m_run = std::make_unique<kalventor::test::TestProgram>();
        startProgram();
    }
    void cleanup() { m_run.reset(); }

    void mouseOnTheKeyPictureKeysCharactersAndWords() {
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        // 12 wpm: under 150 ms a dot, over 198 ms a dash, 250 ms closes the character
        pressKey(60, 60);
        // A 300 ms dash with no gap after it; the 260 ms that follow pass the 250 ms limit and
        // close ".-" as A.
        pressKey(300, 0);
        m_run->clock.advance(milliseconds(260));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("A"));
        // 520 more ms of silence, 780 ms in all, turn the gap into a word space.
        m_run->clock.advance(milliseconds(520));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("A "));
        pressKey(160, 300); // between dot and dash: shown by its sign
        QCOMPARE(memo()->toPlainText(), QStringLiteral("A [?]"));
    }

    // The CTRL key in the text box keys like the mouse: 300 ms is a dash and 60 ms a dot, so dash,
    // dot, dash decode as K.
    void ctrlInTheTextBoxKeysAndAutoRepeatAddsNothing() {
        chooseKeyMode("RadioButtonCtrlKey");
        enterMonitoring();
        ctrl(300, 60);
        // The three extra KeyPress events carry the autorepeat flag; if they counted as presses,
        // extra dots would break the K.
        ctrl(60, 60, 3); // the repeats of a held CTRL are one press
        ctrl(300, 300);
        QCOMPARE(memo()->toPlainText(), QStringLiteral("K"));
    }

    // The case button rewrites text already shown into lower case and keeps new characters in it.
    // The clear button and the clear menu item both empty the memo, and the menu also leaves the
    // debug line empty.
    void caseButtonAndClear() {
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        pressKey(300, 300);
        QCOMPARE(memo()->toPlainText(), QStringLiteral("T"));
        button("SpeedButtonMonitorCase")->click();
        QCOMPARE(memo()->toPlainText(), QStringLiteral("t"));
        pressKey(60, 300);
        QCOMPARE(memo()->toPlainText(), QStringLiteral("te"));
        button("SpeedButtonRazMonitor")->click();
        QCOMPARE(memo()->toPlainText(), QString());
        pressKey(60, 300);
        item("MenuClearMonitoring")->trigger();
        QCOMPARE(memo()->toPlainText(), QString());
        QVERIFY(control<QLineEdit>("EditDebug")->text().isEmpty());
    }

    // Saving with an empty memo warns and writes no file. After an E is keyed, the chooser is
    // offered the name Monitoring1.txt and the file holds just the decoded text.
    void saveWritesTheTextOrSaysThereIsNothing() {
        restartWithFakeShell();
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        QString path = m_run->folder.filePath(QStringLiteral("out.txt"));
        // Replaces the file dialog: the chooser records the proposed name and answers with a path
        // in the test's own folder.
        m_run->program->monitorMode().setSaveChooser([&](const QString&, const QString& name) {
            m_askedName = name;
            return path;
        });
        item("MenuSaveMonitoring")->trigger();
        QVERIFY(m_run->shell.warnings.join(u'\n').contains(QStringLiteral("Nothing to record !")));
        QVERIFY(!QFile::exists(path));

        pressKey(60, 300);
        item("MenuSaveMonitoring")->trigger();
        QCOMPARE(m_askedName, QStringLiteral("Monitoring1.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().trimmed(), QByteArray("E"));
    }

    // Monitoring on an audio channel opens the fake input once and leaves the sound card's output
    // closed. Going back to a keyed mode reverses both, and input that arrives after that is no
    // longer decoded.
    void anAudioChannelDecodesTheInputWithTheOutputClosed() {
        startWithInput();
        control<QRadioButton>("RadioButtonLeft")->click();
        // card.made counts the fake outputs built since the program started, so an unchanged count
        // means no output was reopened.
        const int cards = m_run->card.made;
        enterMonitoring();
        QCOMPARE(m_input->opens, 1);
        QVERIFY(m_input->isOpen());
        QCOMPARE(m_run->card.made, cards); // the sound card's output is closed, not reopened
        sendOnLeft("PARIS ");
        QCOMPARE(memo()->toPlainText(), QStringLiteral("PARIS "));
        // a keyed mode closes the input and opens the output again
        chooseKeyMode("RadioButtonSimpleKey");
        QVERIFY(!m_input->isOpen());
        QCOMPARE(m_run->card.made, cards + 1);
        sendOnLeft("E ");
        QCOMPARE(memo()->toPlainText(), QStringLiteral("PARIS "));
    }

    // The right channel's threshold of 127 lies above the tone's peak of 100, so nothing is
    // decoded. The meters then show each channel's level out of 128 as a percentage.
    void metersShowBothChannelsAndTheThresholdIsTheChosenBar() {
        startWithInput();
        control<QRadioButton>("RadioButtonRight")->click();
        enterMonitoring();
        control<QSlider>("TrackBarRight")->setValue(127); // above the tone: nothing heard
        sendOnLeft("E ", /*onRight=*/true);
        QCOMPARE(memo()->toPlainText(), QString());
        std::vector<std::uint8_t> block(2220, 128);
        for (std::size_t n = 0; n < 1110; ++n) {
            // Even bytes are the left channel and odd ones the right, with 128 as silence; 28 and
            // 228 lie 100 either side of it.
            block[2 * n] = n % 2 == 0 ? 28 : 228; // left: 100 of 128
        }
        m_input->record(block);
        // 100 of 128 is 78.125 %, shown as 78; the right channel stays at 128 and reads 0.
        QCOMPARE(control<QProgressBar>("ProgressBarLeft")->value(), 78);
        QCOMPARE(control<QProgressBar>("ProgressBarRight")->value(), 0);
    }

    void anInputThatCannotOpenWarnsAndShowsTheErrorPanel() {
        // Set before the program starts, so the open warning reaches the test's shell services
        // instead of a real dialog.
        m_run->fakeShell = true;
        startWithInput(5);
        control<QRadioButton>("RadioButtonLeft")->click();
        enterMonitoring();
        QVERIFY(m_run->shell.warnings.join(u'\n').contains(
            QStringLiteral("Err 5 : Can't open the sound card !")));
        QLabel* panel = control<QLabel>("PanelSoundError");
        QVERIFY(panel->isVisible());
        QVERIFY(panel->text().startsWith(QStringLiteral("Sound card error.")));
        // The failure leaves Monitoring active; the warning and the error panel are what report
        // it.
        QVERIFY(m_run->program->monitorMode().active());
    }

    // A breakdown while recording shows the error panel without a warning and closes the input,
    // while Monitoring itself keeps running.
    void anInputFailingWhileRecordingShowsTheErrorPanelOnly() {
        startWithInput();
        control<QRadioButton>("RadioButtonLeft")->click();
        enterMonitoring();
        const int cards = m_run->card.made;
        m_input->breakDown(-9999);
        QVERIFY(control<QLabel>("PanelSoundError")->isVisible());
        QVERIFY(!m_run->program->monitorMode().inputOpen());
        // the program goes on, and leaving Monitoring gives the sound back
        window().modeButton(ModeChoice::Alphabet)->click();
        // Leaving Monitoring builds one new output, and the text box plays through it again.
        QCOMPARE(m_run->card.made, cards + 1);
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_run->card.current->completeAll();
        QCOMPARE(m_heard, QStringLiteral("e"));
    }

    // The thresholds, the filter toggle, the filter's centre frequency and its window place are
    // written at quit and restored at the next start. The bandwidth of 100 is read back although
    // the test never sets it.
    void filterAndThresholdsComeBackAtTheNextStart() {
        startWithInput();
        control<QSlider>("TrackBarLeft")->setValue(20);
        control<QSlider>("TrackBarRight")->setValue(100);
        button("SpeedButtonFilter")->click();
        auto& filter = m_run->program->monitorMode().filterWindow();
        QVERIFY(filter.settings().active);
        control<QSpinBox>(filter, "UpDownCenter")->setValue(700);
        filter.move(40, 50);
        filter.show();
        // Moving, showing and closing the window makes it record lastPlace, which the saved left
        // edge must equal.
        filter.close();
        // Quitting writes the settings file into the test folder, and SettingsFile then reads it
        // straight back.
        item("MenuOutilsQuit")->trigger();
        const auto saved = kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
        QCOMPARE(saved.monitor.leftThreshold, 20);
        QCOMPARE(saved.monitor.rightThreshold, 100);
        QVERIFY(saved.monitor.filter);
        QVERIFY(saved.audioFilter.active);
        QCOMPARE(saved.audioFilter.centreHz, 700);
        QCOMPARE(saved.audioFilter.bandwidthHz, 100);
        QCOMPARE(saved.audioFilter.windowPlace.left, filter.lastPlace().x());

        // The new program reads the same folder, so it starts from the file just written.
        m_run->program.reset();
        startWithInput();
        QCOMPARE(control<QSlider>("TrackBarLeft")->value(), 20);
        QVERIFY(button("SpeedButtonFilter")->isChecked());
        QCOMPARE(m_run->program->monitorMode().filterWindow().settings().centreHz, 700);
        // the window's box and the toggle follow each other
        button("SpeedButtonFilter")->click();
        QVERIFY(!m_run->program->monitorMode().filterWindow().settings().active);
    }

    // While Monitoring is active the text box plays nothing. A key held down when the mode changes
    // is dropped along with it, and after leaving, typing plays again.
    void leavingMonitoringLetsTheTextBoxPlayAgain() {
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_run->card.current->completeAll();
        QCOMPARE(m_heard, QString());
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        // The key is still down when Alphabet is chosen, so its release arrives after Monitoring
        // has ended.
        m_run->clock.advance(milliseconds(60));
        window().modeButton(ModeChoice::Alphabet)->click();
        QVERIFY(!m_run->program->monitorMode().active());
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        m_run->clock.advance(milliseconds(1000));
        QCOMPARE(memo()->toPlainText(), QString()); // the key let go with the mode
        box()->clear();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_run->card.current->completeAll();
        QCOMPARE(m_heard, QStringLiteral("e"));
    }

    // The help button toggles the keying hints window; the window's more-help button opens help
    // topic 30, and its OK button closes it without using the toggle.
    void theKeyingHintsComeAndGoWithTheirButton() {
        enterMonitoring();
        QWidget& hints = m_run->program->monitorMode().infoWindow();
        button("SpeedButtonHelpMonitor")->click();
        QVERIFY(hints.isVisible());
        QCOMPARE(hints.window()->windowTitle(), QStringLiteral("MONITORING"));
        kalventor::test::requireChild<QAbstractButton>(&hints, "ButtonMoreHelp")->click();
        QCOMPARE(m_run->program->help().lastTopic(), 30);
        button("SpeedButtonHelpMonitor")->click();
        QVERIFY(!hints.isVisible());
        button("SpeedButtonHelpMonitor")->click();
        kalventor::test::requireChild<QAbstractButton>(&hints, "ButtonOK")->click();
        QVERIFY(!hints.isVisible());
    }

    // With the electronic keyer in normal mode, a 50 ms press on the left button still sounds a
    // full dash, and a short right press then adds a dot, giving N.
    void paddlesOnTheMouseSendThroughTheKeyer() {
        m_run->program.reset();
        kalventor::monitor::Sidetone* tone = nullptr;
        kalventor::app::KeyDevices devices;
        // The program hands over the sidetone when it opens its stream and calls again with false
        // when it closes it, so tone is null whenever no sidetone stream is open.
        devices.sidetoneStream = [&tone](kalventor::monitor::Sidetone& sidetone, bool open) {
            tone = open ? &sidetone : nullptr;
        };
        startProgram(std::move(devices));
        chooseKeyMode("RadioButtonElKeyN");
        enterMonitoring();
        QVERIFY(tone != nullptr);
        // normal: the left button is the dash paddle, the right one the dot paddle
        const milliseconds pressed = m_run->clock.now();
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        QVERIFY(tone->keyDown()); // the keyer's element sounds at once
        m_run->clock.advance(milliseconds(50));
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        // Steps the clock 1 ms at a time until the sidetone goes silent, giving up 1000 ms after
        // the press so a tone that never ends cannot hang the test.
        while (tone->keyDown() && m_run->clock.now() - pressed < milliseconds(1000)) {
            m_run->clock.advance(milliseconds(1));
        }
        // the tone lasts the dash (about 300 ms at 12 wpm, less its weight), not the press
        const milliseconds toneLength = m_run->clock.now() - pressed;
        QVERIFY2(toneLength > milliseconds(250) && toneLength < milliseconds(320),
                 qPrintable(QString::number(toneLength.count())));
        // Brings the clock to 450 ms after the first press, so the dot comes soon enough after the
        // dash to join the same character.
        m_run->clock.advance(milliseconds(450) - toneLength);
        QTest::mousePress(&keyPicture(), Qt::RightButton);
        m_run->clock.advance(milliseconds(50));
        QTest::mouseRelease(&keyPicture(), Qt::RightButton);
        // 1500 ms of silence closes the character and adds the word space.
        m_run->clock.advance(milliseconds(1500));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("N "));
    }

    // A straight key on the serial port's CTS line. The PTT button powers the port through DTR and
    // RTS, a 300 ms CTS pulse decodes as T, and the port stays open and powered after Monitoring
    // ends.
    void aStraightKeyOnTheSerialPortAndItsSupply() {
        m_run->program.reset();
        auto port = std::make_unique<kalventor::test::FakeSerialPort>();
        kalventor::test::FakeSerialPort* serial = port.get();
        kalventor::app::KeyDevices devices;
        // The factory moves the single fake port out, so a second call would return an empty
        // pointer; serial keeps a plain pointer for the checks.
        devices.serialPort = [&port] { return std::move(port); };
        devices.serialPortNames = [] { return QStringList{QStringLiteral("ttyUSB0")}; };
        startProgram(devices);
        // With only ttyUSB0 listed, choosing COM1 opens /dev/ttyUSB0, as checked below.
        control<QRadioButton>("RadioButtonCOM1")->click(); // in the port panel
        control<QRadioButton>("RadioButtonCom")->click();
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        QCOMPARE(serial->opened, QStringLiteral("/dev/ttyUSB0"));
        button("SpeedButtonPtt")->click();
        QVERIFY(serial->dtr && serial->rts);

        // Feeds a CTS change to the port's handler, stamped with the virtual clock in microseconds
        // so the decoder measures the pulse in virtual time.
        const auto line = [&](bool on) {
            serial->handler(
                {kalventor::monitor::ComLine::Cts, on,
                 std::chrono::duration_cast<std::chrono::microseconds>(m_run->clock.now())});
        };
        const auto& lines = m_run->program->monitorMode().keyerLines();
        line(true);
        QCOMPARE(lines.lineColour(kalventor::monitor::ComLine::Cts), QStringLiteral("green"));
        m_run->clock.advance(milliseconds(300));
        line(false);
        QCOMPARE(lines.lineColour(kalventor::monitor::ComLine::Cts), QStringLiteral("red"));
        m_run->clock.advance(milliseconds(300));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("T"));

        // the port is the port panel's: it stays open with its supply for the transmitter
        window().modeButton(ModeChoice::Alphabet)->click();
        QVERIFY(serial->isOpen() && serial->dtr && serial->rts);
        item("MenuOutilsQuit")->trigger();
        const auto saved = kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
        QCOMPARE(saved.transmit.comPort, 1);
        QCOMPARE(saved.keyer.port, kalventor::app::KeyerPort::Com);
        QVERIFY(saved.keyer.powerOn);
    }

    // With no joystick, its radio button warns and falls back to the mouse with no mode chosen.
    // The choices made next are saved at quit and restored by a new program.
    void settingsComeBackAtTheNextStart() {
        restartWithFakeShell();
        // no joystick: back to the mouse, and no mode is left chosen
        control<QRadioButton>("RadioButtonJoystick")->click();
        QVERIFY(m_run->shell.warnings.join(u'\n').contains(QStringLiteral("No Joystick !")));
        QVERIFY(!m_run->program->monitorMode().panel().mode().has_value());
        chooseKeyMode("RadioButtonCtrlKey");
        button("SpeedButtonMonitorCase")->click();
        // Each trigger toggles one menu choice; MenuNoLimitTrait turns unlimited dashes off and
        // MenuCalElec4 picks speed calibration 4, as the saved file shows.
        for (const char* name : {"MenuMonitorErreur", "MenuNoLimitTrait", "MenuCarSpeAnsi",
                                 "MenuTextCarloc", "MenuCalElec4"}) {
            item(name)->trigger();
        }
        item("MenuOutilsQuit")->trigger();
        const auto saved = kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
        QCOMPARE(saved.monitor.channel, kalventor::app::MonitorChannel::CtrlKey);
        QVERIFY(saved.monitor.lowerCase);
        QVERIFY(saved.monitor.errorCode);
        QVERIFY(!saved.monitor.unlimitedDash);
        QVERIFY(saved.monitor.specialAnsi);
        QVERIFY(saved.monitor.local);
        QCOMPARE(saved.sound.speedCalibration, 4);
        QCOMPARE(saved.keyer.port, kalventor::app::KeyerPort::Mouse);

        m_run->program.reset();
        startProgram();
        QVERIFY(control<QRadioButton>("RadioButtonCtrlKey")->isChecked());
        QVERIFY(button("SpeedButtonMonitorCase")->isChecked());
        QVERIFY(item("MenuCarSpeAnsi")->isChecked());
        QVERIFY(!item("MenuNoLimitTrait")->isChecked());
        QVERIFY(item("MenuCalElec4")->isChecked());
    }

private:
    /// The program with a fake sound-card input that fails to open with `openError`.
    /// The warnings go to the test's shell services from here on.
    void restartWithFakeShell() {
        // fakeShell is set between stop and start, so the new program is built with the test's
        // shell services.
        m_run->stop();
        m_run->fakeShell = true;
        startProgram();
    }
    void startWithInput(int openError = 0) {
        kalventor::app::KeyDevices devices;
        // Called by the program whenever it needs an input; m_input follows the latest one, which
        // the program owns.
        devices.audioInput = [this, openError] {
            auto input = std::make_unique<kalventor::test::FakeAudioInput>();
            input->openError = openError;
            m_input = input.get();
            return input;
        };
        startProgram(std::move(devices));
    }
    /// Keys `text` at 20 wpm as an 800 Hz tone at 100 of 128 on the left channel (or the
    /// right), in blocks of 1110 pairs, and a second of silence after it.
    void sendOnLeft(const char* text, bool onRight = false) {
        // 60 ms at 11025 samples a second: 661500 / 1000 = 661 samples per dot, the dot length at
        // 20 wpm.
        const std::int64_t dot = 11025 * 60 / 1000;
        std::vector<std::uint8_t> pairs;
        std::int64_t n = 0;
        // Appends that many pairs of tone or silence; n keeps counting across calls, so the sine
        // wave's phase runs on without a jump.
        const auto add = [&](bool on, std::int64_t samples) {
            for (std::int64_t k = 0; k < samples; ++k, ++n) {
                const auto s = static_cast<std::uint8_t>(
                    on ? std::lround(128 + 100 * std::sin(2 * std::numbers::pi * 800.0 *
                                                          static_cast<double>(n) / 11025))
                       : 128);
                pairs.push_back(onRight ? 128 : s);
                pairs.push_back(onRight ? s : 128);
            }
        };
        const auto& table = kalventor::morse::MorseTable::standardTable();
        for (const char* c = text; *c != 0; ++c) {
            if (*c == ' ') {
                // Four dots of silence added to the three that close each character make the
                // seven-dot word gap.
                add(false, 4 * dot);
                continue;
            }
            // Any sign other than '.' is sent as a three-dot dash, and each sign is followed by a
            // dot of silence.
            for (const char sign : table.code(static_cast<std::uint8_t>(*c))) {
                add(true, sign == '.' ? dot : 3 * dot);
                add(false, dot);
            }
            // With the dot after the last sign, two more make the three-dot gap between
            // characters.
            add(false, 2 * dot);
        }
        // A second of silence lets the decoder close the last character and word.
        add(false, 11025);
        // Only whole blocks of 2220 bytes (1110 pairs) are recorded. A shorter tail at the end is
        // dropped, and since it is under 11025 pairs it always falls inside the closing silence.
        for (std::size_t at = 0; at + 2220 <= pairs.size(); at += 2220) {
            m_input->record({pairs.begin() + static_cast<std::ptrdiff_t>(at),
                             pairs.begin() + static_cast<std::ptrdiff_t>(at + 2220)});
        }
    }
    void startProgram(kalventor::app::KeyDevices devices = {}) {
        // A fresh card slot, so card.made and card.current describe only this program's outputs.
        m_run->card = kalventor::test::FakeCardSlot();
        m_run->shell.warnings.clear();
        m_run->start({}, std::move(devices));
        m_heard.clear();
        // The engine is new with each program, so the connection is made again; m_heard collects
        // every character the engine starts playing.
        connect(&m_run->program->engine(), &kalventor::audio::PlaybackEngine::characterStarted,
                this, [this](std::uint8_t c, const QString&) { m_heard += QChar(c); });
    }
    void chooseKeyMode(const char* name) { control<QRadioButton>(name)->click(); }
    void enterMonitoring() { window().modeButton(ModeChoice::Monitoring)->click(); }
    // Press and release lengths come from the virtual clock rather than real time, so they decode
    // the same way on any machine.
    void pressKey(int downMs, int upMs) {
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        m_run->clock.advance(milliseconds(downMs));
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        m_run->clock.advance(milliseconds(upMs));
    }
    // The repeats are sent between the real press and release, where a held key on a keyboard
    // would produce them.
    void ctrl(int downMs, int upMs, int repeats = 0) {
        QTest::keyPress(box(), Qt::Key_Control);
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(),
                             true);
            QApplication::sendEvent(box(), &repeat);
        }
        m_run->clock.advance(milliseconds(downMs));
        QTest::keyRelease(box(), Qt::Key_Control);
        m_run->clock.advance(milliseconds(upMs));
    }
    template <typename T> T* control(const char* name) {
        return kalventor::test::control<T>(window(), QString::fromLatin1(name));
    }
    template <typename T> T* control(QWidget& parent, const char* name) {
        return kalventor::test::control<T>(parent, QString::fromLatin1(name));
    }
    QAbstractButton* button(const char* name) { return control<QAbstractButton>(name); }
    QAction* item(const char* name) {
        return kalventor::test::menuItem(window(), QString::fromLatin1(name));
    }
    QLabel& keyPicture() { return m_run->program->monitorMode().panel().keyPicture(); }
    QPlainTextEdit* memo() { return control<QPlainTextEdit>("MemoMonitor"); }
    QLineEdit* box() { return control<QLineEdit>("Editcaractere"); }
    kalventor::shell::MainWindow& window() { return m_run->program->window(); }
    std::unique_ptr<kalventor::test::TestProgram> m_run;
    QString m_heard;
    QString m_askedName;
    // Not owned: it points at the input that startWithInput last made for the program.
    kalventor::test::FakeAudioInput* m_input = nullptr;
};

QTEST_MAIN(MonitorModeTest)
#include "monitormodetest.moc"
