// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clioptions.h"

#include "morse/elementtiming.h"

#include <charconv>
#include <functional>
#include <map>

namespace kalventor::app::cli {

namespace {

using Setter = std::function<std::optional<std::string>(CliOptions&, const std::string&)>;

struct OptionSpec {
    bool takesValue = true;
    Setter set;
};

std::optional<int> toInt(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

Setter intIn(int low, int high, const std::function<void(CliOptions&, int)>& store) {
    return [=](CliOptions& o, const std::string& v) -> std::optional<std::string> {
        const auto value = toInt(v);
        if (!value || *value < low || *value > high) {
            return "must be a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high);
        }
        store(o, *value);
        return std::nullopt;
    };
}

Setter textFrom(TextSource source) {
    return [source](CliOptions& o, const std::string& v) -> std::optional<std::string> {
        if (o.textSource != TextSource::None) {
            return "only one of --text, --file and - may be given";
        }
        o.textSource = source;
        o.text = v;
        return std::nullopt;
    };
}

std::map<std::string, OptionSpec> soundOptions() {
    std::map<std::string, OptionSpec> specs;
    specs["--wpm"] = {true, intIn(morse::ElementTiming::minWpm, morse::ElementTiming::maxWpm,
                                  [](CliOptions& o, int v) { o.timing.wpm = v; })};
    specs["--weight"] = {true, intIn(3, 5, [](CliOptions& o, int v) { o.timing.weight = v; })};
    specs["--space"] = {true, intIn(1, 30, [](CliOptions& o, int v) {
                            o.timing.spacing.espacement = morse::Spacing::espacementFor(v);
                        })};
    specs["--spacew"] = {
        true, intIn(1, 20, [](CliOptions& o, int v) { o.timing.spacing.espacemot = v; })};
    specs["--spacewf"] = {
        true, intIn(0, 6, [](CliOptions& o, int v) { o.timing.spacing.espacemotFin = v; })};
    specs["--spacel"] = {
        true, intIn(0, 10, [](CliOptions& o, int v) { o.timing.spacing.leadingSpaces = v; })};
    specs["--pitch"] = {true, intIn(100, 1500, [](CliOptions& o, int v) { o.tone.pitchHz = v; })};
    specs["--level"] = {true, intIn(-15, 0, [](CliOptions& o, int v) { o.tone.levelDb = v; })};
    specs["--harmonic"] = {false, [](CliOptions& o, const std::string&) {
                               o.tone.harmonic = true;
                               return std::optional<std::string>();
                           }};
    specs["--text"] = {true, textFrom(TextSource::Argument)};
    specs["--file"] = {true, textFrom(TextSource::File)};
    specs["-"] = {false, [](CliOptions& o, const std::string&) {
                      return textFrom(TextSource::StandardInput)(o, "");
                  }};
    return specs;
}

std::map<std::string, OptionSpec> optionsFor(const std::string& command) {
    if (command == "timing") {
        std::map<std::string, OptionSpec> specs;
        const auto sound = soundOptions();
        specs["--wpm"] = sound.at("--wpm");
        specs["--weight"] = sound.at("--weight");
        return specs;
    }
    auto specs = soundOptions();
    if (command == "render") {
        specs["-o"] = {true, [](CliOptions& o, const std::string& v) {
                           o.output = v;
                           return std::optional<std::string>();
                       }};
    } else {
        specs["--device"] = {true, intIn(-1, 1000, [](CliOptions& o, int v) { o.device = v; })};
        specs["--list-devices"] = {false, [](CliOptions& o, const std::string&) {
                                       o.listDevices = true;
                                       return std::optional<std::string>();
                                   }};
    }
    return specs;
}

std::optional<std::string> checkComplete(const CliOptions& o, bool sawWpm) {
    if (o.command == "timing") {
        return sawWpm ? std::nullopt : std::optional<std::string>("timing needs --wpm");
    }
    if (o.command == "play" && o.listDevices) {
        return std::nullopt;
    }
    if (o.textSource == TextSource::None) {
        return o.command + " needs --text TEXT, --file PATH or -";
    }
    if (o.command == "render" && o.output.empty()) {
        return "render needs -o OUT.wav";
    }
    return std::nullopt;
}

} // namespace

std::variant<CliOptions, CliError> parseCliOptions(const std::vector<std::string>& args) {
    if (args.empty()) {
        return CliError{"no command given (render, play, timing or groups); see --help"};
    }
    CliOptions options;
    options.command = args.front();
    if (options.command != "render" && options.command != "play" && options.command != "timing") {
        return CliError{"unknown command '" + options.command + "'; see --help"};
    }
    const auto specs = optionsFor(options.command);
    bool sawWpm = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto found = specs.find(args[i]);
        if (found == specs.end()) {
            return CliError{"unknown option '" + args[i] + "' for " + options.command};
        }
        std::string value;
        if (found->second.takesValue) {
            if (i + 1 >= args.size()) {
                return CliError{"option " + args[i] + " needs a value"};
            }
            value = args[++i];
        }
        if (const auto error = found->second.set(options, value)) {
            return CliError{"option " + found->first + ": " + *error};
        }
        sawWpm = sawWpm || found->first == "--wpm";
    }
    if (const auto error = checkComplete(options, sawWpm)) {
        return CliError{*error};
    }
    return options;
}

std::string cliUsage() {
    return "usage:\n"
           "  kalventor-cli render [SOUND OPTIONS] (--text TEXT | --file PATH | -) -o OUT.wav\n"
           "  kalventor-cli play [SOUND OPTIONS] [--device N] (--text TEXT | --file PATH | -)\n"
           "  kalventor-cli play --list-devices\n"
           "  kalventor-cli timing --wpm N [--weight W]\n"
           "sound options:\n"
           "  --wpm N (5..70, default 12)   --weight 3|4|5 (dash/dot, default 3)\n"
           "  --space N (1..30)  --spacew N (1..20)  --spacewf N (0..6)  --spacel N (0..10)\n"
           "  --pitch HZ (100..1500, default 800)  --harmonic  --level DB (-15..0, default -12)\n";
}

} // namespace kalventor::app::cli
