// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/decodecommand.h"

#include "app/cli/boundedinput.h"
#include "app/cli/clicommands.h"
#include "monitor/adaptiveclassifier.h"
#include "monitor/characterdecoder.h"
#include "monitor/monitordisplay.h"
#include "monitor/soundfilereader.h"
#include "morse/morsetable.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

namespace kalventor::app::cli {

namespace {

using monitor::AudioInputDecoder;
using monitor::FilterSettings;

/// "FC,BW": a centre of 500..1500 Hz in steps of 10 and a bandwidth of 50..400 in steps of 50.
std::string parseFilter(const std::string& value, FilterSettings& filter) {
    // Reads an integer, one character and an integer. For example, "800,100" gives centre 800 and
    // bandwidth 100.
    std::istringstream in(value);
    int centre = 0;
    int bandwidth = 0;
    char comma = 0;
    std::string expected = "expected FC,BW with FC 500..1500 in steps of 10 and BW 50..400 "
                           "in steps of 50, not '" +
                           value + "'";
    // The eof test refuses trailing text: "800,100x" leaves x unread and fails. The comma test
    // refuses "800;100".
    if (!(in >> centre >> comma >> bandwidth) || comma != ',' || !in.eof()) {
        return expected;
    }
    // Each number must lie within FilterSettings' bounds and be a multiple of its step. For
    // example, a centre of 805 fails the step-of-10 test.
    if (centre < FilterSettings::minCentre || centre > FilterSettings::maxCentre ||
        centre % FilterSettings::centreStep != 0 || bandwidth < FilterSettings::minBandwidth ||
        bandwidth > FilterSettings::maxBandwidth ||
        bandwidth % FilterSettings::bandwidthStep != 0) {
        return expected;
    }
    // Stores the filter, marked active, as a side effect of validation. The empty string returned
    // tells CLI11 the value is accepted.
    filter = {centre, bandwidth, true};
    return {};
}

/// The value below which `fraction` of the counted values lie.
int percentile(const std::array<std::int64_t, 129>& histogram, std::int64_t total,
               double fraction) {
    // Walks the bins from 0 upward, adding up counts, and returns the first value at which the
    // running count reaches fraction × total. With total 100 and fraction 0.2, that is the first
    // value whose running count is at least 20. 128, the top bin, is the fallback.
    std::int64_t seen = 0;
    for (int value = 0; value < static_cast<int>(histogram.size()); ++value) {
        seen += histogram[static_cast<std::size_t>(value)];
        if (static_cast<double>(seen) >= fraction * static_cast<double>(total)) {
            return value;
        }
    }
    return 128;
}

} // namespace

void addDecodeOptions(CLI::App& command, DecodeOptions& options) {
    // Static, so the callback can still look names up in the map after this function has returned.
    static const std::map<std::string, monitor::AudioChannel> channels = {
        {"left", monitor::AudioChannel::Left}, {"right", monitor::AudioChannel::Right}};
    command
        .add_option_function<std::string>(
            "--channel", [&options](const std::string& v) { options.channel = channels.at(v); },
            "the channel decoded: left (default) or right")
        ->type_name("left|right")
        ->check(CLI::IsMember({"left", "right"}));
    command
        .add_option_function<int>(
            "--threshold", [&options](const int& v) { options.threshold = v; },
            "the envelope level (0..127 of 128) a tone reaches (default: found from the sound)")
        ->check(CLI::Range(0, AudioInputDecoder::maxThreshold));
    // The validator both checks and stores, so the option needs no separate callback. Its result
    // is parseFilter's message, where empty means accepted.
    command
        .add_option("--filter", "the band-pass filter's centre and bandwidth in Hz, e.g. 800,100")
        ->type_name("FC,BW")
        ->check(CLI::Validator(
            [&options](std::string& value) { return parseFilter(value, options.filter); },
            "FC,BW"));
    command.add_flag("--adaptive-only", options.adaptiveOnly,
                     "only the window's decoder: the threshold is the window's 64 unless given");
    command.add_option("sound", options.input, "the sound file; - (default) reads standard input")
        ->type_name("FILE|-");
    command.footer("Any file libsndfile reads (WAV, FLAC, Ogg, AIFF...); mono goes to both\n"
                   "channels. Prints the text the monitoring mode would show.");
}

int findThreshold(const DecodeOptions& options, const std::vector<std::uint8_t>& pairs) {
    monitor::BandPassFilter filter;
    filter.setCoefficients(
        monitor::FilterCoefficients::compute(options.filter.centreHz, options.filter.bandwidthHz));
    monitor::PeakWindow envelope;
    std::array<std::int64_t, 129> histogram{};
    const auto chosen = static_cast<std::size_t>(options.channel);
    // The bytes come in pairs, one pair per frame. n steps by 2 and `chosen` picks the chosen
    // channel's byte within the pair. That byte is filtered first when the filter is on, so the
    // level is found on the signal the decoder sees.
    for (std::size_t n = 0; n + 1 < pairs.size(); n += 2) {
        const std::uint8_t sample =
            options.filter.active ? filter.filter(pairs[n + chosen]) : pairs[n + chosen];
        // Each envelope value indexes the histogram, whose 129 entries cover 0..128.
        ++histogram[static_cast<std::size_t>(envelope.push(sample))];
    }
    // total counts frames, one envelope value per frame, matching the counts added to the
    // histogram.
    const auto total = static_cast<std::int64_t>(pairs.size() / 2);
    // Morse keeps the key up about half the time: a fifth of the envelope is surely
    // silence, and the loudest twentieth surely tone
    const int quiet = percentile(histogram, total, 0.2);
    const int loud = percentile(histogram, total, 0.95);
    // Takes the midpoint of the quiet and loud levels, rounded up: quiet 10 and loud 91 give
    // (10+91+1)/2 = 51. The clamp keeps the result between 1 and maxThreshold, so all-silent input
    // gives 1.
    return std::clamp((quiet + loud + 1) / 2, 1, AudioInputDecoder::maxThreshold);
}

QString decodePairs(const DecodeOptions& options, std::vector<std::uint8_t> pairs) {
    const morse::MorseTable table = morse::MorseTable::standardTable();
    monitor::MonitorDisplay display;
    monitor::CharacterDecoder characters(table, display);
    monitor::AdaptiveClassifier classifier(characters);
    AudioInputDecoder decoder(classifier);
    decoder.setChannel(options.channel);
    // An explicit --threshold wins. Otherwise --adaptive-only takes the decoder's default, and the
    // level found from the sound is used only when neither option is given.
    decoder.setThreshold(options.threshold.value_or(options.adaptiveOnly
                                                        ? AudioInputDecoder::defaultThreshold
                                                        : findThreshold(options, pairs)));
    decoder.setFilter(options.filter);
    decoder.open();
    const std::span all(pairs);
    // Feeds whole blocks only; a tail shorter than blockBytes is dropped.
    for (std::size_t at = 0; at + AudioInputDecoder::blockBytes <= all.size();
         at += AudioInputDecoder::blockBytes) {
        decoder.processBlock(all.subspan(at, AudioInputDecoder::blockBytes));
    }
    // the silence after the sound closes the last character and word
    std::vector<std::uint8_t> silence(AudioInputDecoder::blockBytes, 128);
    // Feeds silence until the decode buffer empties, so the last character and word get closed.
    // The cap of 600 blocks ends the loop even if the buffer never empties.
    for (int block = 0; block < 600 && !characters.decodeBuffer().empty(); ++block) {
        decoder.processBlock(silence);
    }
    return display.text();
}

int runDecode(const DecodeOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<std::uint8_t> pairs;
    const auto collect = [&pairs](std::span<std::uint8_t> block) {
        pairs.insert(pairs.end(), block.begin(), block.end());
    };
    std::optional<std::string> error;
    if (options.input == "-") {
        // Standard input is held whole in memory, so it is read under the maxDecodeInputBytes cap.
        // A named file goes to readSoundFile by path instead.
        const BoundedInput input = readBounded(options.input, maxDecodeInputBytes);
        if (input.error) {
            err << "kalventor-cli: " << *input.error << "\n";
            return ExitFailure;
        }
        error = monitor::readSoundBytes(input.bytes, collect);
    } else {
        error = monitor::readSoundFile(options.input, collect);
    }
    // An error from either reader gives exit 1 and one line naming the source. Nothing is printed
    // on `out` in that case.
    if (error) {
        const std::string name = options.input == "-" ? "standard input" : options.input;
        err << "kalventor-cli: cannot read " << name << " as sound: " << *error << "\n";
        return ExitFailure;
    }
    // decodePairs takes the bytes by value, so the move hands it the buffer.
    out << decodePairs(options, std::move(pairs)).toStdString() << "\n";
    return ExitOk;
}

} // namespace kalventor::app::cli
