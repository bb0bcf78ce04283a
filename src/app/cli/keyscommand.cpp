// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/keyscommand.h"

#include "app/cli/boundedinput.h"
#include "app/cli/clicommands.h"
#include "app/cli/keyscript.h"
#include "base/virtualclock.h"
#include "monitor/adaptiveclassifier.h"
#include "monitor/characterdecoder.h"
#include "monitor/electronickeyer.h"
#include "monitor/gaptimer.h"
#include "monitor/samplefeeder.h"
#include "monitor/straightkeyclassifier.h"
#include "monitor/timedelementplayer.h"
#include "morse/elementtiming.h"
#include "morse/morsetable.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <map>
#include <sstream>

namespace kalventor::app::cli {

namespace {

using monitor::KeyTime;

/// What every way of keying shares: the clock, the decoder, the monitor text, the gap timer.
struct DecodeChain {
    explicit DecodeChain(const KeysOptions& options) {
        display.setOptions({options.prosigns, false, false, false});
    }
    /// Runs the clock on until no timer is left: the last character and word are closed.
    void runOut() {
        // Each due timer may close a character or word and start another timer, so the loop goes
        // on until nextDue() has nothing left.
        while (const auto due = clock.nextDue()) {
            clock.advanceTo(*due);
        }
    }

    // Members are built in declaration order: the decoder needs the table and display above it,
    // and the gap timer needs the clock and decoder, so this order must stay.
    base::VirtualClock clock;
    morse::MorseTable table = morse::MorseTable::standardTable();
    monitor::MonitorDisplay display;
    monitor::CharacterDecoder decoder{table, display};
    monitor::GapTimer gapTimer{clock.createTimer(), decoder};
};

void decodeStraight(const KeysOptions& options, const std::vector<KeyEvent>& events,
                    DecodeChain& chain) {
    monitor::StraightKeyClassifier key(chain.decoder, chain.gapTimer);
    key.setOptions({options.wpm, options.weight, !options.dashLimit});
    // The handler refers to the local classifier, so it is cleared at the end, before `key` is
    // destroyed while the chain lives on.
    chain.gapTimer.setCharacterClosedHandler([&key] { key.characterClosed(); });
    for (const KeyEvent& event : events) {
        // Advancing first lets the gap timers due before this event fire, so a gap closes its
        // character before the next tone is classified.
        chain.clock.advanceTo(event.time);
        event.down ? key.keyDown(event.time) : key.keyUp(event.time);
    }
    chain.runOut();
    chain.gapTimer.setCharacterClosedHandler({});
}

std::int64_t sampleAt(KeyTime time) {
    // KeyTime counts microseconds (the script's milliseconds times 1000), so one second maps to
    // exactly samplesPerSecond samples.
    return std::llround(static_cast<double>(time.count()) *
                        monitor::AdaptiveClassifier::samplesPerSecond / 1e6);
}

void decodeAdaptive(const std::vector<KeyEvent>& events, DecodeChain& chain) {
    monitor::AdaptiveClassifier classifier(chain.decoder);
    classifier.resetEstimates();
    classifier.resetEdges();
    monitor::SampleFeeder feeder(classifier);
    // The input is taken as sounding when monitoring starts: one sample of silence comes
    // first, so that a script that starts with the key down is heard from its first tone.
    constexpr std::int64_t lead = 1;
    feeder.feed(false, lead);
    bool on = false;
    for (const KeyEvent& event : events) {
        // The previous key state fills the samples up to this event's sample; the lead shifts
        // every event by one sample, so an event at 0 ms gives a count of 0.
        feeder.feed(on, lead + sampleAt(event.time) - feeder.position());
        on = event.down;
    }
    // One sample of the final state makes the last event's edge heard.
    feeder.feed(on, 1);
    // the silence after the last tone closes the character and the word
    constexpr std::int64_t step = monitor::AdaptiveClassifier::bufferSamples;
    constexpr std::int64_t limit = 3600LL * monitor::AdaptiveClassifier::samplesPerSecond;
    // Silence goes in one buffer at a time until the decoder buffer is empty; the one-hour limit
    // stops the loop if it never empties.
    for (std::int64_t fed = 0; !chain.decoder.decodeBuffer().empty() && fed < limit; fed += step) {
        feeder.feed(false, step);
    }
}

std::string decodePaddles(const KeysOptions& options, const std::vector<KeyEvent>& events,
                          DecodeChain& chain) {
    monitor::TimedElementPlayer player(
        chain.clock, monitor::KeyerTiming::compute(options.wpm, options.weight,
                                                   morse::ElementTiming::defaultKeyerCalibration));
    monitor::ElectronicKeyer keyer(player, chain.decoder, chain.gapTimer);
    std::string elements;
    // The player signals each element it starts; 't' is written as a dash and any other element as
    // a dot.
    QObject::connect(
        &player, &monitor::TimedElementPlayer::elementStarted,
        [&elements](char element, qint64) { elements.push_back(element == 't' ? '-' : '.'); });
    // A space marks each closed character, so "A B" comes out as ".- -...".
    chain.gapTimer.setCharacterClosedHandler([&elements] { elements.push_back(' '); });
    for (const KeyEvent& event : events) {
        chain.clock.advanceTo(event.time);
        const auto paddle = event.dashPaddle ? monitor::Paddle::Dash : monitor::Paddle::Dot;
        event.down ? keyer.press(paddle) : keyer.release(paddle);
    }
    chain.runOut();
    chain.gapTimer.setCharacterClosedHandler({});
    // The last character's space is dropped so the element line ends on an element.
    while (!elements.empty() && elements.back() == ' ') {
        elements.pop_back();
    }
    return elements;
}

} // namespace

void addKeysOptions(CLI::App& command, KeysOptions& options) {
    command.add_option("--wpm", options.wpm, "the speed the key is judged at (default 12)")
        ->check(CLI::Range(morse::ElementTiming::minWpm, morse::ElementTiming::maxWpm));
    command.add_option("--weight", options.weight, "dash length in dots (default 3)")
        ->check(CLI::Range(3, 5));
    command.add_flag("--dash-limit", options.dashLimit,
                     "a dash longer than the limit shows as '!'");
    auto* adaptive =
        command.add_flag("--adaptive", options.adaptive,
                         "the classifier of the sound-card input, which follows the speed");
    // --paddles and --adaptive cannot be given together; with neither, the straight-key classifier
    // is used.
    command
        .add_flag("--paddles", options.paddles,
                  "a paddle script (<ms> dot|dash down|up) through the electronic keyer")
        ->excludes(adaptive);
    // Static, because the option's callback looks it up after this function returns; IsMember
    // refuses any other word before the lookup runs, so at() finds its key.
    static const std::map<std::string, monitor::SpecialCharacterDisplay> prosigns = {
        {"brackets", monitor::SpecialCharacterDisplay::Brackets},
        {"text", monitor::SpecialCharacterDisplay::Text},
        {"ansi", monitor::SpecialCharacterDisplay::Ansi}};
    command
        .add_option_function<std::string>(
            "--prosigns", [&options](const std::string& v) { options.prosigns = prosigns.at(v); },
            "how AS, HH, KN, SK and VE show: brackets (default), text or ansi")
        ->type_name("brackets|text|ansi")
        ->check(CLI::IsMember({"brackets", "text", "ansi"}));
    command.add_option("script", options.input, "the key script; - (default) reads standard input")
        ->type_name("FILE|-");
    command.footer("A key script has one event a line, '<milliseconds> down|up', or with\n"
                   "--paddles '<milliseconds> dot|dash down|up'; '#' lines are comments.");
}

int decodeKeys(const KeysOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // A malformed line is a usage error with its line number, while a stream that failed to read
    // is a plain failure.
    auto script = readKeyScript(in, options.paddles);
    if (const auto* error = std::get_if<KeyScriptError>(&script)) {
        err << "kalventor-cli: line " << error->line << ": " << error->message << "\n";
        return ExitUsage;
    }
    // A read error ends getline early and can leave a valid but shortened script, so bad() is
    // checked even when parsing succeeded.
    if (in.bad()) {
        err << "kalventor-cli: cannot read the key script\n";
        return ExitFailure;
    }
    const auto& events = std::get<std::vector<KeyEvent>>(script);
    DecodeChain chain(options);
    if (options.paddles) {
        // With --paddles the keyer's element line is printed first, then the monitor text below
        // it, as in the other modes.
        out << decodePaddles(options, events, chain) << "\n";
    } else if (options.adaptive) {
        decodeAdaptive(events, chain);
    } else {
        decodeStraight(options, events, chain);
    }
    out << chain.display.text().toStdString() << "\n";
    return ExitOk;
}

int runKeys(const KeysOptions& options, std::ostream& out, std::ostream& err) {
    // The whole script is read into memory up to the byte limit; a file that cannot be read or is
    // too long is a failure, not a usage error.
    const BoundedInput input = readBounded(options.input, maxKeyScriptBytes);
    if (input.error) {
        err << "kalventor-cli: " << *input.error << "\n";
        return ExitFailure;
    }
    std::istringstream script(input.bytes);
    return decodeKeys(options, script, out, err);
}

} // namespace kalventor::app::cli
