// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/referencelists.h"

#include "morse/morsetable.h"

#include <array>
#include <utility>

namespace kalventor::training {

namespace {

using namespace Qt::StringLiterals;

// the letters and figures line their rhythm up in one column, the stops and prosigns in the next
constexpr int letterCodeWidth = 6;
constexpr int stopCodeWidth = 7;
// Line indices of the alphabet list. The gaps between regions hold the header lines of
// ReferenceListTexts::translated, whose line numbers must stay matched to these.
constexpr int lettersLine = 2;
constexpr int figuresLine = 33;
constexpr int stopsLine = 48;
constexpr int endOfMessageLine = 55;
constexpr int prosignsLine = 64;
constexpr int spacerLine = 45;

// the stops in list order; the end-of-message comment follows "+"
constexpr std::array<char, 9> stopOrder = {'?', '/', '.', ',', '-', '=', '+', '\'', '"'};
// the prosign lines: their name and the control character that plays them
constexpr std::array<std::pair<const char*, std::uint8_t>, 5> prosigns = {
    {{"kn", 3}, {"as", 1}, {"hh", 2}, {"sk", 4}, {"ve", 5}}};

// Looks the code up in the standard morse table; fromStdString reads the result as UTF-8.
QString codeOf(std::uint8_t c) {
    return QString::fromStdString(morse::MorseTable::standardTable().code(c));
}

} // namespace

namespace referencelists {

// Every '-' is "dah"; any other sign is "di", or "dit" when it ends the code. For example, "..-"
// gives "Di di dah" and "-.." gives "Dah di dit". An empty code gives an empty string.
QString rhythm(const QString& code) {
    QStringList words;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const bool last = i + 1 == code.size();
        words.append(code.at(i) == QLatin1Char('-') ? u"dah"_s : last ? u"dit"_s : u"di"_s);
    }
    QString spoken = words.join(QLatin1Char(' '));
    if (!spoken.isEmpty()) {
        spoken[0] = spoken.at(0).toUpper();
    }
    return spoken;
}

QString characterLine(const QString& name, const QString& code, int codeWidth) {
    // One-letter names get two spaces and two-letter prosign names one, so every code starts in
    // column 4.
    const QString gap = name.size() == 1 ? u"  "_s : u" "_s;
    // The padding is at least one wider than the code, so the rhythm never touches it.
    const auto width = std::max<qsizetype>(codeWidth, code.size() + 1);
    return QLatin1Char(' ') + name + gap + code.leftJustified(width) + rhythm(code);
}

QStringList alphabetLines(const ReferenceListTexts& texts, const QStringList& localRows,
                          const QStringList& shortcutLines) {
    // Starts with 154 empty lines; every line not filled below stays empty.
    QStringList lines(alphabetLineCount);
    for (int i = 0; i < 26; ++i) {
        const auto letter = static_cast<std::uint8_t>('A' + i);
        lines[lettersLine + i] = characterLine(QChar(letter), codeOf(letter), letterCodeWidth);
    }
    for (int i = 0; i < 10; ++i) {
        const auto figure = static_cast<std::uint8_t>('0' + i);
        lines[figuresLine + i] = characterLine(QChar(figure), codeOf(figure), letterCodeWidth);
    }
    lines[spacerLine] = u" "_s;
    int line = stopsLine;
    for (const char stop : stopOrder) {
        // '+' lands on 54, so the skip puts "'" on 56 and '"' on 57.
        if (line == endOfMessageLine) {
            ++line; // the comment line of "+"
        }
        const auto c = static_cast<std::uint8_t>(stop);
        lines[line++] = characterLine(QChar(c), codeOf(c), stopCodeWidth);
    }
    line = prosignsLine;
    // The five prosigns land on 64, 66, 68, 70 and 72.
    for (const auto& [name, control] : prosigns) {
        lines[line] = characterLine(QString::fromLatin1(name), codeOf(control), stopCodeWidth);
        line += 2; // each is followed by its comment
    }
    // Headers are written after the generated lines, so a header index that hits a character line
    // replaces it.
    for (const auto& [index, header] : texts.alphabetHeaders) {
        lines[index] = header;
    }
    // Rows past 26 are ignored: local rows fill 97..122 and shortcuts 128..153, the last line of
    // the list.
    for (qsizetype i = 0; i < std::min<qsizetype>(localRows.size(), 26); ++i) {
        lines[firstLocalLine + i] = localRows.at(i);
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(shortcutLines.size(), 26); ++i) {
        lines[firstShortcutLine + i] = shortcutLines.at(i);
    }
    return lines;
}

QString alphabetEntry(const QString& line, int index) {
    // Titles and comments are indented, so their second character is a space and they play
    // nothing; the spacer line is too short and plays nothing either.
    if (line.size() < 2 || line.at(1) == QLatin1Char(' ')) {
        return {};
    }
    // Shortcut lines play their text from the sixth character on.
    if (index >= firstShortcutTextLine) {
        return line.mid(5);
    }
    const QChar c = line.at(1);
    // Prosign names are lower case, so the upper-case letter lines never match them; " kn" plays
    // control character 3.
    for (const auto& [name, control] : prosigns) {
        if (c == QLatin1Char(name[0])) {
            return QString(QChar(control));
        }
    }
    return QString(c);
}

QString qCodeEntry(const QString& line) {
    // The first four characters: the code and the space after it in "QRA = ...", as
    // ReferenceListTexts builds the line.
    return line.left(4);
}

QString abbreviationEntry(const QString& line) {
    if (line.size() < 2 || line.at(1) == QLatin1Char(' ')) {
        return {};
    }
    // From " ABT : about" this gives "ABT ", since the colon at 5 yields mid(1, 4); a line without
    // a colon plays all but its first character.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? line.mid(1) : line.mid(1, colon - 1);
}

} // namespace referencelists

} // namespace kalventor::training
