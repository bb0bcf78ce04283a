// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/monitorwiring.h"
#include "app/programwiring.h"
#include "app/settings/settingsfile.h"
#include "audio/playbackengine.h"
#include "fakes/fakecardslot.h"
#include "fakes/fakeclock.h"
#include "fakes/requirechild.h"
#include "monitor/serialport.h"
#include "monitor/views/monitorpanel.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using kalventor::app::ProgramWiring;
using kalventor::shell::ModeChoice;
using std::chrono::milliseconds;

namespace {

/// A serial port the test sets the lines of and reads the supply lines from.
class FakeSerialPort final : public kalventor::monitor::SerialPort {
public:
    QString open(const QString& device) override {
        opened = device;
        return {};
    }
    void close() override { opened.clear(); }
    [[nodiscard]] bool isOpen() const override { return !opened.isEmpty(); }
    bool setOutputLines(bool d, bool r) override {
        dtr = d;
        rts = r;
        return true;
    }
    [[nodiscard]] bool lineOn(kalventor::monitor::ComLine) const override { return false; }
    void setLineHandler(LineHandler h) override { handler = std::move(h); }

    QString opened;
    bool dtr = false;
    bool rts = false;
    LineHandler handler;
};

} // namespace

/// The Monitoring mode in the whole program: keys on a virtual clock, the text they make.
class MonitorModeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        startProgram();
    }
    void cleanup() { m_program.reset(); }

    void mouseOnTheKeyPictureKeysCharactersAndWords() {
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        // 12 wpm: under 150 ms a dot, over 198 ms a dash, 250 ms closes the character
        pressKey(60, 60);
        pressKey(300, 0);
        m_clock.advance(milliseconds(260));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("A"));
        m_clock.advance(milliseconds(520));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("A "));
        pressKey(160, 300); // between dot and dash: shown by its sign
        QCOMPARE(memo()->toPlainText(), QStringLiteral("A [?]"));
    }

    void ctrlInTheTextBoxKeysAndAutoRepeatAddsNothing() {
        chooseKeyMode("RadioButtonCtrlKey");
        enterMonitoring();
        ctrl(300, 60);
        ctrl(60, 60, 3); // the repeats of a held CTRL are one press
        ctrl(300, 300);
        QCOMPARE(memo()->toPlainText(), QStringLiteral("K"));
    }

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

    void saveWritesTheTextOrSaysThereIsNothing() {
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        QString path = m_folder->filePath(QStringLiteral("out.txt"));
        m_program->monitorMode().setSaveChooser([&](const QString&, const QString& name) {
            m_askedName = name;
            return path;
        });
        answerDialog();
        item("MenuSaveMonitoring")->trigger();
        QVERIFY(m_warned.contains(QStringLiteral("Nothing to record !")));
        QVERIFY(!QFile::exists(path));

        pressKey(60, 300);
        item("MenuSaveMonitoring")->trigger();
        QCOMPARE(m_askedName, QStringLiteral("Monitoring1.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().trimmed(), QByteArray("E"));
    }

    void audioChannelsSayTheyComeLaterAndKeyNothing() {
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        answerDialog();
        control<QRadioButton>("RadioButtonLeft")->click();
        QVERIFY(m_warned.contains(QStringLiteral("LEFT / RIGHT")));
        QVERIFY(!m_program->monitorMode().panel().mode().has_value());
        pressKey(60, 300);
        QCOMPARE(memo()->toPlainText(), QString());
    }

    void leavingMonitoringLetsTheTextBoxPlayAgain() {
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_card.current->completeAll();
        QCOMPARE(m_heard, QString());
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        m_clock.advance(milliseconds(60));
        window().modeButton(ModeChoice::Alphabet)->click();
        QVERIFY(!m_program->monitorMode().active());
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        m_clock.advance(milliseconds(1000));
        QCOMPARE(memo()->toPlainText(), QString()); // the key let go with the mode
        box()->clear();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_card.current->completeAll();
        QCOMPARE(m_heard, QStringLiteral("e"));
    }

    void paddlesOnTheMouseSendThroughTheKeyer() {
        chooseKeyMode("RadioButtonElKeyN");
        enterMonitoring();
        // normal: the left button is the dash paddle, the right one the dot paddle
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        m_clock.advance(milliseconds(50));
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        m_clock.advance(milliseconds(400));
        QTest::mousePress(&keyPicture(), Qt::RightButton);
        m_clock.advance(milliseconds(50));
        QTest::mouseRelease(&keyPicture(), Qt::RightButton);
        m_clock.advance(milliseconds(1500));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("N "));
    }

    void aStraightKeyOnTheSerialPortAndItsSupply() {
        m_program.reset();
        auto port = std::make_unique<FakeSerialPort>();
        FakeSerialPort* serial = port.get();
        kalventor::app::KeyDevices devices;
        devices.serialPort = [&port] { return std::move(port); };
        devices.serialPortNames = [] { return QStringList{QStringLiteral("ttyUSB0")}; };
        startProgram(devices);
        auto* list = control<QComboBox>("ComboBoxCom");
        list->setCurrentIndex(1);
        Q_EMIT list->activated(1);
        control<QRadioButton>("RadioButtonCom")->click();
        chooseKeyMode("RadioButtonSimpleKey");
        enterMonitoring();
        QCOMPARE(serial->opened, QStringLiteral("/dev/ttyUSB0"));
        button("SpeedButtonPtt")->click();
        QVERIFY(serial->dtr && serial->rts);

        const auto line = [&](bool on) {
            serial->handler({kalventor::monitor::ComLine::Cts, on,
                             std::chrono::duration_cast<std::chrono::microseconds>(m_clock.now())});
        };
        line(true);
        m_clock.advance(milliseconds(300));
        line(false);
        m_clock.advance(milliseconds(300));
        QCOMPARE(memo()->toPlainText(), QStringLiteral("T"));

        window().modeButton(ModeChoice::Alphabet)->click();
        QVERIFY(!serial->dtr && !serial->rts);
        QVERIFY(!serial->isOpen());
        item("MenuOutilsQuit")->trigger();
        const auto saved = kalventor::app::SettingsFile(m_folder->path()).read().settings;
        QCOMPARE(saved.transmit.comPort, 1);
        QCOMPARE(saved.keyer.port, kalventor::app::KeyerPort::Com);
        QVERIFY(saved.keyer.powerOn);
    }

    void settingsComeBackAtTheNextStart() {
        // no joystick: back to the mouse, and no mode is left chosen
        answerDialog();
        control<QRadioButton>("RadioButtonJoystick")->click();
        QVERIFY(m_warned.contains(QStringLiteral("No Joystick !")));
        QVERIFY(!m_program->monitorMode().panel().mode().has_value());
        chooseKeyMode("RadioButtonCtrlKey");
        button("SpeedButtonMonitorCase")->click();
        for (const char* name : {"MenuMonitorErreur", "MenuNoLimitTrait", "MenuCarSpeAnsi",
                                 "MenuTextCarloc", "MenuCalElec4"}) {
            item(name)->trigger();
        }
        item("MenuOutilsQuit")->trigger();
        const auto saved = kalventor::app::SettingsFile(m_folder->path()).read().settings;
        QCOMPARE(saved.monitor.channel, kalventor::app::MonitorChannel::CtrlKey);
        QVERIFY(saved.monitor.lowerCase);
        QVERIFY(saved.monitor.errorCode);
        QVERIFY(!saved.monitor.unlimitedDash);
        QVERIFY(saved.monitor.specialAnsi);
        QVERIFY(saved.monitor.local);
        QCOMPARE(saved.sound.speedCalibration, 4);
        QCOMPARE(saved.keyer.port, kalventor::app::KeyerPort::Mouse);

        m_program.reset();
        startProgram();
        QVERIFY(control<QRadioButton>("RadioButtonCtrlKey")->isChecked());
        QVERIFY(button("SpeedButtonMonitorCase")->isChecked());
        QVERIFY(item("MenuCarSpeAnsi")->isChecked());
        QVERIFY(!item("MenuNoLimitTrait")->isChecked());
        QVERIFY(item("MenuCalElec4")->isChecked());
    }

private:
    void startProgram(kalventor::app::KeyDevices devices = {}) {
        m_card = kalventor::test::FakeCardSlot();
        m_program = std::make_unique<ProgramWiring>(kalventor::app::ProgramEnvironment{
            m_clock,
            m_card.factory(),
            [] { return std::vector<kalventor::audio::AudioDeviceInfo>{}; },
            m_folder->path(),
            {},
            42U,
            std::move(devices)});
        m_program->start();
        m_heard.clear();
        m_warned.clear();
        connect(&m_program->engine(), &kalventor::audio::PlaybackEngine::characterStarted, this,
                [this](std::uint8_t c, const QString&) { m_heard += QChar(c); });
    }
    void chooseKeyMode(const char* name) { control<QRadioButton>(name)->click(); }
    void enterMonitoring() { window().modeButton(ModeChoice::Monitoring)->click(); }
    void pressKey(int downMs, int upMs) {
        QTest::mousePress(&keyPicture(), Qt::LeftButton);
        m_clock.advance(milliseconds(downMs));
        QTest::mouseRelease(&keyPicture(), Qt::LeftButton);
        m_clock.advance(milliseconds(upMs));
    }
    void ctrl(int downMs, int upMs, int repeats = 0) {
        QTest::keyPress(box(), Qt::Key_Control);
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(),
                             true);
            QApplication::sendEvent(box(), &repeat);
        }
        m_clock.advance(milliseconds(downMs));
        QTest::keyRelease(box(), Qt::Key_Control);
        m_clock.advance(milliseconds(upMs));
    }
    void answerDialog() {
        QTimer::singleShot(0, [this] {
            for (auto* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QStringLiteral("FormDialog") && widget->isVisible()) {
                    for (auto* label : widget->findChildren<QLabel*>()) {
                        m_warned += label->text();
                    }
                    widget->findChild<QAbstractButton*>(QStringLiteral("ButtonOK"))->click();
                }
            }
        });
    }
    template <typename T> T* control(const char* name) {
        return kalventor::test::control<T>(window(), QString::fromLatin1(name));
    }
    QAbstractButton* button(const char* name) { return control<QAbstractButton>(name); }
    QAction* item(const char* name) {
        return kalventor::test::menuItem(window(), QString::fromLatin1(name));
    }
    QLabel& keyPicture() { return m_program->monitorMode().panel().keyPicture(); }
    QPlainTextEdit* memo() { return control<QPlainTextEdit>("MemoMonitor"); }
    QLineEdit* box() { return control<QLineEdit>("Editcaractere"); }
    kalventor::shell::MainWindow& window() { return m_program->window(); }

    kalventor::test::FakeClock m_clock;
    kalventor::test::FakeCardSlot m_card;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ProgramWiring> m_program;
    QString m_heard;
    QString m_warned;
    QString m_askedName;
};

QTEST_MAIN(MonitorModeTest)
#include "monitormodetest.moc"
