// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clioptions.h"

#include "app/cli/numberoptions.h"
#include "morse/elementtiming.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <span>

namespace kalventor::app::cli {

namespace {

// The command names parseCommandLine accepts as a first argument. A first word that is neither in
// this list nor starts with '-' is refused before CLI11 sees the line, so the error names the word
// itself.
constexpr std::array commands = {"render", "record", "play", "send",   "timing",
                                 "groups", "quiz",   "keys", "decode", "news"};

/// An option taking a whole number in low..high, handed to `store`.
CLI::Option* addNumber(CLI::App& command, const std::string& name, int low, int high,
                       const std::string& description, std::function<void(int)> store) {
    // The value reaches `store` only after CLI::Range has accepted it, so each setter can rely on
    // low <= value <= high. For example, --weight 6 is refused and o.timing.weight keeps its
    // default.
    return command
        .add_option_function<int>(
            name, [store = std::move(store)](const int& value) { store(value); }, description)
        ->check(CLI::Range(low, high));
}

// Registers speed and weight only. The timing command uses just these and later looks up "--wpm"
// by name through get_option, so that name must stay as written here.
void addTimingOptions(CLI::App& command, CliOptions& o) {
    addNumber(command, "--wpm", morse::ElementTiming::minWpm, morse::ElementTiming::maxWpm,
              "words per minute (default 12)", [&o](int v) { o.timing.wpm = v; });
    addNumber(command, "--weight", 3, 5, "dash length in dots (default 3)",
              [&o](int v) { o.timing.weight = v; });
}

/// How the characters sound: speed, weight, spacing, pitch and level.
void addToneOptions(CLI::App& command, CliOptions& o) {
    addTimingOptions(command, o);
    // The count typed is not stored as is: Spacing::espacementFor turns it into the spacing value
    // the timing uses.
    addNumber(command, "--space", 1, 30, "spaces between characters (default 1)",
              [&o](int v) { o.timing.spacing.espacement = morse::Spacing::espacementFor(v); });
    addNumber(command, "--spacew", 1, 20, "spaces between words (default 1)",
              [&o](int v) { o.timing.spacing.espacemot = v; });
    addNumber(command, "--spacewf", 0, 6, "fine adjustment of the word space, in dots",
              [&o](int v) { o.timing.spacing.espacemotFin = v; });
    addNumber(command, "--spacel", 0, 10, "leading spaces before every character",
              [&o](int v) { o.timing.spacing.leadingSpaces = v; });
    addNumber(command, "--pitch", 100, 1500, "tone in Hz (default 800)",
              [&o](int v) { o.tone.pitchHz = v; });
    addNumber(command, "--level", -15, 0, "level in dB (default -12)",
              [&o](int v) { o.tone.levelDb = v; });
    // add_flag binds the bool directly, so the exam tone is on only when the flag appears.
    command.add_flag("--harmonic", o.tone.harmonic, "the 830 Hz three-harmonic exam tone");
}

// These text options are shared by render, record, play and send. --text and --file both write
// o.text, and checkTextSource later records, from which option was counted, whether o.text holds
// the text or a path.
void addSoundOptions(CLI::App& command, CliOptions& o, std::string& standardInput) {
    addToneOptions(command, o);
    command.add_option("--text", o.text, "the text to play")->type_name("TEXT");
    command.add_option("--file", o.text, "a file holding the text (UTF-8 or Windows-1252)")
        ->type_name("PATH");
    command
        .add_option("--settings", o.settings,
                    "a kalventor.ini whose local characters and shortcuts the text may use")
        ->type_name("FILE");
    // A positional argument that catches any bare word. checkTextSource refuses it unless the word
    // is exactly "-".
    command.add_option("stdin", standardInput, "- reads the text from standard input")
        ->type_name("-");
}

void addRecordOptions(CLI::App& record, CliOptions& o) {
    // Maps the names to the numbers RecordingFormat::fromSettings takes. IsMember below limits
    // --format to these four keys, so formats.at cannot throw.
    const std::map<std::string, int> formats{
        {"mono8", 1}, {"mono16", 2}, {"stereo8", 3}, {"stereo16", 4}};
    record
        .add_option_function<std::string>(
            "--format",
            [&o, formats](const std::string& name) {
                // Rebuilds the format from its number, keeping the sample rate the recording
                // already has. trigger_on_parse runs this as soon as --format is parsed.
                o.recording = audio::RecordingFormat::fromSettings(formats.at(name),
                                                                   o.recording.sampleRate());
            },
            "sample format (default stereo16)")
        ->check(CLI::IsMember({"mono8", "mono16", "stereo8", "stereo16"}))
        ->type_name("mono8|mono16|stereo8|stereo16")
        ->trigger_on_parse();
    record
        .add_option_function<int>(
            "--rate",
            [&o](int rate) {
                // A rate equal to fullRate keeps divisor 1. The other accepted rate sets divisor
                // 2.
                o.recording.divisor = rate == audio::RecordingFormat::fullRate ? 1 : 2;
            },
            "samples per second (default 22050)")
        ->check(CLI::IsMember({22050, 11025}))
        ->type_name("22050|11025");
}

/// Noise, fading and drift as the file player's buttons add them, on the settings' scales.
void addImpairmentOptions(CLI::App& command, CliOptions& o) {
    // Giving --noise switches noise on, even at 0. The scale is inverted for the slider: --noise 0
    // passes slider 20, --noise 20 passes slider 0, and amplitudeForSlider turns that into the
    // amplitude.
    addNumber(command, "--noise", 0, 20, "noise (QRN) from 0, none, to 20, the most", [&o](int v) {
        o.impairments.noise = true;
        o.noise.amplitude = audio::NoiseSettings::amplitudeForSlider(20 - v);
    });
    // Stores the hold as given; IsMember refuses anything but 1, 2, 4 or 8. This option alone does
    // not switch noise on.
    command
        .add_option_function<int>(
            "--noise-bw", [&o](int v) { o.noise.hold = v; },
            "noise bandwidth: 1 (10 kHz), 2 (5 kHz), 4 (2.5 kHz) or 8 (1.3 kHz, default)")
        ->check(CLI::IsMember({1, 2, 4, 8}));
    // As with --noise, giving --qsb turns fading on, and its number is the depth in dB.
    addNumber(command, "--qsb", 0, 20, "fading (QSB) depth in dB", [&o](int v) {
        o.impairments.fading = true;
        o.fading.depthDb = v;
    });
    // speeds.at cannot throw because IsMember limits the value to these three keys.
    const std::map<std::string, int> speeds{{"fast", audio::FadingSettings::fast},
                                            {"medium", audio::FadingSettings::medium},
                                            {"slow", audio::FadingSettings::slow}};
    command
        .add_option_function<std::string>(
            "--qsb-speed", [&o, speeds](const std::string& v) { o.fading.speed = speeds.at(v); },
            "fading speed: fast, medium (default) or slow")
        ->check(CLI::IsMember({"fast", "medium", "slow"}));
    // Only --drift switches drift on. --drift-max and --drift-min just move its bounds.
    addNumber(command, "--drift", 0, 50, "frequency drift (QRH) in Hz per character", [&o](int v) {
        o.impairments.drift = true;
        o.drift.stepHz = v;
    });
    addNumber(command, "--drift-max", 800, 1500, "the highest pitch of the drift (default 1300)",
              [&o](int v) { o.drift.upperHz = v; });
    addNumber(command, "--drift-min", 100, 800, "the lowest pitch of the drift (default 300)",
              [&o](int v) { o.drift.lowerHz = v; });
    // When no seed is given, o.seed stays empty and the generator is seeded from the clock.
    addSeedOption(command, o.seed,
                  "seed of the random noise and fading phase, for a rendering made again alike");
}

void addMp3Option(CLI::App& command, CliOptions& o) {
    command.add_option("--mp3", o.mp3, "also write the audio as an MP3 file")->type_name("OUT.mp3");
}

/// The help's closing lines: where to read more and the exit codes every command shares.
std::string commandList() {
    std::string text = "kalventor-cli COMMAND --help describes a command.\nExit codes:";
    // Writes one indented line per status from the same table exitStatuses returns, so the help's
    // exit codes follow that table. For example: "  1  a file, a stream, the sound card or the
    // serial port failed".
    for (const ExitStatus& status : exitStatuses()) {
        text += "\n  " + std::string(status.code) + "  " + std::string(status.meaning);
    }
    return text;
}

} // namespace

std::span<const ExitStatus> exitStatuses() {
    // The array has static storage, so the returned span stays valid after the call. The codes are
    // strings because "128+N" is a pattern, not a number.
    static constexpr std::array statuses{
        ExitStatus{"0", "done"},
        ExitStatus{"1", "a file, a stream, the sound card or the serial port failed"},
        ExitStatus{"2", "the command line is wrong: nothing was read or written"},
        ExitStatus{"128+N", "ended by signal N (SIGINT 130, SIGTERM 143, SIGHUP 129)"}};
    return statuses;
}

void defineCommandLine(CLI::App& app, CliRequest& request, std::string& standardInput) {
    app.description("Plays and renders text as Morse code with Kalventor's engine.");
    app.footer(commandList());
    // Exactly one command must be given. parseCommandLine relies on this when it takes
    // get_subcommands().front() without a check.
    app.require_subcommand(1);
    // Every command stores into this one CliOptions. That works because only one command is parsed
    // per run.
    auto& o = request.options;
    auto* render = app.add_subcommand("render", "render text to a 22050 Hz 16-bit stereo WAV");
    addSoundOptions(*render, o, standardInput);
    render->add_option("-o", o.output, "the WAV file to write; - for standard output")
        ->type_name("OUT.wav")
        ->required();
    addMp3Option(*render, o);
    addImpairmentOptions(*render, o);
    auto* record =
        app.add_subcommand("record", "record text as a WAV file as the window's recording does");
    addSoundOptions(*record, o, standardInput);
    addRecordOptions(*record, o);
    addMp3Option(*record, o);
    record->add_option("-o", o.output, "the WAV file to write")->type_name("OUT.wav")->required();
    auto* play = app.add_subcommand("play", "play text on the sound card");
    addSoundOptions(*play, o, standardInput);
    addImpairmentOptions(*play, o);
    // -1 is accepted too; it is the default of CliOptions::device, which the help calls the
    // system's device.
    play->add_option("--device", o.device, "the output device (default: the system's)")
        ->check(CLI::Range(-1, 1000));
    play->add_flag("--list-devices", o.listDevices, "list the output devices and stop");
    auto* send = app.add_subcommand(
        "send", "play text and key a transmitter's PTT and CW on a serial port's DTR and RTS");
    addSoundOptions(*send, o, standardInput);
    send->add_option("--device", o.device, "the output device (default: the system's)")
        ->check(CLI::Range(-1, 1000));
    addSendOptions(*send, request.send);
    auto* timing = app.add_subcommand("timing", "print the dash, dot and gap lengths");
    addTimingOptions(*timing, o);
    // timing has no default speed to fall back on, so the parse fails without --wpm.
    timing->get_option("--wpm")->required();
    addGroupsOptions(*app.add_subcommand("groups", "print a series of random code groups"),
                     request.groups);
    auto* quiz = app.add_subcommand(
        "quiz", "ask single characters, read the answers typed and print the report");
    addToneOptions(*quiz, o);
    addQuizOptions(*quiz, request.quiz);
    addKeysOptions(*app.add_subcommand("keys", "decode a key script as the monitoring mode does"),
                   request.keys);
    addDecodeOptions(
        *app.add_subcommand("decode", "decode Morse from a sound file as the monitoring mode does"),
        request.decode);
    addNewsOptions(*app.add_subcommand("news", "print the headlines of the news agency's page"),
                   request.news);
    // an option given twice is a mistake, flags included
    for (CLI::App* command : app.get_subcommands({})) {
        // The policy is applied after every option is declared, including those added by the
        // add*Options helpers. A second occurrence of any option therefore throws a ParseError,
        // which describe turns into a readable message.
        for (CLI::Option* option : command->get_options()) {
            option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
        }
    }
}

namespace {

/// Where the text comes from: exactly one of --text, --file and -, except for a device list.
std::optional<std::string> checkTextSource(CLI::App& command, CliOptions& o,
                                           const std::string& standardInput) {
    const std::string& name = command.get_name();
    const bool fromText = command.count("--text") > 0;
    const bool fromFile = command.count("--file") > 0;
    const bool fromInput = command.count("stdin") > 0;
    // The positional takes any word, but only "-" means standard input. For example, `render foo`
    // reports "unexpected argument 'foo' for render".
    if (fromInput && standardInput != "-") {
        return "unexpected argument '" + standardInput + "' for " + name;
    }
    // Counts each given source as 1 and sums them: --text together with - gives 2 and is refused.
    if (static_cast<int>(fromText) + static_cast<int>(fromFile) + static_cast<int>(fromInput) > 1) {
        return "only one of --text, --file and - may be given";
    }
    // At most one of the three is true by now, so the order of the tests only picks among
    // exclusive cases.
    o.textSource = fromText    ? TextSource::Argument
                   : fromFile  ? TextSource::File
                   : fromInput ? TextSource::StandardInput
                               : TextSource::None;
    // play --list-devices needs no text because it only lists the devices. Every other case with
    // no source is a usage error.
    if (o.textSource == TextSource::None && !(name == "play" && o.listDevices)) {
        return name + " needs --text TEXT, --file PATH or -";
    }
    return std::nullopt;
}

/// The option a parse error came from when it was given more than once.
std::optional<std::string> repeatedOption(const CLI::App& command) {
    // Used only after a parse has failed. An option counted more than once shows that the Throw
    // policy caused the failure, and the first such option found is named.
    for (const CLI::Option* option : command.get_options()) {
        if (option->count() > 1) {
            return option->get_name();
        }
    }
    return std::nullopt;
}

std::string describe(const CLI::App& app, const CLI::ParseError& error) {
    // get_subcommands() lists the commands that were parsed. If none of them has a repeated
    // option, CLI11's own message is returned unchanged.
    for (const CLI::App* command : app.get_subcommands()) {
        if (const auto repeated = repeatedOption(*command)) {
            return "option " + *repeated + " may be given only once";
        }
    }
    return error.what();
}

} // namespace

std::variant<CliRequest, CliHelp, CliError> parseCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) {
        return CliError{"no command given (render, record, play, send, timing, groups, quiz, "
                        "keys, decode or news); see --help"};
    }
    const std::string& first = args.front();
    // rfind('-', 0) == 0 tests whether the word starts with '-'. Such words, like --help, go on to
    // CLI11 so it can answer them.
    if (first.rfind('-', 0) != 0 &&
        std::find(commands.begin(), commands.end(), first) == commands.end()) {
        return CliError{"unknown command '" + first + "'; see --help"};
    }
    CliRequest request;
    std::string standardInput;
    CLI::App app("kalventor-cli", "kalventor-cli");
    // Options added directly to `app` take the Throw policy from these defaults.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    defineCommandLine(app, request, standardInput);
    try {
        // CLI11's vector overload of parse reads its arguments from the back, so the list is
        // passed reversed to keep the user's order.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp carries no text; app.help() builds it, ending with the footer from
        // commandList.
        return CliHelp{app.help()};
    } catch (const CLI::ParseError& error) {
        return CliError{describe(app, error)};
    }
    // front() needs no check because require_subcommand(1) made the parse fail without a command.
    CLI::App* command = app.get_subcommands().front();
    request.command = command->get_name();
    // Only these four commands read a text, so only they need a text source.
    if (request.command == "render" || request.command == "play" || request.command == "record" ||
        request.command == "send") {
        if (const auto error = checkTextSource(*command, request.options, standardInput)) {
            return CliError{*error};
        }
    }
    // Checks that span several options run after the parse, one command at a time. The first
    // message found becomes the error.
    if (request.command == "send") {
        if (const auto error = checkSendOptions(request.send)) {
            return CliError{*error};
        }
    }
    if (request.command == "groups") {
        if (const auto error = checkGroupsOptions(request.groups)) {
            return CliError{*error};
        }
    }
    if (request.command == "quiz") {
        if (const auto error = checkQuizOptions(request.quiz)) {
            return CliError{*error};
        }
    }
    return request;
}

} // namespace kalventor::app::cli
