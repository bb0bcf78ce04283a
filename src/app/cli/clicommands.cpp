// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"

#include "audio/backends/portaudiooutput.h"
#include "audio/backends/portaudiosession.h"
#include "audio/backends/wavfileaudiooutput.h"
#include "base/randomgenerator.h"
#include "morse/ansicodec.h"
#include "morse/morsetable.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace kalventor::app::cli {

namespace {

bool isValidUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8() ==
           QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> readText(const CliOptions& options, std::ostream& err) {
    if (options.textSource == TextSource::Argument) {
        return options.text;
    }
    if (options.textSource == TextSource::StandardInput) {
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::ifstream file(options.text, std::ios::binary);
    if (!file) {
        err << "kalventor-cli: cannot read " << options.text << "\n";
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        err << "kalventor-cli: cannot read " << options.text << "\n";
        return std::nullopt;
    }
    return content.str();
}

/// Plays `text` through `output` until the queue has run empty.
void playThrough(const CliOptions& options, const std::string& text, audio::AudioOutput& output,
                 std::ostream& err) {
    const morse::MorseTable workingTable = morse::MorseTable::standardTable();
    base::RandomGenerator random;
    random.seedFromClock();
    audio::PlaybackEngine engine(workingTable, random);
    engine.setTiming(options.timing);
    engine.setToneSettings(options.tone);
    engine.setOutput(&output, false);
    QEventLoop loop;
    QObject::connect(&engine, &audio::PlaybackEngine::playbackFinished, &loop, &QEventLoop::quit);
    QObject::connect(&engine, &audio::PlaybackEngine::deviceError, &engine,
                     [&err](int code, audio::DeviceStep) {
                         err << "kalventor-cli: sound device error " << code << "\n";
                     });
    engine.enqueue(text);
    engine.StartClick();
    if (engine.isPlaying()) {
        loop.exec();
    }
}

int render(const CliOptions& options, const std::string& text, std::ostream& err) {
    audio::WavFileAudioOutput output(options.output);
    if (output.open(-1) != 0) {
        err << "kalventor-cli: cannot write " << options.output << "\n";
        return ExitUsage;
    }
    playThrough(options, text, output, err);
    if (!output.finish()) {
        err << "kalventor-cli: cannot write " << options.output << "\n";
        return ExitFailure;
    }
    return ExitOk;
}

int listDevices(std::ostream& out) {
    for (const auto& device : audio::PortAudioSession::devices()) {
        if (device.maxOutputChannels >= 2) {
            out << device.index << " " << device.name << "\n";
        }
    }
    return ExitOk;
}

int play(const CliOptions& options, const std::string& text, std::ostream& err) {
    audio::PortAudioOutput output;
    if (const int error = output.open(options.device); error != 0) {
        err << "kalventor-cli: cannot open the sound card (error " << error << ")\n";
        return ExitFailure;
    }
    playThrough(options, text, output, err);
    // The last character is reported just before it leaves for the speaker.
    QEventLoop drain;
    const auto tail = std::chrono::duration_cast<std::chrono::milliseconds>(output.latency());
    QTimer::singleShot(tail + std::chrono::milliseconds(200), &drain, &QEventLoop::quit);
    drain.exec();
    return ExitOk;
}

int timing(const CliOptions& options, std::ostream& out) {
    const auto t = morse::ElementTiming::compute(options.timing.wpm, options.timing.weight);
    const auto line = [&out](const char* name, std::int32_t frames) {
        out << name << "_frames " << frames << "\n"
            << name << "_ms " << morse::ElementTiming::framesToMs(frames) << "\n";
    };
    line("dash", t.dashFrames);
    line("dot", t.dotFrames);
    line("gap", t.gapFrames);
    return ExitOk;
}

} // namespace

std::string textForPlaying(std::string_view raw) {
    std::string bytes = isValidUtf8(raw) ? morse::ansi::fromUtf8(raw) : std::string(raw);
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        out.push_back(c == '\r' || c == '\n' || c == '\t' ? ' ' : c);
    }
    return out;
}

int runCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
    if (options.command == "timing") {
        return timing(options, out);
    }
    const bool needsSoundCard = options.command == "play";
    std::optional<audio::PortAudioSession> session;
    if (needsSoundCard) {
        session.emplace();
        if (options.listDevices) {
            return listDevices(out);
        }
    }
    const auto raw = readText(options, err);
    if (!raw) {
        return ExitUsage;
    }
    const std::string text = textForPlaying(*raw);
    return needsSoundCard ? play(options, text, err) : render(options, text, err);
}

} // namespace kalventor::app::cli
