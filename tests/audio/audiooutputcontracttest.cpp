// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// What the engine relies on from every sound device, checked on each backend: buffers play
// back to back and each character is reported once, the end of a play is reported once it
// has been played, a reset still reports what it dropped, a closed device reports nothing
// more, and a reopened one plays again. The sound card runs
// only where one can be opened (set KALVENTOR_REQUIRE_SOUND_DEVICE to fail rather than skip).
#include "audio/backends/nullaudiooutput.h"
#include "audio/backends/portaudiooutput.h"
#include "audio/backends/wavfileaudiooutput.h"
#include "audio/memorysink.h"
#include "fakes/checkedoutput.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"
#include "morse/elementtiming.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

using namespace std::chrono_literals;
using kalventor::audio::AudioOutput;
using kalventor::audio::BufferId;
using kalventor::audio::BufferKind;
using kalventor::test::CheckedOutput;
using Ids = std::vector<BufferId>;

namespace {

/// A backend with what it needs around it and a way to let time pass for it.
struct Rig {
    std::unique_ptr<kalventor::test::FakeClock> clock;
    std::shared_ptr<void> target; ///< what the device writes into, if anything
    std::unique_ptr<AudioOutput> device;
    std::function<void(std::chrono::milliseconds)> pass;
};

std::vector<std::int16_t> buffer(std::chrono::milliseconds length, std::int16_t level) {
    const auto frames = kalventor::morse::framesPerSecond * length.count() / 1000;
    std::vector<std::int16_t> values(static_cast<std::size_t>(2 * frames));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = (i / 2) % 28 < 14 ? level : static_cast<std::int16_t>(-level);
    }
    return values;
}

/// Lets time pass for `rig` in small steps until `done` or `limit`; false on the limit.
bool passUntil(Rig& rig, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    for (auto waited = 0ms; !done(); waited += 5ms) {
        if (waited >= limit) {
            return false;
        }
        rig.pass(5ms);
    }
    return true;
}

Rig fakeRig() {
    auto fake = std::make_unique<kalventor::test::FakeAudioOutput>();
    fake->holdPlayedOut = true; // as a device still sounding
    auto* device = fake.get();
    return {nullptr, nullptr, std::move(fake), [device](auto) { device->completeAll(); }};
}

Rig noSoundRig() {
    auto clock = std::make_unique<kalventor::test::FakeClock>();
    auto* time = clock.get();
    auto device = std::make_unique<kalventor::audio::NullAudioOutput>(*clock);
    return {std::move(clock), nullptr, std::move(device), [time](auto by) { time->advance(by); }};
}

/// A WAV file in memory.
struct WavTarget {
    kalventor::tests::MemorySink sink;
    kalventor::audio::WavWriter writer{sink, kalventor::morse::framesPerSecond, 2};
};

Rig wavFileRig() {
    auto target = std::make_shared<WavTarget>();
    auto device = std::make_unique<kalventor::audio::WavFileAudioOutput>(target->writer);
    return {nullptr, std::move(target), std::move(device), [](auto) {
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            }};
}

std::optional<Rig> soundCardRig() {
    auto session = std::make_shared<kalventor::audio::PortAudioSession>();
    auto device = std::make_unique<kalventor::audio::PortAudioOutput>(session);
    if (session->error() != 0 || device->open(-1) != 0) {
        return std::nullopt;
    }
    device->close();
    device->setIdleHold(std::chrono::milliseconds(400));
    return Rig{nullptr, nullptr, std::move(device),
               [](auto by) { QTest::qWait(static_cast<int>(by.count())); }};
}

} // namespace

class AudioOutputContractTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contract_data() {
        QTest::addColumn<QString>("backend");
        QTest::newRow("fake") << "fake";
        QTest::newRow("no sound") << "no sound";
        QTest::newRow("wav file") << "wav file";
        QTest::newRow("sound card") << "sound card";
    }
    void contract() {
        QFETCH(QString, backend);
        std::optional<Rig> rig;
        if (backend == QStringLiteral("fake")) {
            rig = fakeRig();
        } else if (backend == QStringLiteral("no sound")) {
            rig = noSoundRig();
        } else if (backend == QStringLiteral("wav file")) {
            rig = wavFileRig();
        } else {
            rig = soundCardRig();
            if (!rig && qEnvironmentVariableIsSet("KALVENTOR_REQUIRE_SOUND_DEVICE")) {
                QFAIL("no sound device could be opened");
            }
            if (!rig) {
                QSKIP("no sound device");
            }
        }
        CheckedOutput out(*rig->device);
        auto* card = dynamic_cast<kalventor::audio::PortAudioOutput*>(rig->device.get());
        const auto character = [&out](BufferId id, std::chrono::milliseconds length) {
            return out.write(buffer(length, 3000), id, BufferKind::Character);
        };
        QCOMPARE(out.open(-1), 0);

        // back to back, every character reported once and in order
        QCOMPARE(character(1, 60ms), 0);
        QCOMPARE(character(2, 60ms), 0);
        QCOMPARE(out.write(buffer(100ms, 200), 3, BufferKind::Filler), 0);
        QCOMPARE(character(4, 60ms), 0);
        rig->pass(2s);
        QCOMPARE(out.characterCompletions(), Ids({1, 2, 4}));

        // the end of a play is reported once, never before its last frame can have played
        const auto reportedOnce = [&out](BufferId id) {
            return [&out, id] { return out.reports(id) == 1; };
        };
        QElapsedTimer sinceWrite;
        sinceWrite.start();
        QCOMPARE(character(10, 300ms), 0);
        QVERIFY(passUntil(*rig, reportedOnce(10), 2s));
        const bool sounding = backend == QStringLiteral("sound card") || backend == "fake";
        QCOMPARE(out.notifyPlayedOut(11), sounding); // the others report only what has played
        if (sounding) {
            QVERIFY(passUntil(*rig, reportedOnce(11), 2s));
            QVERIFY(sinceWrite.elapsed() >= 300 || backend == QStringLiteral("fake"));
        }
        if (card != nullptr) {
            // nothing left to play: the stream goes on with silence for its hold, so that
            // the next character does not start it again, then stops until the next write
            QVERIFY(card->streamRunning());
            const auto stopped = [card] { return !card->streamRunning(); };
            QElapsedTimer idle;
            idle.start();
            QVERIFY(passUntil(*rig, stopped, 2s));
            QVERIFY(idle.elapsed() >= 300);
        }

        // a file's steady play, asked for while a character plays, comes once that has been
        // heard, and typing's latency comes back the same way: no report is lost meanwhile
        QCOMPARE(character(12, 200ms), 0);
        out.setSteadyPlay(true);
        QCOMPARE(character(13, 60ms), 0);
        QVERIFY(passUntil(*rig, reportedOnce(13), 2s));
        if (card != nullptr) {
            QVERIFY(passUntil(
                *rig, [card] { return card->steadyLatency(); }, 2s));
        }
        QCOMPARE(character(14, 60ms), 0);
        out.setSteadyPlay(false);
        QVERIFY(passUntil(*rig, reportedOnce(14), 2s));
        if (card != nullptr) {
            QVERIFY(passUntil(
                *rig, [card] { return !card->steadyLatency(); }, 2s));
        }

        // a reset drops what is queued and still reports it
        QCOMPARE(character(5, 3s), 0);
        QCOMPARE(character(6, 3s), 0);
        rig->pass(100ms);
        QCOMPARE(out.reset(), 0);
        rig->pass(200ms);
        QCOMPARE(out.characterCompletions(), Ids({1, 2, 4, 10, 12, 13, 14, 5, 6}));

        // closed with buffers queued, it reports nothing more
        QCOMPARE(character(7, 3s), 0);
        QCOMPARE(character(8, 3s), 0);
        out.close();
        rig->pass(1s);
        QCOMPARE(out.characterCompletions(), Ids({1, 2, 4, 10, 12, 13, 14, 5, 6}));

        // reopened, it plays again
        QCOMPARE(out.open(-1), 0);
        QCOMPARE(character(9, 60ms), 0);
        rig->pass(1s);
        QCOMPARE(out.characterCompletions(), Ids({1, 2, 4, 10, 12, 13, 14, 5, 6, 9}));
        QVERIFY(out.reports(11) <= 1);
        QCOMPARE(out.completionsInsideCalls(), 0);
        out.close();
    }
};

QTEST_GUILESS_MAIN(AudioOutputContractTest)
#include "audiooutputcontracttest.moc"
