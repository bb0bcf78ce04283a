// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/transmitwiring.h"

#include "app/monitorwiring.h"
#include "app/settings/settingsfile.h"
#include "audio/playbackengine.h"
#include "fakes/dialoganswer.h"
#include "fakes/fakeserialport.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "monitor/views/keyerlinesbox.h"
#include "monitor/views/monitorpanel.h"
#include "shell/mainwindow.h"
#include "transmit/fakekeyingtimer.h"
#include "transmit/transmitlines.h"
#include "transmit/views/portpanel.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using kalventor::test::FakeSerialPort;
using kalventor::transmit::Dtr;
using kalventor::transmit::Rts;
using std::chrono::milliseconds;

/// Keying a transmitter from the window: the port panel, PTT around a text, the lamps, the
/// parallel port's pin and the keyer's supply holding its lines.
class TransmitWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_program = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() {
        m_program.reset();
        m_ptys.clear();
    }

    void pttRisesBeforeATextAndFallsAfterIt() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        QCOMPARE(m_serial->opened, QStringLiteral("/dev/ttyUSB0"));
        click("GroupBoxPTTDTR");
        QVERIFY(!control<QCheckBox>("GroupBoxCWDTR")->isEnabled()); // one use per line
        click("GroupBoxCWRTS");
        QVERIFY(!control<QCheckBox>("GroupBoxPTTRTS")->isEnabled());
        click("RadioButtonTXDelay2"); // 150 ms

        auto& card = *m_program->card.current;
        const std::size_t before = card.written.size();
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("e"));
        QVERIFY(m_serial->dtr);
        QVERIFY(control<QLabel>("LedOn")->isVisibleTo(&window()));
        QCOMPARE(card.written.size(), before); // the TX delay first
        m_program->clock.advance(milliseconds(150));
        QVERIFY(card.written.size() > before);
        card.completeAll();
        QVERIFY(!m_serial->dtr);
        QVERIFY(!control<QLabel>("LedOn")->isVisibleTo(&window()));
        QVERIFY(control<QLabel>("LedOff")->isVisibleTo(&window()));
    }

    void theCwLineFollowsTheCharacter() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("GroupBoxCWRTS");
        QVERIFY(!m_serial->rts);
        // the key goes down as the sound is heard (no output latency here), and up after the dot
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("e"));
        const auto step = [this](milliseconds by) {
            m_program->clock.advance(by);
            m_timer->fireIfDue();
            QCoreApplication::processEvents();
        };
        step(milliseconds(0));
        QVERIFY(m_serial->rts);
        QVERIFY(control<QLabel>("LedCWon")->isVisibleTo(&window()));
        const milliseconds dot(m_program->program->engine().keyingSchedule().entries.at(1));
        QVERIFY(dot > milliseconds(0));
        step(dot - milliseconds(1));
        QVERIFY(m_serial->rts);
        step(milliseconds(2));
        QVERIFY(!m_serial->rts);
        QVERIFY(control<QLabel>("LedCWoff")->isVisibleTo(&window()));
        m_program->card.current->completeAll();
    }

    void withBeaconOnlyTheBeaconKeys() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("GroupBoxPTTDTR");
        window().parts().menus.beacon->trigger();
        click("CheckBoxBeaconKey");
        auto& card = *m_program->card.current;
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("e"));
        QVERIFY(m_program->program->engine().isPlaying());
        QVERIFY(!m_serial->dtr); // ordinary playing keeps the transmitter off
        card.completeAll();
        QTest::keyClicks(line("EditEnd"), QStringLiteral("t"));
        click("ButtonTest");
        QVERIFY(m_serial->dtr);
        m_program->clock.advance(milliseconds(500)); // past the TX delay
        card.completeAll();
        QVERIFY(!m_serial->dtr);
    }

    void aPortThatWillNotOpenGoesBackToNone() {
        start();
        openPanel();
        m_serial->refusal = QStringLiteral("Permission denied");
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        click("RadioButtonCOM1");
        QVERIFY(seen.join(u' ').contains(QStringLiteral("Error COM")));
        QVERIFY(seen.join(u' ').contains(QStringLiteral("Permission denied")));
        QVERIFY(control<QRadioButton>("RadioButtonCOM0")->isChecked());
        QVERIFY(!m_serial->isOpen());
    }

    /// A port pulled out while a text keys it: the keying stops with "Error COM", the port is
    /// closed and the choice goes back to none; the sound plays on, and the port is chosen
    /// again once it is back.
    void aPortVanishingWhileKeyingIsLetGoAndSaidSo() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("GroupBoxCWRTS");
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("ee"));
        m_program->clock.advance(milliseconds(0));
        m_timer->fireIfDue();
        QCoreApplication::processEvents();
        QVERIFY(m_serial->rts);
        QVERIFY(control<QLabel>("LedCWon")->isVisibleTo(&window()));

        m_serial->vanished = true;
        QStringList seen;
        QTimer answerer;
        kalventor::test::answerDialogsWhileRunning(answerer, &seen);
        const milliseconds dot(m_program->program->engine().keyingSchedule().entries.at(1));
        m_program->clock.advance(dot);
        m_timer->fireIfDue();
        QTRY_VERIFY(!seen.isEmpty());
        answerer.stop();
        QVERIFY2(seen.join(u' ').contains(QStringLiteral("Error COM")),
                 qPrintable(seen.join(u' ')));
        QVERIFY(seen.join(u' ').contains(QStringLiteral("/dev/ttyUSB0")));
        QVERIFY(!m_serial->isOpen());
        QVERIFY(control<QRadioButton>("RadioButtonCOM0")->isChecked());
        QVERIFY(control<QLabel>("LedCWoff")->isVisibleTo(&window()));

        // the program plays on without the port
        auto& card = *m_program->card.current;
        card.completeAll();
        const std::size_t before = card.written.size();
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("t"));
        QVERIFY(card.written.size() > before);
        card.completeAll();

        // the adapter is plugged in again and chosen again: it keys
        m_serial->vanished = false;
        click("RadioButtonCOM1");
        QCOMPARE(m_serial->opened, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(control<QCheckBox>("GroupBoxCWRTS")->isChecked()); // the lines' uses are kept
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("e"));
        m_program->clock.advance(milliseconds(0));
        m_timer->fireIfDue();
        QCoreApplication::processEvents();
        QVERIFY(m_serial->rts);
        m_program->card.current->completeAll();
    }

    /// The adapter goes by itself in the middle of a text (PTT on RTS, CW on DTR): the port
    /// is let go with "Error COM", the device and the system's reason, and a line it still
    /// answers for is dropped rather than left keying the rig.
    void aPortFailingMidwayDropsWhatItCan_data() {
        QTest::addColumn<int>("failingLines");
        QTest::addColumn<bool>("pttDropped");
        QTest::newRow("pulled out: no line answers") << (Dtr | Rts) << false;
        QTest::newRow("DTR gone: PTT on RTS still drops") << int(Dtr) << true;
    }
    void aPortFailingMidwayDropsWhatItCan() {
        QFETCH(int, failingLines);
        QFETCH(bool, pttDropped);
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("GroupBoxPTTRTS");
        click("GroupBoxCWDTR");
        m_serial->changesLeft = 1; // PTT up, then the first dot finds DTR gone
        m_serial->failingLines = failingLines;
        QStringList seen;
        QTimer answerer;
        kalventor::test::answerDialogsWhileRunning(answerer, &seen);
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("eee"));
        QVERIFY(m_serial->rts);
        m_program->clock.advance(milliseconds(100)); // the TX delay
        m_timer->fireIfDue();
        QTRY_VERIFY(!seen.isEmpty());
        answerer.stop();
        const QString said = seen.join(u' ');
        QVERIFY2(said.contains(QStringLiteral("Error COM")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("/dev/ttyUSB0: Input/output error")),
                 qPrintable(said));
        QVERIFY(!m_serial->isOpen());
        QVERIFY(control<QRadioButton>("RadioButtonCOM0")->isChecked());
        QCOMPARE(!m_serial->rts, pttDropped);
        QVERIFY(control<QLabel>("LedOff")->isVisibleTo(&window()));
        m_program->card.current->completeAll();
    }

    /// "Other..." takes a device the list does not offer, checked as `send` checks it: a
    /// pseudo-terminal is opened and keyed; a regular file or a fifo is refused with the
    /// reason, and the port open before stays open and chosen.
    void aDeviceTypedForOtherIsCheckedAsSendChecksIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("pseudo-terminal") << "pty" << true;
        QTest::newRow("regular file") << "file" << false;
        QTest::newRow("fifo") << "fifo" << false;
    }
    void aDeviceTypedForOtherIsCheckedAsSendChecksIt() {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        const QString device = makeDevice(kind);
        QVERIFY(!device.isEmpty());
        start();
        openPanel();
        click("RadioButtonCOM1");
        m_program->textAnswer = device;
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        click("RadioButtonCOMOther");
        QCoreApplication::processEvents(); // the answerer is done before `seen` goes
        QCOMPARE(m_program->textsOffered, QStringList{QStringLiteral("/dev/")});
        if (!accepted) {
            const QString said = seen.join(u' ');
            QVERIFY2(said.contains(device + QStringLiteral(" is not a terminal device")),
                     qPrintable(said));
            QCOMPARE(m_serial->opened, QStringLiteral("/dev/ttyUSB0"));
            QVERIFY(control<QRadioButton>("RadioButtonCOM1")->isChecked());
            return;
        }
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u' ')));
        QCOMPARE(m_serial->opened, device);
        QVERIFY(control<QRadioButton>("RadioButtonCOMOther")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButtonCOMOther")->text().contains(device));
        click("GroupBoxPTTDTR");
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("e"));
        QVERIFY(m_serial->dtr);
        m_program->clock.advance(milliseconds(100));
        m_program->card.current->completeAll();
        QVERIFY(!m_serial->dtr);
    }

    void cancellingOtherKeepsThePortOpen() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("RadioButtonCOMOther"); // no answer: cancelled
        QCOMPARE(m_serial->opened, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(control<QRadioButton>("RadioButtonCOM1")->isChecked());
    }

    /// The device typed in comes back at the next start and is opened; one gone by then is
    /// still shown, and choosing it again gives the port's own error. The name is a link to
    /// a pseudo-terminal, as /dev/serial/by-id names are, so that it is surely gone once the
    /// link is (another test may make a pseudo-terminal of the same number meanwhile).
    void theTypedDeviceSurvivesASaveAndLoad() {
        const QString device = m_files.filePath(QStringLiteral("usb-FTDI_FT232R-if00-port0"));
        QVERIFY(QFile::link(makeDevice(QStringLiteral("pty")), device));
        start();
        openPanel();
        m_program->textAnswer = device;
        click("RadioButtonCOMOther");
        QCOMPARE(m_serial->opened, device);
        window().parts().menus.quit->trigger();
        const auto saved = kalventor::app::SettingsFile(m_program->folder.path()).read().settings;
        QCOMPARE(saved.transmit.comPort, 0);
        QVERIFY(saved.transmit.otherComOn);
        QCOMPARE(saved.transmit.otherComDevice, device);

        m_program->stop();
        start();
        QCOMPARE(m_serial->opened, device);
        QVERIFY(control<QRadioButton>("RadioButtonCOMOther")->isChecked());

        m_program->stop();
        QVERIFY(QFile::remove(device)); // the adapter is unplugged
        start();
        QVERIFY(!m_serial->isOpen());
        QVERIFY(control<QRadioButton>("RadioButtonCOM0")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButtonCOMOther")->text().contains(device));
        openPanel();
        m_serial->refusal = device + QStringLiteral(": No such file or directory");
        m_program->textAnswer = device;
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        click("RadioButtonCOMOther");
        QCOMPARE(m_program->textsOffered.last(), device);
        QVERIFY2(seen.join(u' ').contains(QStringLiteral("Error COM")),
                 qPrintable(seen.join(u' ')));
        QVERIFY(seen.join(u' ').contains(QStringLiteral("No such file or directory")));
        QVERIFY(control<QRadioButton>("RadioButtonCOM0")->isChecked());
        window().parts().menus.quit->trigger();
        const auto kept = kalventor::app::SettingsFile(m_program->folder.path()).read().settings;
        QCOMPARE(kept.transmit.otherComDevice, device); // remembered, though not open
    }

    void closingThePortTakesTheKeyerBackToTheMouse() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("RadioButtonCom"); // the keyer port
        QVERIFY(control<QWidget>("RadioGroupKeyerDOT")->isEnabled());
        click("SpeedButtonOn");
        QVERIFY(m_serial->dtr && m_serial->rts);
        // a line held as the keyer's supply cannot be chosen for PTT or CW
        QVERIFY(!control<QCheckBox>("GroupBoxPTTDTR")->isEnabled());
        click("RadioButtonCOM0");
        QVERIFY(!m_serial->isOpen());
        QVERIFY(control<QRadioButton>("RadioButtonMouse")->isChecked());
        QVERIFY(!control<QAbstractButton>("SpeedButtonOn")->isChecked());
        QVERIFY(control<QCheckBox>("GroupBoxPTTDTR")->isEnabled());
    }

    void theSupplyHoldsItsLineThroughATransmission() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("RadioButtonCom");
        click("CheckBoxPowerRTS"); // the supply on DTR alone
        click("SpeedButtonOn");
        click("GroupBoxPTTRTS");
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("e"));
        m_program->clock.advance(milliseconds(100));
        QVERIFY(m_serial->rts && m_serial->dtr);
        m_program->card.current->completeAll();
        QVERIFY(!m_serial->rts);
        QVERIFY(m_serial->dtr); // still the keyer's
    }

    void theParallelPortPinRestsAtKeyUp_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<int>("expected");
        // the register holds 0xC4: only the chosen pin's bit may change
        QTest::newRow("pin 1 positive: bit 0 set") << "RadioButtonPin1" << false << 0xC5;
        QTest::newRow("pin 16 negative: bit 2 set") << "RadioButtonPin16" << true << 0xC4;
        QTest::newRow("pin 16 positive: bit 2 cleared") << "RadioButtonPin16" << false << 0xC0;
    }
    void theParallelPortPinRestsAtKeyUp() {
        QFETCH(QString, pin);
        QFETCH(bool, negative);
        QFETCH(int, expected);
        start();
        openPanel();
        click(pin.toLatin1().constData());
        auto* logic = control<QCheckBox>(
            QString(pin)
                .replace(QStringLiteral("RadioButton"), QStringLiteral("CheckBox"))
                .toLatin1()
                .constData());
        if (logic->isChecked() != negative) {
            logic->click();
        }
        click("RadioButtonLPT2"); // no LPT2 here: refused
        QVERIFY(control<QRadioButton>("RadioButtonLPT0")->isChecked());
        click("RadioButtonLPT1");
        QVERIFY(m_register != nullptr);
        QCOMPARE(int(m_register->value), expected);
        QCOMPARE(m_opened, 1);
    }

    void thePortChoicesComeBackAtTheNextStart() {
        start();
        openPanel();
        click("RadioButtonCOM1");
        click("GroupBoxPTTRTS");
        click("GroupBoxCWDTR");
        click("RadioButtonPin17");
        click("RadioButtonLPT1");
        window().parts().menus.quit->trigger();
        const auto saved = kalventor::app::SettingsFile(m_program->folder.path()).read().settings;
        QCOMPARE(saved.transmit.comPort, 1);
        QCOMPARE(saved.transmit.pttLines, 2);
        QCOMPARE(saved.transmit.cwLines, 1);
        QCOMPARE(saved.transmit.lptPort, 1);
        QCOMPARE(saved.transmit.lptAddress, 0x378);
        QCOMPARE(saved.transmit.cwPin, 3);

        m_program->stop();
        start();
        QCOMPARE(m_serial->opened, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(control<QCheckBox>("GroupBoxPTTRTS")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButtonLPT1")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButtonPin17")->isChecked());
    }

private:
    /// A device of the kind asked for in the test's folder, or a pseudo-terminal's slave.
    QString makeDevice(const QString& kind) {
        if (kind == QStringLiteral("pty")) {
            auto pty = std::make_unique<Pty>();
            if (!pty->open()) {
                return {};
            }
            const QString name = pty->name;
            m_ptys.push_back(std::move(pty));
            return name;
        }
        const QString path = m_files.filePath(kind);
        if (kind == QStringLiteral("fifo")) {
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
        }
        QFile file(path);
        return file.open(QIODevice::WriteOnly) ? path : QString();
    }

    void start() {
        auto port = std::make_unique<FakeSerialPort>();
        m_serial = port.get();
        auto shared = std::make_shared<std::unique_ptr<FakeSerialPort>>(std::move(port));
        kalventor::app::KeyDevices keys;
        keys.serialPort = [shared] { return std::move(*shared); };
        keys.serialPortNames = [] { return QStringList{QStringLiteral("ttyUSB0")}; };
        kalventor::app::TransmitDevices transmit;
        transmit.parallelSlots = [] {
            return kalventor::transmit::ParallelSlots{
                {{QStringLiteral("LPT1"), 0x378}, {QString(), 0}, {QString(), 0}}};
        };
        transmit.openParallel = [this](const kalventor::transmit::LptTarget& target)
            -> kalventor::app::TransmitDevices::OpenedRegister {
            m_opened = target.lpt;
            auto fake = std::make_unique<kalventor::test::FakeControlRegister>();
            m_register = fake.get();
            return fake;
        };
        transmit.keyingTimer = [this] {
            auto timer = std::make_unique<kalventor::test::FakeKeyingTimer>(m_program->clock);
            m_timer = timer.get();
            return timer;
        };
        m_register = nullptr;
        m_program->start({}, std::move(keys), std::move(transmit));
    }
    void openPanel() { window().parts().menus.port->trigger(); }
    kalventor::shell::MainWindow& window() { return m_program->program->window(); }
    template <typename T> T* control(const char* name) {
        return kalventor::test::control<T>(window(), QString::fromLatin1(name));
    }
    void click(const char* name) { control<QAbstractButton>(name)->click(); }
    QLineEdit* line(const char* name) { return control<QLineEdit>(name); }

    /// A pseudo-terminal pair, closed (and its slave's name gone) with it.
    struct Pty {
        int master = -1;
        int slave = -1;
        QString name;
        bool open() {
            std::array<char, 128> path{};
            if (::openpty(&master, &slave, path.data(), nullptr, nullptr) != 0) {
                return false;
            }
            name = QString::fromLocal8Bit(path.data());
            return true;
        }
        Pty() = default;
        Pty(const Pty&) = delete;
        Pty& operator=(const Pty&) = delete;
        ~Pty() {
            for (const int fd : {slave, master}) {
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        }
    };

    QTemporaryDir m_files;
    std::vector<std::unique_ptr<Pty>> m_ptys;
    std::unique_ptr<kalventor::test::TestProgram> m_program;
    FakeSerialPort* m_serial = nullptr;
    kalventor::test::FakeControlRegister* m_register = nullptr;
    kalventor::test::FakeKeyingTimer* m_timer = nullptr;
    int m_opened = -1;
};

QTEST_MAIN(TransmitWiringTest)
#include "transmitwiringtest.moc"
