// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/sendcommand.h"

#include "app/cli/clicommands.h"
#include "app/cli/interruptwatch.h"
#include "app/cli/pacedaudiooutput.h"
#include "app/cli/textfeed.h"
#include "audio/backends/portaudiooutput.h"
#include "audio/backends/portaudiosession.h"
#include "audio/playbackengine.h"
#include "monitor/backends/termiosserialport.h"
#include "monitor/postedtimer.h"
#include "transmit/mmkeyingtimer.h"
#include "transmit/portdiscovery.h"
#include "transmit/serialtransmitlines.h"
#include "transmit/transmitkeyer.h"

#include <CLI/CLI.hpp>
#include <QMetaObject>
#include <atomic>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>

namespace kalventor::app::cli {

namespace {

// Maps the --ptt and --cw names to line masks; "both" is transmit::bothLines.
const std::map<std::string, int> lineNames{
    {"dtr", transmit::Dtr}, {"rts", transmit::Rts}, {"both", transmit::bothLines}};

/// The keyer as the engine sees it, noting what each character was meant to key.
class RecordingKeying final : public audio::TransmitKeying {
public:
    // Holds only references: the keyer, schedule, output and vector must outlive it, which
    // keyAndPlay ensures by keeping them alive until playThrough returns.
    RecordingKeying(transmit::TransmitKeyer& keyer, const audio::KeyingSchedule& schedule,
                    audio::AudioOutput& output, std::vector<KeyedCharacter>& keyed)
        : m_keyer(keyer), m_schedule(schedule), m_output(output), m_keyed(keyed) {}

    [[nodiscard]] bool cwKeyingConfigured() const override { return m_keyer.cwKeyingConfigured(); }
    void keyDownAtCharacterStart() override {
        // The start is now plus the output's latency, when the character's sound is due to be
        // heard; the schedule is copied as it stands at this moment, before the keyer is told.
        m_keyed.push_back({std::chrono::steady_clock::now() + m_output.latency(), m_schedule});
        m_keyer.keyDownAtCharacterStart();
    }
    // The remaining calls go straight to the keyer.
    void stopKeyingTimer() override { m_keyer.stopKeyingTimer(); }
    void endOfPlayback() override { m_keyer.endOfPlayback(); }

private:
    transmit::TransmitKeyer& m_keyer;
    const audio::KeyingSchedule& m_schedule;
    audio::AudioOutput& m_output;
    std::vector<KeyedCharacter>& m_keyed;
};

/// A port that refuses a line ends the play, once, and `lost` tells it. The keyer reports
/// it on the keying timer's thread for a CW step: the port is let go on this one once that
/// step has ended, and no line is touched after that.
void endWhenRefused(transmit::TransmitKeyer& keyer, std::atomic<bool>& lost,
                    const std::function<void()>& endPlay) {
    // A direct connection, so this lambda runs on whichever thread emits serialPortFailed,
    // including the keying timer's thread.
    QObject::connect(
        &keyer, &transmit::TransmitKeyer::serialPortFailed, &keyer,
        [&keyer, &lost, endPlay] {
            // exchange lets only the first report act; any later one returns at once, so the port
            // is released and the play ended only once.
            if (lost.exchange(true)) {
                return;
            }
            // Releasing the port and ending the play are queued to the keyer's own thread instead
            // of being done on the emitting thread.
            QMetaObject::invokeMethod(
                &keyer,
                [&keyer, endPlay] {
                    // The port is detached before the play ends, so no later keying step reaches a
                    // line.
                    keyer.setSerialPort(nullptr);
                    endPlay();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

/// Plays through `output`, keying `port`; true in `lost` once the port refused a line.
PlayResult keyAndPlay(const CliOptions& options, const SendOptions& send, TextFeed& feed,
                      const SendDevices& devices, InterruptWatch& watch,
                      std::vector<KeyedCharacter>* keyed, std::atomic<bool>& lost) {
    audio::AudioOutput& output = devices.output;
    // The lines wrap the port and live on this frame, outliving every use of the keyer inside
    // playThrough.
    transmit::SerialTransmitLines lines(devices.port);
    // The keyer and its recording wrapper are created in attach, once the engine exists; they are
    // declared here so they last until playThrough returns.
    std::unique_ptr<transmit::TransmitKeyer> keyer;
    std::unique_ptr<RecordingKeying> recording;
    PlayKeying keying;
    keying.attach = [&](audio::PlaybackEngine& engine, const std::function<void()>& endPlay) {
        keyer = std::make_unique<transmit::TransmitKeyer>(
            engine.keyingSchedule(), std::make_unique<transmit::MMKeyingTimer>(),
            std::make_unique<monitor::PostedTimer>()); // the TX delay to the millisecond
        endWhenRefused(*keyer, lost, endPlay);
        keyer->setSerialPort(&lines);
        // A zero mask turns the line off: the second argument is true only when some bit is set.
        // The CW line follows the same rule.
        keyer->setPttLine(send.pttLines, send.pttLines != 0);
        keyer->setCwLine(send.cwLines, send.cwLines != 0);
        keyer->setTxDelay(std::chrono::milliseconds(send.txDelayMs));
        // The keyer asks the output for its latency each time, not a value fixed now.
        keyer->setOutputLatency([&output] { return output.latency(); });
        // With `keyed`, the engine talks to RecordingKeying, which notes each character before
        // passing it on; otherwise it talks to the keyer directly.
        if (keyed != nullptr) {
            recording =
                std::make_unique<RecordingKeying>(*keyer, engine.keyingSchedule(), output, *keyed);
            engine.setTransmitKeying(recording.get());
        } else {
            engine.setTransmitKeying(keyer.get());
        }
    };
    keying.start = [&](const std::function<void()>& pressStart) {
        // Relies on attach having run first, since that is where the keyer is created.
        keyer->startTransmission(pressStart);
    };
    keying.detach = [&](audio::PlaybackEngine& engine) {
        // The engine lets go of the keying before the port is released, so it cannot call into a
        // keyer without a port.
        engine.setTransmitKeying(nullptr);
        keyer->setSerialPort(nullptr); // every line down, even after a signal
    };
    // playThrough drives attach, start and detach; the watch lets a signal end the play.
    return playThrough(options, feed, output, &watch, &keying);
}

/// Why the port refused a line, as the system says it.
std::string lineRefusal(const monitor::SerialPort& port) {
    const int error = port.lineError();
    // lineError is an errno value; zero means the system recorded no error, so a generic reason is
    // given instead.
    return error != 0 ? std::strerror(error) : "the port stopped answering";
}

} // namespace

void addSendOptions(CLI::App& command, SendOptions& options) {
    command.add_option("--port", options.port, "the serial device the transmitter hangs on")
        ->type_name("DEVICE")
        ->required();
    // lines(target) builds a callback that stores the chosen name's mask into target.
    const auto lines = [](int& target) {
        return [&target](const std::string& name) { target = lineNames.at(name); };
    };
    command
        .add_option_function<std::string>("--ptt", lines(options.pttLines),
                                          "the push-to-talk line(s)")
        ->check(CLI::IsMember({"dtr", "rts", "both"}))
        ->type_name("dtr|rts|both");
    command
        .add_option_function<std::string>("--cw", lines(options.cwLines), "the CW keying line(s)")
        ->check(CLI::IsMember({"dtr", "rts", "both"}))
        ->type_name("dtr|rts|both");
    command.add_option("--tx-delay", options.txDelayMs, "PTT to the first character (default 100)")
        ->check(CLI::Range(0, 2000))
        ->type_name("MS");
    command.add_flag("--no-sound", options.noSound,
                     "key with the timing the sound would have, without a sound card");
}

std::optional<std::string> checkSendOptions(const SendOptions& options) {
    // Masks that share a bit are refused: with bit 0 as DTR and bit 1 as RTS, --ptt dtr with --cw
    // rts gives 1 & 2 = 0 and passes, while "both" on one side clashes with any line on the other.
    if ((options.pttLines & options.cwLines) != 0) {
        return "a line cannot be both --ptt and --cw";
    }
    // A reason from refusedTransmitDevice becomes the mistake reported for the options.
    if (const auto refusal =
            transmit::refusedTransmitDevice(QString::fromStdString(options.port))) {
        return refusal->toStdString();
    }
    return std::nullopt;
}

CommandOutcome runSend(const CliOptions& options, const SendOptions& send, std::ostream& err,
                       std::vector<KeyedCharacter>* keyed) {
    auto opened = TextFeed::open(options.textSource, options.text);
    if (auto* error = std::get_if<std::string>(&opened)) {
        err << prefix << *error << "\n";
        return {ExitFailure};
    }
    TextFeed& feed = *std::get<std::unique_ptr<TextFeed>>(opened);
    // The watch starts before the port and the sound card are opened, so a signal caught while
    // they open is handed back in the outcome.
    InterruptWatch watch;
    monitor::TermiosSerialPort port;
    if (const QString error = port.open(QString::fromStdString(send.port)); !error.isEmpty()) {
        err << prefix << "cannot open " << error.toStdString() << "\n";
        return {ExitFailure, watch.caught()};
    }
    // The PortAudio session is created only for real sound; it is declared before the output, so
    // it is destroyed after it.
    std::optional<audio::PortAudioSession> session;
    std::unique_ptr<audio::AudioOutput> output;
    if (send.noSound) {
        // With --no-sound, PacedAudioOutput stands in for a sound card.
        output = std::make_unique<PacedAudioOutput>();
    } else {
        session.emplace();
        output = std::make_unique<audio::PortAudioOutput>();
    }
    // options.device selects the card; any nonzero code fails the command.
    if (const int error = output->open(options.device); error != 0) {
        err << prefix << "cannot open the sound card (error " << error << ")\n";
        return {ExitFailure, watch.caught()};
    }
    const CommandOutcome outcome =
        sendThrough(options, send, feed, {port, *output}, watch, err, keyed);
    // Closed after sendThrough on every path out of it, the output before the port.
    output->close();
    port.close();
    return outcome;
}

CommandOutcome sendThrough(const CliOptions& options, const SendOptions& send, TextFeed& feed,
                           const SendDevices& devices, InterruptWatch& watch, std::ostream& err,
                           std::vector<KeyedCharacter>* keyed) {
    // Atomic because endWhenRefused may set it from the keying timer's thread while this thread
    // reads it.
    std::atomic<bool> lost{false};
    const PlayResult result = keyAndPlay(options, send, feed, devices, watch, keyed, lost);
    // A signal takes precedence over a lost port or a play failure.
    if (result.signal != 0) {
        return {ExitFailure, result.signal};
    }
    if (lost) {
        // lineRefusal turns the port's last error into the reason shown.
        err << prefix << "cannot key " << send.port << ": " << lineRefusal(devices.port) << "\n";
        return {ExitFailure};
    }
    // reportPlayFailure writes its own message; true means the play failed.
    if (reportPlayFailure(result, feed, err)) {
        return {ExitFailure};
    }
    // Even on success, any signal caught so far is handed back.
    return {ExitOk, watch.caught()};
}

} // namespace kalventor::app::cli
