// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/monitoringsession.h"

#include "fakes/fakeaudioinput.h"
#include "fakes/fakeclock.h"
#include "fakes/fakeserialport.h"
#include "monitor/monitordisplay.h"
#include "monitor/sidetone.h"
#include "morse/morsetable.h"

#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>
#include <vector>

using kalventor::monitor::AudioChannel;
using kalventor::monitor::ComLine;
using kalventor::monitor::KeyerPort;
using kalventor::monitor::KeyerPortOutcome;
using kalventor::monitor::KeyMode;
using kalventor::monitor::MonitoringSession;
using std::chrono::milliseconds;

namespace {

/// How a test presses the key.
enum class Source { Mouse, Ctrl, ComLine };

} // namespace

/// The monitoring chain without a window: key sources, port choice, power and the
/// sound-card input, on a virtual clock.
class MonitoringSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new fake serial port, empty logs and a new session; makeSession comes last
    // because it hands the session a raw pointer to m_serial.
    void init() {
        m_serial = std::make_unique<kalventor::test::FakeSerialPort>();
        m_outcomes.clear();
        m_sound.clear();
        m_streams.clear();
        m_session = makeSession();
    }
    // The session is destroyed here, before the next init replaces the serial port it points to.
    void cleanup() { m_session.reset(); }

    // Each row pairs a key mode and port with the way the test presses the key; every row must
    // decode the same character.
    void keyingDecodesACharacter_data() {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<KeyerPort>("port");
        QTest::addColumn<Source>("source");
        QTest::newRow("straight key on the mouse")
            << KeyMode::StraightKey << KeyerPort::Mouse << Source::Mouse;
        QTest::newRow("CTRL") << KeyMode::CtrlKey << KeyerPort::Mouse << Source::Ctrl;
        QTest::newRow("straight key on the serial line")
            << KeyMode::StraightKey << KeyerPort::Com << Source::ComLine;
    }
    void keyingDecodesACharacter() {
        QFETCH(KeyMode, mode);
        QFETCH(KeyerPort, port);
        QFETCH(Source, source);
        // The port is opened so the COM row can have it; the other rows do not read it.
        m_serial->open(QStringLiteral("ttyUSB0"));
        QSignalSpy changed(m_session.get(), &MonitoringSession::textChanged);
        enter();
        m_session->chooseKeyMode(mode, port);
        // The port asked for is granted, with no fallback.
        QCOMPARE(m_outcomes.back().port, port);
        // 12 wpm: under 150 ms a dot, over 198 ms a dash, 250 ms closes the character
        key(source, 60, 60);
        key(source, 300, 260);
        QCOMPARE(text(), QStringLiteral("A"));
        QVERIFY(!changed.isEmpty());
        // the sidetone's stream was opened once, on entering, not for each element
        QCOMPARE(m_streams, (std::vector<bool>{true}));
    }

    // Each 300 ms press would give T, but keys count only after enter() and only while a keyed
    // mode, not a sound-card channel, is chosen.
    void keysCountOnlyWhileAKeyedModeIsShown() {
        m_session->chooseKeyMode(KeyMode::CtrlKey, KeyerPort::Mouse);
        key(Source::Ctrl, 300, 300); // not entered yet
        enter();
        m_session->chooseChannel(AudioChannel::Left, 40);
        // chooseChannel switches to sound-card input, so this press is ignored.
        key(Source::Ctrl, 300, 300); // a sound-card channel is chosen
        m_session->chooseKeyMode(KeyMode::CtrlKey, KeyerPort::Mouse);
        // After leave() the mode is hidden again, so the next press is ignored even with a keyed
        // mode chosen.
        m_session->leave();
        key(Source::Ctrl, 300, 300);
        // None of the three presses above wrote anything.
        QCOMPARE(text(), QString());
        enter();
        m_session->chooseKeyMode(KeyMode::CtrlKey, KeyerPort::Mouse);
        key(Source::Ctrl, 300, 300);
        QCOMPARE(text(), QStringLiteral("T"));
    }

    // Each row asks for a port the fakes cannot provide, either with the key mode or through the
    // port button alone, and gives the warning expected for it.
    void aPortThatCannotBeHadFallsBackToTheMouse_data() {
        QTest::addColumn<bool>("byMode");
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<KeyerPort>("port");
        QTest::addColumn<QString>("warning");
        // Default LocalizedTexts hold the expected strings, as the session reads the default-built
        // m_texts.
        const kalventor::base::LocalizedTexts texts;
        QTest::newRow("straight key on COM")
            << true << KeyMode::StraightKey << KeyerPort::Com << texts.noComStraightKey;
        QTest::newRow("paddles on COM")
            << true << KeyMode::ElectronicNormal << KeyerPort::Com << texts.noComElectronicKey;
        QTest::newRow("paddles on the joystick")
            << true << KeyMode::ElectronicReverse << KeyerPort::Joystick << texts.noJoystick;
        QTest::newRow("the COM port button")
            << false << KeyMode::StraightKey << KeyerPort::Com << texts.noComKeyerPort;
    }
    void aPortThatCannotBeHadFallsBackToTheMouse() {
        QFETCH(bool, byMode);
        QFETCH(KeyMode, mode);
        QFETCH(KeyerPort, port);
        QFETCH(QString, warning);
        enter();
        m_session->chooseKeyMode(mode, KeyerPort::Mouse);
        // byMode picks between choosing the mode with the port and choosing the port alone.
        byMode ? m_session->chooseKeyMode(mode, port) : m_session->choosePort(port);
        const KeyerPortOutcome& outcome = m_outcomes.back();
        QCOMPARE(outcome.port, KeyerPort::Mouse);
        QCOMPARE(outcome.warning, warning);
        QVERIFY(outcome.modesUnchecked);
        QCOMPARE(m_session->inputs().options().port, KeyerPort::Mouse);
        // the modes are unchecked: the mouse keys nothing until one is chosen again
        key(Source::Mouse, 300, 300);
        QCOMPARE(text(), QString());
    }

    // Ctrl keying reads no port, so COM is accepted without a warning even though no serial port
    // was opened.
    void ctrlNeedsNoPort() {
        enter();
        m_session->chooseKeyMode(KeyMode::CtrlKey, KeyerPort::Com);
        QCOMPARE(m_outcomes.back().port, KeyerPort::Com);
        QVERIFY(m_outcomes.back().warning.isEmpty());
        key(Source::Ctrl, 300, 300);
        QCOMPARE(text(), QStringLiteral("T"));
    }

    void closingTheSerialPortFallsBackQuietly() {
        m_serial->open(QStringLiteral("ttyUSB0"));
        enter();
        m_session->chooseKeyMode(KeyMode::StraightKey, KeyerPort::Com);
        m_session->setPower(true);
        QVERIFY(m_serial->dtr && m_serial->rts);
        QSignalSpy held(m_session.get(), &MonitoringSession::powerHeldChanged);
        m_serial->close();
        // Closing the port and reporting the change drops the session to the mouse: held lines go
        // to 0, no warning is given and the modes stay checked.
        m_session->serialPortChanged(KeyerPort::Com);
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.at(0).at(0).toInt(), 0);
        const KeyerPortOutcome& outcome = m_outcomes.back();
        QCOMPARE(outcome.port, KeyerPort::Mouse);
        QVERIFY(outcome.warning.isEmpty());
        QVERIFY(!outcome.modesUnchecked);
        // the straight key goes on, now on the mouse
        key(Source::Mouse, 300, 300);
        QCOMPARE(text(), QStringLiteral("T"));
    }

    // Power raises only the chosen lines; powerHeldChanged reports 1 with DTR alone, 3 with both
    // and 0 when power is off.
    void powerRaisesAndDropsTheChosenLines() {
        m_serial->open(QStringLiteral("ttyUSB0"));
        QSignalSpy shown(m_session.get(), &MonitoringSession::powerShown);
        QSignalSpy held(m_session.get(), &MonitoringSession::powerHeldChanged);
        m_session->setPowerLines({.dtr = true, .rts = false});
        m_session->setPower(true);
        QVERIFY(m_serial->dtr);
        QVERIFY(!m_serial->rts);
        m_session->setPowerLine(false, true); // RTS ticked while on: raised at once
        QVERIFY(m_serial->rts);
        m_session->setPower(false);
        QVERIFY(!m_serial->dtr && !m_serial->rts);
        // powerShown fires for switching on and off only; adding RTS while on changes the held
        // lines, not the shown state.
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.at(0).at(0).toBool());
        QVERIFY(!shown.at(1).at(0).toBool());
        QCOMPARE(held.size(), 3);
        QCOMPARE(held.at(0).at(0).toInt(), 1);
        QCOMPARE(held.at(1).at(0).toInt(), 3);
        QCOMPARE(held.at(2).at(0).toInt(), 0);
        // The choice of lines survives switching power off: both are still set, 3.
        QCOMPARE(m_session->powerLines()->lineSet(), 3);
    }

    // With no serial port open, power cannot be raised: one warning, power shown off, and nothing
    // to resume.
    void powerWithoutAPortWarns() {
        QSignalSpy warned(m_session.get(), &MonitoringSession::warning);
        QSignalSpy shown(m_session.get(), &MonitoringSession::powerShown);
        m_session->setPower(true);
        QCOMPARE(warned.size(), 1);
        QCOMPARE(warned.at(0).at(0).toString(), kalventor::base::LocalizedTexts{}.noComPower);
        QCOMPARE(shown.size(), 1);
        QVERIFY(!shown.at(0).at(0).toBool());
        QVERIFY(!m_session->resumePower());
    }

    void enteringWithThePowerWantedRaisesItAgain() {
        m_serial->open(QStringLiteral("ttyUSB0"));
        m_serial->setOutputLines(false, false);
        // The third argument asks for power on entry; the lines lowered just before are raised
        // again.
        m_session->enter(timing(), {}, true);
        QVERIFY(m_serial->dtr && m_serial->rts);
        // m_streams logs true when the sidetone stream opens and false when it closes: once each,
        // on entering and on leaving.
        QCOMPARE(m_streams, (std::vector<bool>{true}));
        m_session->leave();
        QCOMPARE(m_streams, (std::vector<bool>{true, false}));
    }

    void theInputRecordsWithTheOutputReleased() {
        QSignalSpy levels(m_session.get(), &MonitoringSession::levelsChanged);
        m_session->chooseChannel(AudioChannel::Right, 40);
        // Choosing a channel before enter() opens no input.
        QCOMPARE(m_input->opens, 0); // not while the mode is hidden
        enter();
        m_session->chooseChannel(AudioChannel::Right, 40);
        QVERIFY(m_session->inputOpen());
        // Device 3 is the number returned by the sound card link's first callback in makeSession.
        QCOMPARE(m_input->lastDevice, 3);
        // The sound card's output is released once, as the input opens.
        QCOMPARE(m_sound, QStringList{QStringLiteral("release")});
        levels.clear();
        // One block of 256 bytes at 200 gives one levelsChanged.
        m_input->record(std::vector<std::uint8_t>(256, 200));
        QCOMPARE(levels.size(), 1);
        m_session->leave();
        QVERIFY(!m_input->isOpen());
        QCOMPARE(m_sound, (QStringList{QStringLiteral("release"), QStringLiteral("restore")}));
        // Leaving reports levels once more, reset to the default InputLevels.
        QCOMPARE(levels.size(), 2);
        QCOMPARE(levels.at(1).at(0).value<kalventor::monitor::InputLevels>(),
                 kalventor::monitor::InputLevels{});
    }

    // Choosing a keyed mode after a sound-card channel closes the input and restores the output.
    void aKeyedModeClosesTheInput() {
        enter();
        m_session->chooseChannel(AudioChannel::Left, 40);
        m_session->chooseKeyMode(KeyMode::CtrlKey, KeyerPort::Mouse);
        QVERIFY(!m_session->inputOpen());
        QVERIFY(!m_input->isOpen());
        QCOMPARE(m_sound, (QStringList{QStringLiteral("release"), QStringLiteral("restore")}));
    }

    void aFailingInputClosesAndReports_data() {
        QTest::addColumn<bool>("atOpen");
        QTest::newRow("refused at opening") << true;
        QTest::newRow("broken while recording") << false;
    }
    // The fake input fails either when opened, with error 5, or later with error 7; both give one
    // inputFailed and leave the input closed.
    void aFailingInputClosesAndReports() {
        QFETCH(bool, atOpen);
        QSignalSpy failed(m_session.get(), &MonitoringSession::inputFailed);
        QSignalSpy warned(m_session.get(), &MonitoringSession::warning);
        QSignalSpy levels(m_session.get(), &MonitoringSession::levelsChanged);
        m_input->openError = atOpen ? 5 : 0;
        enter();
        m_session->chooseChannel(AudioChannel::Left, 40);
        if (!atOpen) {
            m_input->breakDown(7);
        }
        QCOMPARE(failed.size(), 1);
        QVERIFY(!m_session->inputOpen());
        QVERIFY(!m_input->isOpen());
        // Only a failure at opening produces a warning, whose text begins with the error number as
        // "Err 5 : ".
        QCOMPARE(warned.size(), atOpen ? 1 : 0);
        if (atOpen) {
            QVERIFY(warned.at(0).at(0).toString().startsWith(QStringLiteral("Err 5 : ")));
        }
        // Data arriving after the failure gives no level report.
        m_input->record(std::vector<std::uint8_t>(256, 200));
        QVERIFY(levels.isEmpty());
        // the output stays released until the mode is left, as while recording
        m_session->leave();
        QCOMPARE(m_sound, (QStringList{QStringLiteral("release"), QStringLiteral("restore")}));
    }

    // m_outputFailed is what the sound card link's last callback returns; while it is true,
    // choosing a channel opens no input.
    void noInputIsOpenedWhenTheOutputFailedAtStart() {
        m_outputFailed = true;
        enter();
        m_session->chooseChannel(AudioChannel::Left, 40);
        QCOMPARE(m_input->opens, 0);
    }

    // the slots above are the test cases; what follows is not
private: // NOLINT(readability-redundant-access-specifiers)
    // Builds the session on fakes whose callbacks record into the test's members, so tests can
    // check stream openings, sound-card calls and chosen ports afterwards.
    std::unique_ptr<MonitoringSession> makeSession() {
        MonitoringSession::Devices devices;
        devices.sidetoneStream = [this](kalventor::monitor::Sidetone&, bool open) {
            m_streams.push_back(open);
        };
        // The session owns each input made here; m_input is reset to point at the newest one each
        // time the factory runs.
        devices.audioInput = [this] {
            auto input = std::make_unique<kalventor::test::FakeAudioInput>();
            m_input = input.get();
            return input;
        };
        devices.serial = m_serial.get();
        // In order: the input device number, the output release, the output restore, and whether
        // the output failed.
        kalventor::monitor::SoundCardLink soundCard{
            [] { return 3; }, [this] { m_sound << QStringLiteral("release"); },
            [this] { m_sound << QStringLiteral("restore"); }, [this] { return m_outputFailed; }};
        const MonitoringSession::Context context{
            m_clock,
            m_table,
            [this]() -> const kalventor::base::LocalizedTexts& { return m_texts; },
            {}};
        auto session =
            std::make_unique<MonitoringSession>(context, std::move(devices), std::move(soundCard));
        // Every portChosen outcome is appended, so tests read the latest with m_outcomes.back().
        connect(session.get(), &MonitoringSession::portChosen, this,
                [this](const KeyerPortOutcome& outcome) { m_outcomes.push_back(outcome); });
        return session;
    }
    // 12 wpm, the speed the thresholds in keyingDecodesACharacter assume.
    static MonitoringSession::Timing timing() { return {{12, 3, true}, 1}; }
    void enter() { m_session->enter(timing(), {}, false); }
    // The wait after release decides whether the character closes: 250 ms or more closes it.
    void key(Source source, int downMs, int upMs) {
        press(source, true);
        m_clock.advance(milliseconds(downMs));
        press(source, false);
        m_clock.advance(milliseconds(upMs));
    }
    void press(Source source, bool down) {
        kalventor::monitor::KeyInputs& inputs = m_session->inputs();
        // Times come from the session's clock, so they move only with m_clock.advance.
        const auto at = m_session->now();
        switch (source) {
        case Source::Mouse:
            down ? inputs.mousePress(kalventor::monitor::MouseButton::Left, at)
                 : inputs.mouseRelease(kalventor::monitor::MouseButton::Left, at);
            break;
        case Source::Ctrl:
            down ? inputs.ctrlPress(false, at) : inputs.ctrlRelease(false, at);
            break;
        case Source::ComLine:
            // The serial fake's handler gets the line the key options name as dash, its new state
            // and the time.
            m_serial->handler({inputs.options().lines.dash, down, at});
            break;
        }
    }
    [[nodiscard]] QString text() const { return m_session->display().text(); }

    // What the session uses (clock, table, texts, serial port) is declared before m_session, so it
    // outlives the session when the test object is destroyed.
    kalventor::test::FakeClock m_clock;
    kalventor::morse::MorseTable m_table = kalventor::morse::MorseTable::standardTable();
    kalventor::base::LocalizedTexts m_texts;
    std::unique_ptr<kalventor::test::FakeSerialPort> m_serial;
    kalventor::test::FakeAudioInput* m_input = nullptr; ///< owned by the session
    std::unique_ptr<MonitoringSession> m_session;
    std::vector<KeyerPortOutcome> m_outcomes;
    QStringList m_sound; ///< what the sound card's output was asked, in order
    std::vector<bool> m_streams;
    bool m_outputFailed = false;
};

QTEST_GUILESS_MAIN(MonitoringSessionTest)
#include "monitoringsessiontest.moc"
