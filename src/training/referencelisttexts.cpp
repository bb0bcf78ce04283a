// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/referencelisttexts.h"

#include <QCoreApplication>
#include <array>

namespace kalventor::training {

namespace {

using namespace Qt::StringLiterals;

// Every text below is a message of the "ReferenceLists" context of translations/*.ts. Each
// underline is a message of its own, since its length is part of the layout a translator
// chooses; a code's meaning has the code as its comment, which also starts its line.
struct Text {
    // The untranslated text. QT_TRANSLATE_NOOP3 expands to {source, comment}, which is how each
    // brace entry below becomes a Text.
    const char* source;
    // Passed to translate as the disambiguation, so it must stay exactly as written for
    // translations to be found. It separates identical sources such as the two "======="
    // underlines. For Q codes and abbreviations it is also the code printed in front of the
    // meaning.
    const char* comment;
};

// The context here must match the one given to QT_TRANSLATE_NOOP3, which only marks texts for
// extraction. Without a matching translation, translate returns the source text unchanged.
QString translation(const Text& text) {
    return QCoreApplication::translate("ReferenceLists", text.source, text.comment);
}

// Prefixes `indent` spaces to the translated text; the text itself is not padded or cut.
QString indented(int indent, const Text& text) {
    return QString(indent, QLatin1Char(' ')) + translation(text);
}

// With an indent of 7 or 11 a header's second character is a space, which is what makes
// referencelists::alphabetEntry play nothing for it.
constexpr int titleIndent = 7;
// 11 is where stop and prosign lines start their rhythm (4 columns of name plus a code width of
// 7), so a comment lines up with the rhythm above it.
constexpr int commentIndent = 11;

// One header of the alphabet list: the line it replaces, its indent and its text.
struct HeaderLine {
    // An index into the 154 lines that referencelists::alphabetLines builds; it must land on a
    // line that layout leaves for headers, or it overwrites a character.
    int line;
    // 7 for titles, underlines and notes; 11 for the comments that follow '+' and the prosigns.
    int indent;
    Text text;
};

// One message shared by the four "continued" lines at 30, 61, 92 and 123.
constexpr Text more = QT_TRANSLATE_NOOP3("ReferenceLists", "to be cont'd on next page", "");

// the alphabet list's titles, their underlines and the comments of the signs above them
constexpr std::array<HeaderLine, 24> alphabetHeaderLines{{
    {0, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "LETTERS", "")},
    {1, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "=======", "under LETTERS")},
    {30, titleIndent, more},
    {31, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "FIGURES", "")},
    {32, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "=======", "under FIGURES")},
    {46, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "STOPS", "")},
    {47, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "=====", "under STOPS")},
    {55, commentIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "(End of message)", "")},
    {61, titleIndent, more},
    {62, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "SPECIALS CHARACTERS", "")},
    {63, titleIndent,
     QT_TRANSLATE_NOOP3("ReferenceLists", "==================", "under SPECIALS CHARACTERS")},
    {65, commentIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "(Transmit \"(\")", "")},
    {67, commentIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "(Wait \"&\")", "")},
    {69, commentIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "(Error \"<\")", "")},
    {71, commentIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "(End of work \">\")", "")},
    {73, commentIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "(Understood  )", "")},
    {92, titleIndent, more},
    {93, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "LOCAL CHARACTERS", "")},
    {94, titleIndent,
     QT_TRANSLATE_NOOP3("ReferenceLists", "================", "under LOCAL CHARACTERS")},
    {95, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "see Tools/Local characters", "")},
    {123, titleIndent, more},
    {124, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "SHORTCUTS", "")},
    {125, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "=========", "under SHORTCUTS")},
    {126, titleIndent, QT_TRANSLATE_NOOP3("ReferenceLists", "see Tools/Shortcuts", "")},
}};

// the Q codes' meanings, in the order the list shows them
constexpr std::array<Text, 30> qCodeMeanings{{
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send location or station name", "QRA"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send Distance between stations", "QRB"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to send Frequency value", "QRG"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Inform that Frequency Drift occurs", "QRH"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send Signal tonality", "QRI"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send Signal Intelligibility value", "QRK"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to be Busy", "QRL"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to be Interfered", "QRM"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to be Troubled with Static", "QRN"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Increase power", "QRO"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Decrease power", "QRP"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send faster", "QRQ"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send more slowly", "QRS"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Stop sending", "QRT"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Inform if anything is to be sent", "QRU"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to be Ready", "QRV"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Call later", "QRX"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send Station Call", "QRZ"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send Signal Strength value", "QSA"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Inform that Fading occurs", "QSB"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Inform of bad Keying", "QSD"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Listen between signals", "QSK"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Acknowledge", "QSL"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Communicate on the air", "QSO"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Relay the communication", "QSP"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Transmit on the same frequency", "QSU"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send a series of letter V", "QSV"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Transmit on an other frequency", "QSY"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send Geographical position", "QTH"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "to Send Time", "QTR"),
}};

// The abbreviation list's title starts at column 30, and its section names and underlines start at
// column 10.
constexpr int abbreviationsTitleIndent = 30;
constexpr int sectionIndent = 10;

// the abbreviations of the first section, then those of the French one
constexpr std::array<Text, 50> abbreviationMeanings{{
    QT_TRANSLATE_NOOP3("ReferenceLists", "about", "ABT"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "antenna", "ANT"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "QSL bureau", "BURO"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "confirm", "CFM"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "cloudy", "CLDY"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "clear", "CLR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "seek you, call", "CQ"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "see you later", "CUL"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "dear", "DR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "long distance", "DX"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "fine business", "FB"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "for", "FER"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "good afternoon", "GA"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "good bye", "GB"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "good day or good", "GD"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "good evening", "GE"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "good luck", "GL"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "good morning", "GM"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "good night", "GN"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "ground plane", "GP"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "hope", "HPE"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "hope see you again", "HPECUAGN"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "hope see you later", "HPECUL"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "how", "HW"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "long wire", "LW"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "many", "MNI"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "near or serial number", "NR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "old man", "OM"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "please", "PSE"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "power", "PWR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "roger, OK", "R"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "running", "RIG"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "repeat", "RPT"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "repeat all after", "RPT AA"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "repeat all before", "RPT AB"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "report", "RPRT"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "signal report", "RST"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "receiver", "RX"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "station", "STN"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "temperature", "TEMP"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "thanks", "TKS"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "thank you", "TU"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "transmitter", "TX"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "your", "UR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "very", "VY"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "weather", "WX"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "ex-young lady, wife", "XYL"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "young lady", "YL"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "599", "5NN"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "100", "1TT"),
}};
// Printed after the first section under its own heading. The comments are the French codes, and
// each meaning gives the French word with its English gloss in parentheses.
constexpr std::array<Text, 7> frenchAbbreviationMeanings{{
    QT_TRANSLATE_NOOP3("ReferenceLists", "beaucoup (many)", "BCP"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "bonjour (good morning)", "BJR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "bonsoir (good evening)", "BSR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "département (DDFM department)", "DPT"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "merci (thank you)", "MCI"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "pour (for)", "PR"),
    QT_TRANSLATE_NOOP3("ReferenceLists", "s'il vous plait (please)", "SVP"),
}};

// Works for arrays of any length. Each entry becomes " CODE : meaning", the shape
// referencelists::abbreviationEntry reads: a leading space, the code, then " : ".
template <std::size_t size>
void appendAbbreviations(QStringList& lines, const std::array<Text, size>& meanings) {
    for (const Text& meaning : meanings) {
        // The code comes from the comment, not from translation, so it is the same in every
        // language.
        lines.append(u" "_s + QString::fromLatin1(meaning.comment) + u" : "_s +
                     translation(meaning));
    }
}

// Builds 4 heading lines, the 50 first-section entries, one spacer, 2 French heading lines and the
// 7 French entries: 64 lines in all.
QStringList abbreviationLines() {
    // Both helpers indent, so every heading's second character is a space and abbreviationEntry
    // plays nothing for it.
    const auto title = [](const Text& text) { return indented(abbreviationsTitleIndent, text); };
    const auto section = [](const Text& text) { return indented(sectionIndent, text); };
    // The title and its underline come first, then the English section name and its underline.
    QStringList lines{
        title(QT_TRANSLATE_NOOP3("ReferenceLists", "ABBREVIATIONS", "")),
        title(QT_TRANSLATE_NOOP3("ReferenceLists", "=============", "under ABBREVIATIONS")),
        section(QT_TRANSLATE_NOOP3("ReferenceLists", "English", "")),
        section(QT_TRANSLATE_NOOP3("ReferenceLists", "----------", "under English")),
    };
    appendAbbreviations(lines, abbreviationMeanings);
    // A single space, not an empty string; being shorter than two characters, it plays nothing.
    lines.append(u" "_s);
    // the French abbreviations, with their meanings in the list's language
    lines.append(section(QT_TRANSLATE_NOOP3("ReferenceLists", "French (English)", "")));
    lines.append(section(
        QT_TRANSLATE_NOOP3("ReferenceLists", "-----------------", "under French (English)")));
    // The French entries come last, after the spacer and their heading.
    appendAbbreviations(lines, frenchAbbreviationMeanings);
    return lines;
}

} // namespace

// Translates every text at the moment it is called, so a later change of installed translators
// needs a new call.
ReferenceListTexts ReferenceListTexts::translated() {
    ReferenceListTexts texts;
    // Each header is stored under its line index with its indent already applied; alphabetLines
    // writes them over the generated lines.
    for (const auto& [line, indent, text] : alphabetHeaderLines) {
        texts.alphabetHeaders.emplace(line, indented(indent, text));
    }
    for (const Text& meaning : qCodeMeanings) {
        // Gives lines such as "QRA = <meaning>"; referencelists::qCodeEntry plays the first four
        // characters.
        texts.qCodes.append(QString::fromLatin1(meaning.comment) + u" = "_s + translation(meaning));
    }
    // Holds the whole abbreviation list, headings included, in display order.
    texts.abbreviations = abbreviationLines();
    return texts;
}

} // namespace kalventor::training
