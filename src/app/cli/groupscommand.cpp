// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/groupscommand.h"

#include "app/cli/clicommands.h"
#include "audio/playbackengine.h"
#include "base/qtclock.h"
#include "base/randomgenerator.h"
#include "morse/ansicodec.h"
#include "morse/morsetable.h"
#include "training/lessonbook.h"
#include "training/randomgroupscontroller.h"

#include <charconv>
#include <functional>
#include <map>
#include <ostream>

namespace kalventor::app::cli {

namespace {

using training::CharacterSet;
using Setter = std::function<std::optional<std::string>(GroupsOptions&, const std::string&)>;

template <typename Int> std::optional<Int> toNumber(const std::string& text) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> lessonNumber(const std::string& text) {
    const auto number = toNumber<int>(text);
    if (!number || *number < 1 || *number > training::LessonBook::lessonCount) {
        return std::nullopt;
    }
    return number;
}

std::optional<GroupsSet> parseSet(const std::string& value) {
    static const std::map<std::string, CharacterSet> named = {
        {"letters", CharacterSet::Letters},
        {"figures", CharacterSet::Figures},
        {"stops", CharacterSet::Stops},
        {"local", CharacterSet::Local},
        {"letters+figures", CharacterSet::LettersFigures},
        {"all", CharacterSet::All}};
    GroupsSet set;
    if (const auto found = named.find(value); found != named.end()) {
        set.set = found->second;
        return set;
    }
    const auto colon = value.find(':');
    const std::string kind = value.substr(0, colon == std::string::npos ? 0 : colon);
    const std::string rest = colon == std::string::npos ? std::string() : value.substr(colon + 1);
    if (kind == "chosen") {
        set.kind = GroupsSet::Kind::Chosen;
        set.chosen = morse::ansi::fromUtf8(rest);
        return set;
    }
    if (kind == "lesson" || kind == "koch") {
        const auto number = lessonNumber(rest);
        if (!number) {
            return std::nullopt;
        }
        set.kind = kind == "koch" ? GroupsSet::Kind::Koch : GroupsSet::Kind::Lesson;
        set.lesson = *number;
        return set;
    }
    return std::nullopt;
}

Setter flag(bool GroupsOptions::*member) {
    return [member](GroupsOptions& o, const std::string&) {
        o.*member = true;
        return std::optional<std::string>();
    };
}

std::optional<std::string> setSet(GroupsOptions& o, const std::string& v) {
    const auto set = parseSet(v);
    if (!set) {
        return "unknown set '" + v + "'";
    }
    o.set = *set;
    return std::nullopt;
}

std::optional<std::string> setLength(GroupsOptions& o, const std::string& v) {
    const auto length = toNumber<int>(v);
    if (v == "random") {
        o.length = 0;
    } else if (length && *length >= 2 && *length <= 8) {
        o.length = *length;
    } else {
        return "option --length: must be 2 to 8 or random";
    }
    return std::nullopt;
}

std::optional<std::string> setCount(GroupsOptions& o, const std::string& v) {
    const auto count = toNumber<int>(v);
    if (!count || *count < training::RandomSeriesSettings::minCount ||
        *count > training::RandomSeriesSettings::maxCount) {
        return "option --count: must be a whole number from 5 to 1000";
    }
    o.count = *count;
    return std::nullopt;
}

std::optional<std::string> setSeed(GroupsOptions& o, const std::string& v) {
    o.seed = toNumber<std::uint32_t>(v);
    if (!o.seed) {
        return "option --seed: must be a whole number from 0 to 4294967295";
    }
    return std::nullopt;
}

std::map<std::string, std::pair<bool, Setter>> groupsOptionSpecs() {
    std::map<std::string, std::pair<bool, Setter>> specs;
    specs["--set"] = {true, setSet};
    specs["--length"] = {true, setLength};
    specs["--count"] = {true, setCount};
    specs["--seed"] = {true, setSeed};
    specs["--non-mixed"] = {false, flag(&GroupsOptions::nonMixed)};
    specs["--callsigns"] = {false, flag(&GroupsOptions::callsigns)};
    specs["--vvv"] = {false, flag(&GroupsOptions::leadingV)};
    specs["--lowercase"] = {false, flag(&GroupsOptions::lowercase)};
    return specs;
}

std::optional<std::string> checkCombination(const GroupsOptions& o) {
    if (o.callsigns && o.nonMixed) {
        return "--callsigns and --non-mixed exclude each other";
    }
    const bool lettersFigures =
        o.set.kind == GroupsSet::Kind::Set && o.set.set == CharacterSet::LettersFigures;
    if (o.callsigns && (!lettersFigures || o.length != 5)) {
        return "--callsigns needs --set letters+figures and --length 5";
    }
    return std::nullopt;
}

/// Fills the chosen characters the way the chosen-character panel's OK does.
void chooseCharacters(const GroupsSet& set, training::RandomPool& pool) {
    training::LessonBook book;
    QString text;
    if (set.kind == GroupsSet::Kind::Chosen) {
        text = QString::fromUtf8(morse::ansi::toUtf8(set.chosen));
    } else if (set.kind == GroupsSet::Kind::Lesson) {
        text = book.localLesson(set.lesson);
    } else {
        text = book.kochLesson(set.lesson);
    }
    // an empty lesson is refused by OK and leaves no character to draw
    if (!text.isEmpty() && text != training::LessonBook::emptyLesson()) {
        pool.applyChosenCharacters(morse::ansi::fromUtf8(text.toLower().toStdString()));
    }
}

/// The menu choices the options stand for, made in the order the menus allow them.
void configure(training::RandomGroupsController& controller, training::RandomPool& pool,
               const GroupsOptions& options) {
    training::GroupOptions group;
    group.applyWordsSetting(options.length);
    group.setNonMixed(options.nonMixed);
    group.setCallsigns(options.callsigns);
    group.setLeadingV(options.leadingV);
    controller.setGroupOptions(group);
    training::RandomSeriesSettings settings;
    settings.count = options.count;
    controller.setSeriesSettings(settings);
    if (options.set.kind != GroupsSet::Kind::Set) {
        chooseCharacters(options.set, pool);
    }
    controller.setCharacterSet(options.set.kind == GroupsSet::Kind::Set ? options.set.set
                                                                        : CharacterSet::Chosen);
    controller.memo().setLowercase(options.lowercase, false);
}

} // namespace

std::variant<GroupsOptions, CliError> parseGroupsOptions(const std::vector<std::string>& args) {
    const auto specs = groupsOptionSpecs();
    GroupsOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto found = specs.find(args[i]);
        if (found == specs.end()) {
            return CliError{"unknown option '" + args[i] + "' for groups"};
        }
        std::string value;
        if (found->second.first) {
            if (i + 1 >= args.size()) {
                return CliError{"option " + args[i] + " needs a value"};
            }
            value = args[++i];
        }
        if (const auto error = found->second.second(options, value)) {
            return CliError{*error};
        }
    }
    if (const auto error = checkCombination(options)) {
        return CliError{*error};
    }
    return options;
}

int runGroups(const GroupsOptions& options, std::ostream& out, std::ostream& err) {
    const morse::MorseTable table = morse::MorseTable::standardTable();
    base::RandomGenerator engineRandom;
    base::RandomGenerator random;
    if (options.seed) {
        random.seed(*options.seed);
    } else {
        random.seedFromClock();
    }
    base::QtClock clock;
    training::RandomPool pool;
    audio::PlaybackEngine engine(table, engineRandom);
    training::RandomGroupsController controller(engine, random, clock, pool);
    engine.setSource(&controller); // the series is all this engine plays

    configure(controller, pool, options);

    bool refused = false;
    QObject::connect(&controller, &training::RandomGroupsController::seriesRefused,
                     [&refused] { refused = true; });
    controller.MenuQuickRandomClick();
    if (refused) {
        err << "kalventor-cli: No morse characters to play !\n";
        return ExitFailure;
    }
    out << controller.memo().text().toStdString() << "\n";
    return ExitOk;
}

int groupsMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = parseGroupsOptions(args);
    if (const auto* error = std::get_if<CliError>(&parsed)) {
        err << "kalventor-cli: " << error->message << "\n";
        return ExitUsage;
    }
    return runGroups(std::get<GroupsOptions>(parsed), out, err);
}

std::string groupsUsage() {
    return "  kalventor-cli groups [--set SET] [--length 2..8|random] [--non-mixed] [--callsigns]\n"
           "                       [--vvv] [--count 5..1000] [--seed N] [--lowercase]\n"
           "    SET: letters|figures|stops|local|letters+figures|all (default)|chosen:CHARS|\n"
           "         lesson:1..60|koch:1..60\n";
}

} // namespace kalventor::app::cli
