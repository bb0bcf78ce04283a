// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/groupscommand.h"

#include "app/cli/clicommands.h"
#include "app/cli/numberoptions.h"
#include "audio/playbackengine.h"
#include "base/qtclock.h"
#include "base/randomgenerator.h"
#include "morse/ansicodec.h"
#include "morse/morsetable.h"
#include "training/lessonbook.h"
#include "training/lessonchooser.h"
#include "training/randomgroupscontroller.h"

#include <CLI/CLI.hpp>
#include <map>
#include <ostream>

namespace kalventor::app::cli {

namespace {

using training::CharacterSet;

// Accepts only a whole number from 1 to LessonBook::lessonCount. Text that is not a number, 0, or
// a number past the book gives nullopt.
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
    // A plain name picks a fixed set, and kind keeps its default.
    if (const auto found = named.find(value); found != named.end()) {
        set.set = found->second;
        return set;
    }
    // Without a colon the kind is empty and matches nothing below, so an unknown plain word
    // returns nullopt. For example, "lesson:3" splits into kind "lesson" and rest "3".
    const auto colon = value.find(':');
    const std::string kind = value.substr(0, colon == std::string::npos ? 0 : colon);
    const std::string rest = colon == std::string::npos ? std::string() : value.substr(colon + 1);
    if (kind == "chosen") {
        set.kind = GroupsSet::Kind::Chosen;
        set.chosen = rest; // as typed: the panel drops what the code page cannot hold
        return set;
    }
    // lesson and koch share the number check and differ only in which of the book's lesson lists
    // they name.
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

/// The highest lesson of `set` that has characters, with the book's defaults.
int lastFilledLesson(GroupsSet::Kind kind) {
    const training::LessonBook book;
    // Scans down from the last lesson, so the result is the highest lesson with characters. It
    // returns 0 when every lesson is empty.
    for (int number = training::LessonBook::lessonCount; number > 0; --number) {
        const QString lesson =
            kind == GroupsSet::Kind::Koch ? book.kochLesson(number) : book.localLesson(number);
        if (!training::LessonBook::isEmptyLesson(lesson)) {
            return number;
        }
    }
    return 0;
}

/// Why `value` names no set of characters, empty when it names one.
std::string checkSet(const std::string& value) {
    const auto set = parseSet(value);
    if (!set) {
        return "unknown set '" + value + "'";
    }
    // A number in range can still name an empty lesson. For example, if lesson 7 is the last
    // filled one, "koch:9" is refused with "lessons 1 to 7 have characters".
    if (set->kind == GroupsSet::Kind::Lesson || set->kind == GroupsSet::Kind::Koch) {
        const int last = lastFilledLesson(set->kind);
        if (set->lesson > last) {
            return value + " is an empty lesson (lessons 1 to " + std::to_string(last) +
                   " have characters)";
        }
    }
    return {};
}

std::string checkLength(const std::string& value) {
    const auto length = toNumber<int>(value);
    // Accepts "random" or a whole number from 2 to 8. The empty result tells CLI11 the value is
    // accepted.
    if (value == "random" || (length && *length >= 2 && *length <= 8)) {
        return {};
    }
    return "must be 2 to 8 or random";
}

std::optional<std::string> checkCombination(const GroupsOptions& o) {
    if (o.callsigns && o.nonMixed) {
        return "--callsigns and --non-mixed exclude each other";
    }
    const bool lettersFigures =
        o.set.kind == GroupsSet::Kind::Set && o.set.set == CharacterSet::LettersFigures;
    // --length random stores 0, so it too fails the length-5 requirement of --callsigns.
    if (o.callsigns && (!lettersFigures || o.length != 5)) {
        return "--callsigns needs --set letters+figures and --length 5";
    }
    return std::nullopt;
}

/// Fills the chosen characters through the chosen-character panel's own OK.
void chooseCharacters(const GroupsSet& set, training::RandomPool& pool) {
    training::LessonBook book;
    training::LessonChooser chooser(book, pool);
    QString text;
    // A chosen set takes the typed characters. A lesson or koch set takes that lesson's text from
    // a default-built book.
    if (set.kind == GroupsSet::Kind::Chosen) {
        text = QString::fromUtf8(set.chosen);
    } else if (set.kind == GroupsSet::Kind::Lesson) {
        text = book.localLesson(set.lesson);
    } else {
        text = book.kochLesson(set.lesson);
    }
    // an empty lesson is refused by OK and leaves no character to draw
    chooser.setText(text);
    (void)chooser.ButtonChoixCaractereOKClick();
}

/// The menu choices the options stand for, made in the order the menus allow them.
void configure(training::RandomGroupsController& controller, training::RandomPool& pool,
               const GroupsOptions& options) {
    // Sets the group shape first, then the count, then the character set, then the memo's case.
    // The character set step fills the pool through the chooser for chosen, lesson and koch sets.
    training::GroupOptions group;
    group.applyWordsSetting(options.length);
    group.setNonMixed(options.nonMixed);
    group.setCallsigns(options.callsigns);
    group.setLeadingV(options.leadingV);
    controller.setGroupOptions(group);
    training::RandomSeriesSettings settings;
    settings.count = options.count;
    controller.setSeriesSettings(settings);
    controller.setCharacterSet(applyCharacterSet(options.set, pool));
    controller.memo().setLowercase(options.lowercase, false);
}

} // namespace

void addCharacterSetOption(CLI::App& command, GroupsSet& set) {
    // parseSet's result is dereferenced without a test because checkSet, run by CLI11 before this
    // callback, has already refused any value parseSet cannot read.
    command
        .add_option_function<std::string>(
            "--set", [&set](const std::string& v) { set = *parseSet(v); },
            "letters, figures, stops, local, letters+figures, all (default), chosen:CHARS, "
            "lesson:N or koch:N")
        ->type_name("SET")
        ->check(checkSet);
}

CharacterSet applyCharacterSet(const GroupsSet& set, training::RandomPool& pool) {
    // A fixed named set is returned as is, with nothing drawn into the pool.
    if (set.kind == GroupsSet::Kind::Set) {
        return set.set;
    }
    chooseCharacters(set, pool);
    return CharacterSet::Chosen;
}

void addGroupsOptions(CLI::App& command, GroupsOptions& options) {
    addCharacterSetOption(command, options.set);
    command
        .add_option_function<std::string>(
            "--length",
            [&options](const std::string& v) {
                // The check has let through only "random" or 2..8, so toNumber has a value here.
                // random is stored as 0.
                options.length = v == "random" ? 0 : *toNumber<int>(v);
            },
            "characters per group, 2..8 (default 5) or random")
        ->type_name("N|random")
        ->check(checkLength);
    // --count is limited to the series settings' own bounds, the same ones RandomSeriesSettings
    // declares.
    command.add_option("--count", options.count, "characters in the series (default 250)")
        ->check(CLI::Range(training::RandomSeriesSettings::minCount,
                           training::RandomSeriesSettings::maxCount));
    addSeedOption(command, options.seed, "makes the series repeatable");
    command.add_flag("--non-mixed", options.nonMixed, "letters and figures in separate groups");
    command.add_flag("--callsigns", options.callsigns,
                     "call-sign shapes (with --set letters+figures --length 5)");
    command.add_flag("--vvv", options.leadingV, "start with a VVVVV group");
    command.add_flag("--lowercase", options.lowercase, "print lower case");
}

std::optional<std::string> checkGroupsOptions(const GroupsOptions& options) {
    return checkCombination(options);
}

int runGroups(const GroupsOptions& options, std::ostream& out, std::ostream& err) {
    const morse::MorseTable table = morse::MorseTable::standardTable();
    // There are two generators. The engine's is never seeded here, while `random`, which draws the
    // series, takes --seed, so the same seed prints the same series.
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
    // The lambda has no context object, so the connection is direct: `refused` is set during
    // MenuQuickRandomClick, before the test below reads it.
    QObject::connect(&controller, &training::RandomGroupsController::seriesRefused,
                     [&refused] { refused = true; });
    controller.MenuQuickRandomClick();
    if (refused) {
        // A refused series, for example from an empty character set, is reported as a usage error
        // with exit 2.
        err << "kalventor-cli: No morse characters to play !\n";
        return ExitUsage;
    }
    // Reads the series back from the memo, which configure set to lower case when --lowercase was
    // given.
    out << controller.memo().text().toStdString() << "\n";
    return ExitOk;
}

} // namespace kalventor::app::cli
