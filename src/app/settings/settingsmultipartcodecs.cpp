// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Values made of several parts: comma-separated numbers, and keys that repeat.
#include "app/settings/settingsspecialcodecs.h"
#include "training/lessonbook.h"

#include <utility>

namespace kalventor::app::settingscodecs {

using settingsvalues::parseInteger;

namespace {

// Inclusive bounds handed to qBound when a number is read.
struct Range {
    int low;
    int high;
};

// Positions may go as low as -maxWindowCoordinate, while lengths start at 0; both share the same
// upper end.
constexpr Range windowCoordinates{-Settings::maxWindowCoordinate, Settings::maxWindowCoordinate};
constexpr Range windowLengths{0, Settings::maxWindowCoordinate};

// A number that parses is clamped into the range, so with 0..50 the text "70" stores 50. Text that
// does not parse stores 0 under BadPart::Zero and leaves the field alone under BadPart::Ignored.
void readPart(int& part, QStringView text, BadPart badPart, Range range) {
    if (const auto number = parseInteger(text)) {
        part = qBound(range.low, *number, range.high);
    } else if (badPart == BadPart::Zero) {
        part = 0;
    }
}

/// The two numbers of "a,b"; nothing at all when there is no comma.
void readPair(int& first, int& second, const QString& value, BadPart badPart, Range range) {
    const auto comma = value.indexOf(u',');
    if (comma < 0) {
        return;
    }
    // The split is at the first comma. "10,-5" gives "10" to the first part and "-5" to the
    // second, and everything after that comma goes to the second part.
    readPart(first, QStringView(value).left(comma), badPart, range);
    readPart(second, QStringView(value).mid(comma + 1), badPart, range);
}

// Written with no spaces, in the shape readPair expects.
QString pair(int first, int second) {
    return QString::number(first) + u',' + QString::number(second);
}

} // namespace

// Place values are "top,left". The writer puts them in the same order the reader takes them, and a
// bad part always leaves the old coordinate in place.
SettingsKeyCodec windowPlace(const QString& key, const AnyField<WindowPlace>& member) {
    return {key,
            [member](Settings& s, SettingsReadState&, const QString& value) {
                readPair(member.of(s).top, member.of(s).left, value, BadPart::Ignored,
                         windowCoordinates);
            },
            [key, member](const Settings& s, QStringList& lines) {
                addLine(lines, key, pair(member.of(s).top, member.of(s).left));
            }};
}

// Size values are "height,width", and the caller picks what a bad part does.
SettingsKeyCodec windowSize(const QString& key, const AnyField<WindowSize>& member,
                            BadPart badPart) {
    return {key,
            [member, badPart](Settings& s, SettingsReadState&, const QString& value) {
                readPair(member.of(s).height, member.of(s).width, value, badPart, windowLengths);
            },
            [key, member](const Settings& s, QStringList& lines) {
                addLine(lines, key, pair(member.of(s).height, member.of(s).width));
            }};
}

SettingsKeyCodec driftRange() {
    return {QStringLiteral("DRIFT"),
            [](Settings& s, SettingsReadState&, const QString& value) {
                // Unlike readPair, this splits at every comma. It fills as many targets as there
                // are parts and ignores any part beyond the third.
                const auto parts = QStringView(value).split(u',');
                // the ranges of the drift window's three arrows
                const std::array<std::pair<int*, Range>, 3> targets{{
                    {&s.impairments.drift.amount, {0, 50}},
                    {&s.impairments.drift.upperHz, {800, 1500}},
                    {&s.impairments.drift.lowerHz, {100, 800}},
                }};
                // For example, "30,1600,50" stores an amount of 30, an upperHz clamped to 1500 and
                // a lowerHz clamped to 100. "30" alone changes only the amount.
                for (std::size_t i = 0;
                     i < targets.size() && i < static_cast<std::size_t>(parts.size()); ++i) {
                    const auto& [target, range] = targets.at(i);
                    readPart(*target, parts.at(static_cast<qsizetype>(i)), BadPart::Ignored, range);
                }
            },
            [](const Settings& s, QStringList& lines) {
                // Written back as amount, upper, lower, the same order the reader fills.
                addLine(lines, QStringLiteral("DRIFT"),
                        pair(s.impairments.drift.amount, s.impairments.drift.upperHz) + u',' +
                            QString::number(s.impairments.drift.lowerHz));
            }};
}

SettingsKeyCodec randomSets() {
    return {QStringLiteral("RANDOM"),
            [](Settings& s, SettingsReadState& state, const QString& value) {
                // Only sets 1 to 9 are taken. Any other line changes nothing, not even the
                // clearing below.
                const auto set = parseInteger(value);
                if (!set || *set < 1 || *set > 9) {
                    return;
                }
                // The first valid RANDOM line of a read replaces the sets already there, and later
                // ones add to the list.
                if (!state.randomSeen) {
                    s.random.sets.clear();
                    state.randomSeen = true;
                }
                // the last line names the set in force
                s.random.sets.removeAll(*set);
                s.random.sets.append(*set);
            },
            [](const Settings& s, QStringList& lines) {
                for (const int set : s.random.sets) {
                    addLine(lines, QStringLiteral("RANDOM"), QString::number(set));
                }
            }};
}

SettingsKeyCodec shortcuts() {
    return {QStringLiteral("SHORTCUT"),
            [](Settings& s, SettingsReadState& state, const QString& value) {
                // Every SHORTCUT line counts toward Settings::maxShortcuts, including lines the
                // writer would skip. Entries are appended to the list already held in Settings.
                if (state.shortcutLines >= Settings::maxShortcuts) {
                    return;
                }
                ++state.shortcutLines;
                // The first character is the shortcut, and the rest, cut to shortcutTextLength, is
                // its text. An empty value yields a null character and an empty text.
                const QChar character = value.isEmpty() ? QChar() : value.at(0);
                s.textEntry.shortcuts.append(
                    {character, value.mid(1).left(Settings::shortcutTextLength)});
            },
            [](const Settings& s, QStringList& lines) {
                for (const Shortcut& shortcut : s.textEntry.shortcuts) {
                    // Entries lacking either a character or a text produce no line.
                    if (!shortcut.character.isNull() && !shortcut.text.isEmpty()) {
                        addLine(lines, QStringLiteral("SHORTCUT"),
                                shortcut.character + shortcut.text);
                    }
                }
            }};
}

SettingsKeyCodec messages() {
    return {QStringLiteral("MSG"),
            [](Settings& s, SettingsReadState& state, const QString& value) {
                // an empty message is never written, so it takes no place when read either
                if (!value.isEmpty() && state.messageLines < Settings::messageCount) {
                    // Messages fill slots from 0 in line order, so gaps close up. Texts "a", "",
                    // "b" are written as two lines and read back into slots 0 and 1.
                    s.messages.texts.at(static_cast<std::size_t>(state.messageLines++)) = value;
                }
            },
            [](const Settings& s, QStringList& lines) {
                for (const QString& message : s.messages.texts) {
                    if (!message.isEmpty()) {
                        addLine(lines, QStringLiteral("MSG"), message);
                    }
                }
            }};
}

SettingsKeyCodec lessons() {
    return {QStringLiteral("LESSON"),
            [](Settings& s, SettingsReadState&, const QString& value) {
                // The value is the lesson text, then " #", then its number, and the first " #"
                // splits them.
                const auto mark = value.indexOf(QLatin1StringView(" #"));
                if (mark < 0) {
                    return;
                }
                // Up to two characters after the mark form the number. "abc #12" has its mark at 3
                // and fills slot 11.
                const auto number = parseInteger(QStringView(value).mid(mark + 2, 2));
                if (!number || *number < 1 || *number > Settings::lessonCount) {
                    return;
                }
                // stored as the lesson book keeps it; a lesson without characters is never
                // written, so taking one would not survive the next start either
                const QString lesson = training::LessonBook::normalizedLesson(value.left(mark));
                if (!training::LessonBook::isEmptyLesson(lesson)) {
                    s.lessons.local.at(static_cast<std::size_t>(*number - 1)) = lesson;
                }
            },
            [](const Settings& s, QStringList& lines) {
                for (std::size_t i = 0; i < s.lessons.local.size(); ++i) {
                    const QString& lesson = s.lessons.local.at(i);
                    // Lessons that are empty or begin with a space give no line.
                    if (!lesson.isEmpty() && !lesson.startsWith(u' ')) {
                        addLine(lines, QStringLiteral("LESSON"),
                                lesson + QStringLiteral(" #") + QString::number(i + 1));
                    }
                }
            }};
}

SettingsKeyCodec localCharacters() {
    return {QStringLiteral("LOCAL_CHAR"),
            [](Settings& s, SettingsReadState& state, const QString& value) {
                // a row is " c  code  comment": the two spaces after the character must be there
                const bool isRow = value.size() >= 5 && value.at(2) == u' ' && value.at(3) == u' ';
                // Rows beyond maxLocalCharacters are dropped, and each kept row is cut to
                // localCharacterRowLength.
                if (!isRow || state.localCharacterLines >= Settings::maxLocalCharacters) {
                    return;
                }
                ++state.localCharacterLines;
                s.localCharacters.rows.append(value.left(Settings::localCharacterRowLength));
            },
            [](const Settings& s, QStringList& lines) {
                // Every stored row is written, without the row test the reader applies.
                for (const QString& row : s.localCharacters.rows) {
                    addLine(lines, QStringLiteral("LOCAL_CHAR"), row);
                }
            }};
}

} // namespace kalventor::app::settingscodecs
