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

QString codeOf(std::uint8_t c) {
    return QString::fromStdString(morse::MorseTable::standardTable().code(c));
}

ReferenceListTexts englishTexts() {
    ReferenceListTexts t;
    const QString more = u"       to be cont'd on next page"_s;
    t.alphabetHeaders = {
        {0, u"       LETTERS"_s},
        {1, u"       ======="_s},
        {30, more},
        {31, u"       FIGURES"_s},
        {32, u"       ======="_s},
        {46, u"       STOPS"_s},
        {47, u"       ====="_s},
        {endOfMessageLine, u"           (End of message)"_s},
        {61, more},
        {62, u"       SPECIALS CHARACTERS"_s},
        {63, u"       =================="_s},
        {65, u"           (Transmit \"(\")"_s},
        {67, u"           (Wait \"&\")"_s},
        {69, u"           (Error \"<\")"_s},
        {71, u"           (End of work \">\")"_s},
        {73, u"           (Understood  )"_s},
        {92, more},
        {93, u"       LOCAL CHARACTERS"_s},
        {94, u"       ================"_s},
        {95, u"       see Tools/Local characters"_s},
        {123, more},
        {124, u"       SHORTCUTS"_s},
        {125, u"       ========="_s},
        {126, u"       see Tools/Shortcuts"_s},
    };
    t.qCodes = {
        u"QRA = to Send location or station name"_s,
        u"QRB = to Send Distance between stations"_s,
        u"QRG = to send Frequency value"_s,
        u"QRH = to Inform that Frequency Drift occurs"_s,
        u"QRI = to Send Signal tonality"_s,
        u"QRK = to Send Signal Intelligibility value"_s,
        u"QRL = to be Busy"_s,
        u"QRM = to be Interfered"_s,
        u"QRN = to be Troubled with Static"_s,
        u"QRO = to Increase power"_s,
        u"QRP = to Decrease power"_s,
        u"QRQ = to Send faster"_s,
        u"QRS = to Send more slowly"_s,
        u"QRT = to Stop sending"_s,
        u"QRU = to Inform if anything is to be sent"_s,
        u"QRV = to be Ready"_s,
        u"QRX = to Call later"_s,
        u"QRZ = to Send Station Call"_s,
        u"QSA = to Send Signal Strength value"_s,
        u"QSB = to Inform that Fading occurs"_s,
        u"QSD = to Inform of bad Keying"_s,
        u"QSK = to Listen between signals"_s,
        u"QSL = to Acknowledge"_s,
        u"QSO = to Communicate on the air"_s,
        u"QSP = to Relay the communication"_s,
        u"QSU = to Transmit on the same frequency"_s,
        u"QSV = to Send a series of letter V"_s,
        u"QSY = to Transmit on an other frequency"_s,
        u"QTH = to Send Geographical position"_s,
        u"QTR = to Send Time"_s,
    };
    t.abbreviations = {
        u"                              ABBREVIATIONS"_s,
        u"                              ============="_s,
        u"          English"_s,
        u"          ----------"_s,
        u" ABT : about"_s,
        u" ANT : antenna"_s,
        u" BURO : QSL bureau"_s,
        u" CFM : confirm"_s,
        u" CLDY : cloudy"_s,
        u" CLR : clear"_s,
        u" CQ : seek you, call"_s,
        u" CUL : see you later"_s,
        u" DR : dear"_s,
        u" DX : long distance"_s,
        u" FB : fine business"_s,
        u" FER : for"_s,
        u" GA : good afternoon"_s,
        u" GB : good bye"_s,
        u" GD : good day or good"_s,
        u" GE : good evening"_s,
        u" GL : good luck"_s,
        u" GM : good morning"_s,
        u" GN : good night"_s,
        u" GP : ground plane"_s,
        u" HPE : hope"_s,
        u" HPECUAGN : hope see you again"_s,
        u" HPECUL : hope see you later"_s,
        u" HW : how"_s,
        u" LW : long wire"_s,
        u" MNI : many"_s,
        u" NR : near or serial number"_s,
        u" OM : old man"_s,
        u" PSE : please"_s,
        u" PWR : power"_s,
        u" R : roger, OK"_s,
        u" RIG : running"_s,
        u" RPT : repeat"_s,
        u" RPT AA : repeat all after"_s,
        u" RPT AB : repeat all before"_s,
        u" RPRT : report"_s,
        u" RST : signal report"_s,
        u" RX : receiver"_s,
        u" STN : station"_s,
        u" TEMP : temperature"_s,
        u" TKS : thanks"_s,
        u" TU : thank you"_s,
        u" TX : transmitter"_s,
        u" UR : your"_s,
        u" VY : very"_s,
        u" WX : weather"_s,
        u" XYL : ex-young lady, wife"_s,
        u" YL : young lady"_s,
        u" 5NN : 599"_s,
        u" 1TT : 100"_s,
        u" "_s,
        u"          French (English)"_s,
        u"          -----------------"_s,
        u" BCP : beaucoup (many)"_s,
        u" BJR : bonjour (good morning)"_s,
        u" BSR : bonsoir (good evening)"_s,
        u" DPT : département (DDFM department)"_s,
        u" MCI : merci (thank you)"_s,
        u" PR : pour (for)"_s,
        u" SVP : s'il vous plait (please)"_s,
    };
    return t;
}

// The words of the alphabet list's headers and comments in one language.
struct HeaderWords {
    const char16_t* letters;
    const char16_t* figures;
    const char16_t* stops;
    const char16_t* endOfMessage;
    const char16_t* more;
    const char16_t* specials;
    const char16_t* transmit;
    const char16_t* wait;
    const char16_t* error;
    const char16_t* endOfWork;
    const char16_t* understood;
    const char16_t* local;
    const char16_t* seeLocal;
    const char16_t* shortcuts;
    const char16_t* seeShortcuts;
};

// The English table with the alphabet list's headers in another language; the Q codes and
// abbreviations keep their English meanings.
ReferenceListTexts translatedTexts(const HeaderWords& w) {
    ReferenceListTexts t = englishTexts();
    const QString indent = u"       "_s;
    const QString comment = u"           "_s;
    const auto title = [&](const char16_t* text) { return indent + QString::fromUtf16(text); };
    const auto underline = [&](const char16_t* text) {
        return indent + QString(QString::fromUtf16(text).size(), QLatin1Char('='));
    };
    const auto note = [&](const char16_t* text) { return comment + QString::fromUtf16(text); };
    t.alphabetHeaders = {
        {0, title(w.letters)},
        {1, underline(w.letters)},
        {30, title(w.more)},
        {31, title(w.figures)},
        {32, underline(w.figures)},
        {46, title(w.stops)},
        {47, underline(w.stops)},
        {endOfMessageLine, note(w.endOfMessage)},
        {61, title(w.more)},
        {62, title(w.specials)},
        {63, underline(w.specials)},
        {65, note(w.transmit)},
        {67, note(w.wait)},
        {69, note(w.error)},
        {71, note(w.endOfWork)},
        {73, note(w.understood)},
        {92, title(w.more)},
        {93, title(w.local)},
        {94, underline(w.local)},
        {95, title(w.seeLocal)},
        {123, title(w.more)},
        {124, title(w.shortcuts)},
        {125, underline(w.shortcuts)},
        {126, title(w.seeShortcuts)},
    };
    return t;
}

const std::map<QChar, HeaderWords>& headerWords() {
    static const std::map<QChar, HeaderWords> words{
        {u'F',
         {u"LETTRES", u"CHIFFRES", u"PONCTUATION", u"(Fin de message)", u"Suite page suivante",
          u"CARACTÈRES SPÉCIAUX", u"(Transmettez \"(\")", u"(Attendez \"&\")", u"(Erreur \"<\")",
          u"(Fin de travail \">\")", u"(Compris  )", u"CARACTÈRES LOCAUX",
          u"voir Outils/Caractères locaux", u"RACCOURCIS", u"voir Outils/Raccourcis"}},
        {u'D',
         {u"BUCHSTABEN", u"ZIFFERN", u"SATZZEICHEN", u"(Ende der Nachricht)",
          u"Fortsetzung auf der nächsten Seite", u"SONDERZEICHEN", u"(Senden \"(\")",
          u"(Warten \"&\")", u"(Fehler \"<\")", u"(Verkehrsende \">\")", u"(Verstanden  )",
          u"EIGENE ZEICHEN", u"siehe Werkzeuge/Eigene Zeichen", u"KÜRZEL",
          u"siehe Werkzeuge/Kürzel"}},
        {u'I',
         {u"LETTERE", u"CIFRE", u"PUNTEGGIATURA", u"(Fine del messaggio)",
          u"Continua alla pagina seguente", u"CARATTERI SPECIALI", u"(Trasmettete \"(\")",
          u"(Attendete \"&\")", u"(Errore \"<\")", u"(Fine del lavoro \">\")", u"(Capito  )",
          u"CARATTERI LOCALI", u"vedi Strumenti/Caratteri locali", u"SCORCIATOIE",
          u"vedi Strumenti/Scorciatoie"}},
        {u'P',
         {u"LETRAS", u"ALGARISMOS", u"PONTUAÇÃO", u"(Fim da mensagem)",
          u"Continua na página seguinte", u"CARACTERES ESPECIAIS", u"(Transmita \"(\")",
          u"(Aguarde \"&\")", u"(Erro \"<\")", u"(Fim de trabalho \">\")", u"(Entendido  )",
          u"CARACTERES LOCAIS", u"ver Ferramentas/Caracteres locais", u"ATALHOS",
          u"ver Ferramentas/Atalhos"}},
        {u'S',
         {u"LETRAS", u"CIFRAS", u"PUNTUACIÓN", u"(Fin del mensaje)",
          u"Continúa en la página siguiente", u"CARACTERES ESPECIALES", u"(Transmita \"(\")",
          u"(Espere \"&\")", u"(Error \"<\")", u"(Fin de trabajo \">\")", u"(Entendido  )",
          u"CARACTERES LOCALES", u"ver Herramientas/Caracteres locales", u"ATAJOS",
          u"ver Herramientas/Atajos"}},
        {u'M',
         {u"BETŰK", u"SZÁMJEGYEK", u"ÍRÁSJELEK", u"(Üzenet vége)", u"Folytatás a következő oldalon",
          u"KÜLÖNLEGES JELEK", u"(Adjon \"(\")", u"(Várjon \"&\")", u"(Hiba \"<\")",
          u"(Forgalom vége \">\")", u"(Értettem  )", u"SAJÁT KARAKTEREK",
          u"lásd Eszközök/Saját karakterek", u"RÖVIDÍTÉSEK", u"lásd Eszközök/Rövidítések"}},
    };
    return words;
}

} // namespace

const ReferenceListTexts& ReferenceListTexts::forLanguage(QChar language) {
    static const ReferenceListTexts english = englishTexts();
    static const std::map<QChar, ReferenceListTexts> others = [] {
        std::map<QChar, ReferenceListTexts> tables;
        for (const auto& [letter, words] : headerWords()) {
            tables.emplace(letter, translatedTexts(words));
        }
        return tables;
    }();
    const auto found = others.find(language);
    return found != others.end() ? found->second : english;
}

namespace referencelists {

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
    const QString gap = name.size() == 1 ? u"  "_s : u" "_s;
    const auto width = std::max<qsizetype>(codeWidth, code.size() + 1);
    return QLatin1Char(' ') + name + gap + code.leftJustified(width) + rhythm(code);
}

QStringList alphabetLines(const ReferenceListTexts& texts, const QStringList& localRows,
                          const QStringList& shortcutLines) {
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
        if (line == endOfMessageLine) {
            ++line; // the comment line of "+"
        }
        const auto c = static_cast<std::uint8_t>(stop);
        lines[line++] = characterLine(QChar(c), codeOf(c), stopCodeWidth);
    }
    line = prosignsLine;
    for (const auto& [name, control] : prosigns) {
        lines[line] = characterLine(QString::fromLatin1(name), codeOf(control), stopCodeWidth);
        line += 2; // each is followed by its comment
    }
    for (const auto& [index, header] : texts.alphabetHeaders) {
        lines[index] = header;
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(localRows.size(), 26); ++i) {
        lines[firstLocalLine + i] = localRows.at(i);
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(shortcutLines.size(), 26); ++i) {
        lines[firstShortcutLine + i] = shortcutLines.at(i);
    }
    return lines;
}

QString alphabetEntry(const QString& line, int index) {
    if (line.size() < 2 || line.at(1) == QLatin1Char(' ')) {
        return {};
    }
    if (index >= firstShortcutTextLine) {
        return line.mid(5);
    }
    const QChar c = line.at(1);
    for (const auto& [name, control] : prosigns) {
        if (c == QLatin1Char(name[0])) {
            return QString(QChar(control));
        }
    }
    return QString(c);
}

QString qCodeEntry(const QString& line) {
    return line.left(4);
}

QString abbreviationEntry(const QString& line) {
    if (line.size() < 2 || line.at(1) == QLatin1Char(' ')) {
        return {};
    }
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? line.mid(1) : line.mid(1, colon - 1);
}

} // namespace referencelists

} // namespace kalventor::training
