// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The transmit keyer on a virtual clock: PTT and its delay, the CW walk through a
// character's schedule, the lines it must leave alone, and the parallel-port pin.
#include "transmit/transmitkeyer.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakekeyingtimer.h"
#include "fakes/fakeaudiooutput.h"
#include "morse/elementtiming.h"
#include "morse/morsetable.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalventor;
using namespace kalventor::transmit;
using namespace std::chrono_literals;
using test::FakeTransmitLines;
using Edge = FakeTransmitLines::Edge;
using std::chrono::microseconds;

namespace {

/// The letter A at the example timing: dot 100 ms, dash 300 ms, element space 100 ms.
audio::KeyingSchedule letterA() {
    audio::KeyingSchedule s;
    s.entries[0] = 300;
    s.entries[1] = 100;
    s.entries[2] = 100;
    s.entries[4] = 100;
    s.entries[5] = -100;
    s.entries[6] = 300;
    s.entries[7] = 0;
    return s;
}

/// The keyer with fake lines, a fake parallel port and both timers on one virtual clock.
struct Rig {
    /// `engineSchedule`: the schedule the keyer reads, the rig's own when not given.
    explicit Rig(const audio::KeyingSchedule* engineSchedule = nullptr) {
        // The keyer gets the CW timer as a unique_ptr, so the raw pointer is kept first for runTo
        // and the tests to query and fire it. The schedule is passed by reference: tests assign
        // rig.schedule after construction and the keyer still keys it, so it reads the schedule
        // when keying starts.
        auto timer = std::make_unique<test::FakeKeyingTimer>(clock);
        cwTimer = timer.get();
        keyer =
            std::make_unique<TransmitKeyer>(engineSchedule != nullptr ? *engineSchedule : schedule,
                                            std::move(timer), clock.createTimer());
    }
    /// Moves time to `t`, running both timers in time order.
    void runTo(microseconds t) {
        // Steps to whichever is earlier, the CW timer's due time or the clock's next due timer,
        // until neither falls at or before t. At each step the clock advances first, then the CW
        // timer fires if it is due. A timer armed by a firing is seen on the next pass.
        for (;;) {
            std::optional<microseconds> next = cwTimer->due();
            if (const auto d = clock.nextDue(); d && (!next || *d < *next)) {
                next = d;
            }
            if (!next || *next > t) {
                break;
            }
            clock.advanceTo(*next);
            cwTimer->fireIfDue();
        }
        clock.advanceTo(t);
    }
    [[nodiscard]] microseconds now() const { return clock.preciseNow(); }

    // Declared before lines and the timers that are built from it. Members are destroyed in
    // reverse order, so the keyer, declared last, goes before the lines, port and clock it writes
    // to.
    test::FakeClock clock;
    audio::KeyingSchedule schedule;
    test::FakeKeyingTimer* cwTimer = nullptr;
    FakeTransmitLines lines{clock};
    test::FakeControlRegister lpt;
    std::unique_ptr<TransmitKeyer> keyer;
};

} // namespace

class TransmitKeyerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void letterAKeysItsElements() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        QVERIFY(rig.keyer->setCwLine(Dtr, true));
        QVERIFY(rig.keyer->cwKeyingConfigured());
        // Time is moved to 1 s first, so every edge is offset by 1000 ms. Entry 4 keys down 100
        // ms, entry 5 keys up 100 ms, entry 6 keys down 300 ms and entry 7 ends the walk: edges
        // fall at 1000, 1100, 1200 and 1500 ms.
        rig.runTo(1s);
        rig.keyer->keyDownAtCharacterStart();
        rig.runTo(3s);
        const std::vector<Edge> expected{{1000ms, Dtr}, {1100ms, 0}, {1200ms, Dtr}, {1500ms, 0}};
        QCOMPARE(rig.lines.edges, expected);
        QVERIFY(!rig.keyer->cwKeyed());
    }

    void firstKeyDownWaitsForTheOutputLatency() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setCwLine(Rts, true);
        // The first key-down waits the reported latency, and every later edge shifts by the same
        // 42.5 ms. The walk then gives 42.5, 142.5, 242.5 and 542.5 ms.
        rig.keyer->setOutputLatency([] { return microseconds(42500); });
        rig.keyer->keyDownAtCharacterStart();
        rig.runTo(3s);
        const std::vector<Edge> expected{
            {42500us, Rts}, {142500us, 0}, {242500us, Rts}, {542500us, 0}};
        QCOMPARE(rig.lines.edges, expected);
    }

    void pttWaitsTheTxDelayOncePerTransmission() {
        Rig rig;
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setPttLine(Rts, true);
        rig.keyer->setTxDelay(150ms);
        int starts = 0;
        rig.keyer->startTransmission([&starts] { ++starts; });
        // PTT is raised at once, and the start callback waits for the 150 ms delay.
        QCOMPARE(rig.lines.state, int(Rts));
        QVERIFY(rig.keyer->delayRunning());
        rig.runTo(149ms);
        QCOMPARE(starts, 0);
        rig.keyer->startTransmission([&starts] { ++starts; }); // typed during the delay
        // The two starts made before the delay ran out give a single call at 150 ms, not two, and
        // PTT is not raised again.
        rig.runTo(150ms);
        QCOMPARE(starts, 1);
        rig.keyer->startTransmission([&starts] { starts += 10; }); // PTT is up: at once
        QCOMPARE(starts, 11);
        // The clock still stands at 150 ms, so the drop is recorded at 150 ms.
        rig.keyer->endOfPlayback();
        const std::vector<Edge> expected{{0ms, Rts}, {150ms, 0}};
        QCOMPARE(rig.lines.edges, expected);
        QVERIFY(!rig.keyer->pttKeyed());
    }

    void withoutPttStartIsPressedAtOnce() {
        Rig rig;
        int starts = 0;
        rig.keyer->startTransmission([&starts] { ++starts; });
        QCOMPARE(starts, 1);
        rig.keyer->setSerialPort(&rig.lines);
        // A start runs at once whether there is no port at all or a port with no PTT line, and no
        // line moves.
        rig.keyer->startTransmission([&starts] { ++starts; }); // a port, but no PTT line
        QCOMPARE(starts, 2);
        QVERIFY(rig.lines.edges.empty());
    }

    void aLineIsNeverBothPttAndCw() {
        Rig rig;
        QVERIFY(rig.keyer->setPttLine(Dtr, true));
        // A line already given to the other role is refused, with false returned and no change.
        // Clearing PTT on Dtr frees it for CW, which then holds bothLines.
        QVERIFY(!rig.keyer->setCwLine(Dtr, true));
        QVERIFY(rig.keyer->setCwLine(Rts, true));
        QVERIFY(!rig.keyer->setPttLine(Rts, true));
        QCOMPARE(rig.keyer->pttLines(), int(Dtr));
        QCOMPARE(rig.keyer->cwLines(), int(Rts));
        QVERIFY(rig.keyer->setPttLine(Dtr, false));
        QVERIFY(rig.keyer->setCwLine(Dtr, true));
        QCOMPARE(rig.keyer->cwLines(), int(bothLines));
    }

    void keyerPowerHoldsItsLineThroughATransmission() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setPttLine(Dtr, true);
        rig.keyer->setCwLine(Rts, true);
        rig.lines.raise(Dtr); // the keyer's supply
        rig.keyer->setHeldAsPower(Dtr);
        int starts = 0;
        rig.keyer->startTransmission([&starts] { ++starts; });
        // Dtr is both the PTT line and held as power, and it is already up. Nothing new is raised,
        // so there is no delay and pttKeyed stays false.
        QCOMPARE(starts, 1); // nothing of PTT was raised: no delay
        QVERIFY(!rig.keyer->pttKeyed());
        rig.keyer->keyDownAtCharacterStart();
        rig.runTo(1s);
        rig.keyer->endOfPlayback();
        QCOMPARE(rig.lines.state, int(Dtr));
        // Every recorded edge still has Dtr set, because CW keying only moves Rts around the held
        // line.
        for (const Edge& e : rig.lines.edges) {
            QVERIFY((e.lines & Dtr) != 0);
        }
        rig.keyer->setPttLine(Dtr, false); // a box clicked: held lines stay too
        QCOMPARE(rig.lines.state, int(Dtr));
    }

    void anEmptyFirstEntryKeysNothing() {
        Rig rig;
        rig.schedule = letterA();
        // A zero in entry 4, the first entry walked, ends the character before any key-down. No
        // edge is made and no CW timer is armed.
        rig.schedule.entries[4] = 0;
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setCwLine(Dtr, true);
        rig.keyer->keyDownAtCharacterStart();
        rig.runTo(1s);
        QVERIFY(rig.lines.edges.empty());
        QVERIFY(!rig.cwTimer->due());
    }

    void beaconOnlyKeepsOrdinaryPlaybackOffTheAir() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setPttLine(Dtr, true);
        rig.keyer->setCwLine(Rts, true);
        rig.keyer->setBeaconOnly(true);
        int starts = 0;
        // In beacon-only mode an ordinary start still runs its callback, but neither PTT nor CW
        // reaches a line.
        rig.keyer->startTransmission([&starts] { ++starts; });
        rig.keyer->keyDownAtCharacterStart();
        rig.runTo(1s);
        QCOMPARE(starts, 1);
        QVERIFY(rig.lines.edges.empty());
        rig.keyer->setBeaconPlaying(true);
        rig.keyer->startTransmission([&starts] { ++starts; });
        // Once a beacon is playing, PTT is raised again and the start waits as usual. By 1100 ms
        // it has run.
        QCOMPARE(rig.lines.state, int(Dtr));
        rig.runTo(1100ms);
        QCOMPARE(starts, 2);
        rig.keyer->keyDownAtCharacterStart();
        QCOMPARE(rig.lines.state, int(bothLines));
    }

    void ledsFollowPttAndCw() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setPttLine(Dtr, true);
        rig.keyer->setCwLine(Rts, true);
        QSignalSpy leds(rig.keyer.get(), &TransmitKeyer::ledsChanged);
        // Each emission carries the PTT state and the CW state. PTT comes up first, then CW goes
        // down, up, down and up through the letter, and endOfPlayback clears both.
        rig.keyer->startTransmission([&rig] { rig.keyer->keyDownAtCharacterStart(); });
        rig.runTo(1s);
        rig.keyer->endOfPlayback();
        const QList<QList<QVariant>> expected{{true, false}, {true, true},  {true, false},
                                              {true, true},  {true, false}, {false, false}};
        QCOMPARE(QList<QList<QVariant>>(leds), expected);
    }

    void closingThePortDropsEverything() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setPttLine(Dtr, true);
        rig.keyer->setCwLine(Rts, true);
        rig.keyer->startTransmission([&rig] { rig.keyer->keyDownAtCharacterStart(); });
        rig.runTo(150ms);
        QCOMPARE(rig.lines.state, int(bothLines));
        // Removing the port drops every line, cancels the pending CW step and clears both keyed
        // flags at the same moment.
        rig.keyer->setSerialPort(nullptr);
        QCOMPARE(rig.lines.state, 0);
        QVERIFY(!rig.cwTimer->due());
        QVERIFY(!rig.keyer->pttKeyed() && !rig.keyer->cwKeyed());
    }

    void straightKeyKeysWithoutSchedule() {
        Rig rig;
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setCwLine(Dtr, true);
        rig.keyer->straightKeyDown();
        QCOMPARE(rig.lines.state, int(Dtr));
        // With no schedule walk, the line stays down until straightKeyUp, however long time runs.
        rig.runTo(2s);
        QCOMPARE(rig.lines.state, int(Dtr));
        rig.keyer->straightKeyUp();
        QCOMPARE(rig.lines.state, 0);
    }

    void aCharacterPlayedWhileTheStraightKeyIsDownFollowsItsSchedule() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setCwLine(Dtr, true);
        rig.keyer->straightKeyDown();
        // The straight key's raise and the character's first key-down both fall at 0 ms and give
        // one edge. After that the schedule alone drives the line, so it drops at 100 ms even
        // though the straight key is still down.
        rig.keyer->keyDownAtCharacterStart(); // the engine's: the straight key no longer keys
        rig.runTo(1s);
        const std::vector<Edge> expected{{0ms, Dtr}, {100ms, 0}, {200ms, Dtr}, {500ms, 0}};
        QCOMPARE(rig.lines.edges, expected);
        rig.keyer->straightKeyUp(); // nothing left to release
        QCOMPARE(rig.lines.edges.size(), expected.size());
    }

    // The control register's bit for each pin and logic, key up and key down.
    void parallelPinFollowsTheTable_data() {
        // The pin column is an LptPin index that is also the bit number in the control register: 0
        // to 3 for pins 1, 14, 16 and 17. Pin 16 is the only one whose positive logic sets its bit
        // at key-down; the other three clear it.
        QTest::addColumn<int>("pin");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("pin 1 positive") << 0 << false << 0x01 << 0x00;
        QTest::newRow("pin 1 negative") << 0 << true << 0x00 << 0x01;
        QTest::newRow("pin 14 positive") << 1 << false << 0x02 << 0x00;
        QTest::newRow("pin 14 negative") << 1 << true << 0x00 << 0x02;
        QTest::newRow("pin 16 positive") << 2 << false << 0x00 << 0x04;
        QTest::newRow("pin 16 negative") << 2 << true << 0x04 << 0x00;
        QTest::newRow("pin 17 positive") << 3 << false << 0x08 << 0x00;
        QTest::newRow("pin 17 negative") << 3 << true << 0x00 << 0x08;
    }
    void parallelPinFollowsTheTable() {
        QFETCH(int, pin);
        QFETCH(bool, negative);
        QFETCH(int, up);
        QFETCH(int, down);
        Rig rig;
        rig.schedule = letterA();
        const int mask = 1 << pin;
        // Every bit except the pin's own is preset, so a write that touched another bit would show
        // in the comparison.
        const int others = 0xC0 | (0x0F & ~mask); // every other bit set before
        rig.lpt.value = static_cast<std::uint8_t>(others);
        rig.keyer->setPin(static_cast<LptPin>(pin), negative);
        rig.keyer->setParallelPort(&rig.lpt); // the logic step puts the pin at key-up
        QCOMPARE(int(rig.lpt.value), others | up);
        QVERIFY(rig.keyer->cwKeyingConfigured());
        rig.keyer->keyDownAtCharacterStart();
        QCOMPARE(int(rig.lpt.value), others | down);
        rig.runTo(1s);
        // One write comes at setParallelPort for key-up, then four follow from the walk: down, up,
        // down, up.
        const std::vector<std::uint8_t> writes{
            std::uint8_t(others | up), std::uint8_t(others | down), std::uint8_t(others | up),
            std::uint8_t(others | down), std::uint8_t(others | up)};
        QCOMPARE(rig.lpt.writes, writes);
    }

    void aFailingParallelPortIsReportedAndKeyingGoesOn() {
        Rig rig;
        rig.schedule = letterA();
        rig.keyer->setSerialPort(&rig.lines);
        rig.keyer->setCwLine(Dtr, true);
        rig.lpt.failing = true;
        QSignalSpy failed(rig.keyer.get(), &TransmitKeyer::parallelPortFailed);
        rig.keyer->setParallelPort(&rig.lpt);
        // The failure is reported as soon as the port is set. Keying still reaches the serial line
        // in full, with four edges, and the failures keep being reported during the walk.
        QCOMPARE(failed.count(), 1);
        rig.keyer->keyDownAtCharacterStart();
        rig.runTo(1s);
        QCOMPARE(rig.lines.edges.size(), std::size_t(4));
        QVERIFY(failed.count() > 1);
    }
};

/// The keyer driven by the real playback engine on a fake sound card.
class TransmitKeyerEngineTest : public QObject {
    Q_OBJECT

    struct EngineRig {
        // Member order matters here: table and random come before the engine built from them, and
        // rig after it, because it takes the engine's keying schedule.
        EngineRig() {
            engine.setOutput(&output, false);
            engine.setTransmitKeying(rig.keyer.get());
        }
        // The destructor body runs before any member is destroyed, so the engine lets go of the
        // keyer while both still exist. Copying is deleted because the engine holds pointers into
        // this same object.
        ~EngineRig() { engine.setTransmitKeying(nullptr); }
        EngineRig(const EngineRig&) = delete;
        EngineRig& operator=(const EngineRig&) = delete;

        morse::MorseTable table = morse::MorseTable::standardTable();
        base::RandomGenerator random;
        test::FakeAudioOutput output;
        audio::PlaybackEngine engine{table, random};
        Rig rig{&engine.keyingSchedule()};
    };

private Q_SLOTS:
    void init() {
        // A fresh rig is built for each test and released in cleanup, so no line state or queued
        // text carries over between tests.
        m_rig = std::make_unique<EngineRig>();
        m_rig->rig.keyer->setSerialPort(&m_rig->rig.lines);
        m_rig->rig.keyer->setPttLine(Dtr, true);
        m_rig->rig.keyer->setCwLine(Rts, true);
        m_rig->rig.keyer->setTxDelay(100ms);
    }
    void cleanup() { m_rig.reset(); }

    void aCharacterIsKeyedAfterTheDelayWithItsOwnTiming() {
        auto& [table, random, output, engine, rig] = *m_rig;
        engine.enqueue("a");
        rig.keyer->startTransmission([&engine] { engine.StartClick(); });
        // Nothing is played until the 100 ms delay has run and the start callback calls
        // StartClick.
        QCOMPARE(output.written.size(), std::size_t(0));
        rig.runTo(100ms);
        QCOMPARE(output.written.size(), std::size_t(1));
        rig.runTo(2s);
        // The engine's own timing for this character is taken from ElementTiming and converted to
        // milliseconds. Each CW edge then follows the 100 ms start. Playback finishes only when
        // the buffers complete at the clock's 2 s, which drops both lines then.
        output.completeAll();
        const auto t = morse::ElementTiming::compute(12, 3);
        const auto ms = [](std::int32_t frames) -> microseconds {
            return std::chrono::milliseconds(morse::ElementTiming::framesToMs(frames));
        };
        const microseconds dot = ms(t.dotFrames);
        const microseconds dash = ms(t.dashFrames);
        const microseconds gap = ms(t.gapFrames);
        const microseconds start = 100ms;
        const std::vector<Edge> expected{{0ms, Dtr},
                                         {start, bothLines},
                                         {start + dot, Dtr},
                                         {start + dot + gap, bothLines},
                                         {start + dot + gap + dash, Dtr},
                                         {2s, 0}};
        QCOMPARE(rig.lines.edges, expected);
    }

    void onlySpacesRaiseAndDropPttWithoutCw() {
        auto& [table, random, output, engine, rig] = *m_rig;
        engine.enqueue("   ");
        rig.keyer->startTransmission([&engine] { engine.StartClick(); });
        rig.runTo(100ms);
        while (output.completeNext()) {
        }
        // Spaces alone key no CW. PTT drops at 100 ms, when the completed buffers end playback.
        const std::vector<Edge> expected{{0ms, Dtr}, {100ms, 0}};
        QCOMPARE(rig.lines.edges, expected);
    }

private:
    std::unique_ptr<EngineRig> m_rig;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TransmitKeyerTest keyer;
    TransmitKeyerEngineTest engine;
    // The two results are OR-ed, so the exit code is nonzero if either object fails.
    return QTest::qExec(&keyer, argc, argv) | QTest::qExec(&engine, argc, argv);
}

#include "transmitkeyertest.moc"
