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
    /// The meanings of the Q codes, in the English list's order.
    std::array<const char16_t*, 30> qMeanings;
    /// The abbreviations' list, whole: the same abbreviations, their meanings in this language.
    std::array<const char16_t*, 64> abbreviations;
};

// The English table with the alphabet list's headers, the Q codes' meanings and the
// abbreviations' list in another language.
ReferenceListTexts translatedTexts(const HeaderWords& w) {
    ReferenceListTexts t = englishTexts();
    t.abbreviations.clear();
    for (const char16_t* line : w.abbreviations) {
        t.abbreviations.append(QString::fromUtf16(line));
    }
    constexpr qsizetype codeAndEquals = 6; // "QRA = "
    for (std::size_t i = 0; i < w.qMeanings.size(); ++i) {
        QString& line = t.qCodes[static_cast<qsizetype>(i)];
        line = line.left(codeAndEquals) + QString::fromUtf16(w.qMeanings.at(i));
    }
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
         {u"LETTRES",
          u"CHIFFRES",
          u"PONCTUATION",
          u"(Fin de message)",
          u"Suite page suivante",
          u"CARACTÈRES SPÉCIAUX",
          u"(Transmettez \"(\")",
          u"(Attendez \"&\")",
          u"(Erreur \"<\")",
          u"(Fin de travail \">\")",
          u"(Compris  )",
          u"CARACTÈRES LOCAUX",
          u"voir Outils/Caractères locaux",
          u"RACCOURCIS",
          u"voir Outils/Raccourcis",
          {u"Indiquer le nom ou le lieu de la station",
           u"Indiquer la distance entre les stations",
           u"Indiquer la fréquence",
           u"Signaler une dérive de fréquence",
           u"Indiquer la tonalité du signal",
           u"Indiquer l'intelligibilité du signal",
           u"Être occupé",
           u"Être brouillé",
           u"Être gêné par les parasites",
           u"Augmenter la puissance",
           u"Diminuer la puissance",
           u"Transmettre plus vite",
           u"Transmettre plus lentement",
           u"Cesser la transmission",
           u"Dire s'il y a quelque chose à transmettre",
           u"Être prêt",
           u"Rappeler plus tard",
           u"Indiquer l'indicatif de la station appelante",
           u"Indiquer la force du signal",
           u"Signaler un évanouissement (fading)",
           u"Signaler une mauvaise manipulation",
           u"Écouter entre les signaux",
           u"Accuser réception",
           u"Communiquer par radio",
           u"Relayer la communication",
           u"Transmettre sur la même fréquence",
           u"Transmettre une série de V",
           u"Transmettre sur une autre fréquence",
           u"Indiquer la position géographique",
           u"Indiquer l'heure"},
          {u"                              ABRÉVIATIONS",
           u"                              ============",
           u"          Anglais",
           u"          -------",
           u" ABT : environ",
           u" ANT : antenne",
           u" BURO : bureau QSL",
           u" CFM : confirmer",
           u" CLDY : nuageux",
           u" CLR : dégagé",
           u" CQ : appel général",
           u" CUL : à plus tard",
           u" DR : cher",
           u" DX : longue distance",
           u" FB : très bien",
           u" FER : pour",
           u" GA : bon après-midi",
           u" GB : au revoir",
           u" GD : bonjour ou bon",
           u" GE : bonsoir",
           u" GL : bonne chance",
           u" GM : bonjour (matin)",
           u" GN : bonne nuit",
           u" GP : antenne ground plane",
           u" HPE : espère",
           u" HPECUAGN : espère vous revoir",
           u" HPECUL : espère à plus tard",
           u" HW : comment",
           u" LW : long fil",
           u" MNI : beaucoup",
           u" NR : près de ou numéro de série",
           u" OM : ami radioamateur",
           u" PSE : s'il vous plaît",
           u" PWR : puissance",
           u" R : reçu, OK",
           u" RIG : équipement",
           u" RPT : répétez",
           u" RPT AA : répétez tout après",
           u" RPT AB : répétez tout avant",
           u" RPRT : report",
           u" RST : report de signal",
           u" RX : récepteur",
           u" STN : station",
           u" TEMP : température",
           u" TKS : merci",
           u" TU : merci",
           u" TX : émetteur",
           u" UR : votre",
           u" VY : très",
           u" WX : météo",
           u" XYL : épouse",
           u" YL : demoiselle",
           u" 5NN : 599",
           u" 1TT : 100",
           u" ",
           u"          Français",
           u"          --------",
           u" BCP : beaucoup",
           u" BJR : bonjour",
           u" BSR : bonsoir",
           u" DPT : département",
           u" MCI : merci",
           u" PR : pour",
           u" SVP : s'il vous plait"}}},
        {u'D',
         {u"BUCHSTABEN",
          u"ZIFFERN",
          u"SATZZEICHEN",
          u"(Ende der Nachricht)",
          u"Fortsetzung auf der nächsten Seite",
          u"SONDERZEICHEN",
          u"(Senden \"(\")",
          u"(Warten \"&\")",
          u"(Fehler \"<\")",
          u"(Verkehrsende \">\")",
          u"(Verstanden  )",
          u"EIGENE ZEICHEN",
          u"siehe Werkzeuge/Eigene Zeichen",
          u"KÜRZEL",
          u"siehe Werkzeuge/Kürzel",
          {u"Standort oder Name der Station angeben",
           u"Entfernung zwischen den Stationen angeben",
           u"Frequenz angeben",
           u"Frequenzdrift melden",
           u"Tonqualität des Signals angeben",
           u"Verständlichkeit des Signals angeben",
           u"Beschäftigt sein",
           u"Gestört werden",
           u"Durch atmosphärische Störungen beeinträchtigt sein",
           u"Leistung erhöhen",
           u"Leistung verringern",
           u"Schneller geben",
           u"Langsamer geben",
           u"Senden einstellen",
           u"Mitteilen, ob etwas zu senden ist",
           u"Bereit sein",
           u"Später rufen",
           u"Rufzeichen der rufenden Station angeben",
           u"Signalstärke angeben",
           u"Schwund (Fading) melden",
           u"Schlechte Tastung melden",
           u"Zwischen den Zeichen hören",
           u"Empfang bestätigen",
           u"Funkverbindung haben",
           u"Verbindung weiterleiten",
           u"Auf derselben Frequenz senden",
           u"Eine Reihe von V senden",
           u"Auf einer anderen Frequenz senden",
           u"Standort angeben",
           u"Uhrzeit angeben"},
          {u"                              ABKÜRZUNGEN",
           u"                              ===========",
           u"          Englisch",
           u"          --------",
           u" ABT : ungefähr",
           u" ANT : Antenne",
           u" BURO : QSL-Büro",
           u" CFM : bestätigen",
           u" CLDY : bewölkt",
           u" CLR : klar",
           u" CQ : allgemeiner Anruf",
           u" CUL : bis später",
           u" DR : lieber",
           u" DX : große Entfernung",
           u" FB : sehr gut",
           u" FER : für",
           u" GA : guten Tag (Nachmittag)",
           u" GB : auf Wiedersehen",
           u" GD : guten Tag oder gut",
           u" GE : guten Abend",
           u" GL : viel Glück",
           u" GM : guten Morgen",
           u" GN : gute Nacht",
           u" GP : Groundplane-Antenne",
           u" HPE : hoffe",
           u" HPECUAGN : hoffe auf Wiederhören",
           u" HPECUL : hoffe bis später",
           u" HW : wie",
           u" LW : Langdrahtantenne",
           u" MNI : viele",
           u" NR : nahe oder laufende Nummer",
           u" OM : Funkfreund",
           u" PSE : bitte",
           u" PWR : Leistung",
           u" R : verstanden, OK",
           u" RIG : Station, Gerät",
           u" RPT : wiederholen",
           u" RPT AA : alles nach ... wiederholen",
           u" RPT AB : alles vor ... wiederholen",
           u" RPRT : Rapport",
           u" RST : Signalrapport",
           u" RX : Empfänger",
           u" STN : Station",
           u" TEMP : Temperatur",
           u" TKS : danke",
           u" TU : danke dir",
           u" TX : Sender",
           u" UR : dein, Ihr",
           u" VY : sehr",
           u" WX : Wetter",
           u" XYL : Ehefrau",
           u" YL : junge Dame",
           u" 5NN : 599",
           u" 1TT : 100",
           u" ",
           u"          Französisch (Deutsch)",
           u"          ---------------------",
           u" BCP : beaucoup (viel)",
           u" BJR : bonjour (guten Tag)",
           u" BSR : bonsoir (guten Abend)",
           u" DPT : département (Departement)",
           u" MCI : merci (danke)",
           u" PR : pour (für)",
           u" SVP : s'il vous plait (bitte)"}}},
        {u'I',
         {u"LETTERE",
          u"CIFRE",
          u"PUNTEGGIATURA",
          u"(Fine del messaggio)",
          u"Continua alla pagina seguente",
          u"CARATTERI SPECIALI",
          u"(Trasmettete \"(\")",
          u"(Attendete \"&\")",
          u"(Errore \"<\")",
          u"(Fine del lavoro \">\")",
          u"(Capito  )",
          u"CARATTERI LOCALI",
          u"vedi Strumenti/Caratteri locali",
          u"SCORCIATOIE",
          u"vedi Strumenti/Scorciatoie",
          {u"Indicare il nome o la località della stazione",
           u"Indicare la distanza tra le stazioni",
           u"Indicare la frequenza",
           u"Segnalare una deriva di frequenza",
           u"Indicare la tonalità del segnale",
           u"Indicare la comprensibilità del segnale",
           u"Essere occupato",
           u"Essere disturbato",
           u"Essere disturbato da scariche atmosferiche",
           u"Aumentare la potenza",
           u"Diminuire la potenza",
           u"Trasmettere più velocemente",
           u"Trasmettere più lentamente",
           u"Cessare la trasmissione",
           u"Dire se c'è qualcosa da trasmettere",
           u"Essere pronto",
           u"Richiamare più tardi",
           u"Indicare il nominativo della stazione chiamante",
           u"Indicare la forza del segnale",
           u"Segnalare evanescenza (fading)",
           u"Segnalare una manipolazione difettosa",
           u"Ascoltare tra i segnali",
           u"Confermare la ricezione",
           u"Comunicare via radio",
           u"Ritrasmettere la comunicazione",
           u"Trasmettere sulla stessa frequenza",
           u"Trasmettere una serie di V",
           u"Trasmettere su un'altra frequenza",
           u"Indicare la posizione geografica",
           u"Indicare l'ora"},
          {u"                              ABBREVIAZIONI",
           u"                              =============",
           u"          Inglese",
           u"          -------",
           u" ABT : circa",
           u" ANT : antenna",
           u" BURO : ufficio QSL",
           u" CFM : confermare",
           u" CLDY : nuvoloso",
           u" CLR : sereno",
           u" CQ : chiamata generale",
           u" CUL : a più tardi",
           u" DR : caro",
           u" DX : lunga distanza",
           u" FB : molto bene",
           u" FER : per",
           u" GA : buon pomeriggio",
           u" GB : arrivederci",
           u" GD : buongiorno o buono",
           u" GE : buonasera",
           u" GL : buona fortuna",
           u" GM : buongiorno (mattino)",
           u" GN : buonanotte",
           u" GP : antenna ground plane",
           u" HPE : spero",
           u" HPECUAGN : spero di risentirci",
           u" HPECUL : spero a più tardi",
           u" HW : come",
           u" LW : filo lungo",
           u" MNI : molti",
           u" NR : vicino o numero progressivo",
           u" OM : amico radioamatore",
           u" PSE : per favore",
           u" PWR : potenza",
           u" R : ricevuto, OK",
           u" RIG : apparato",
           u" RPT : ripetere",
           u" RPT AA : ripetere tutto dopo",
           u" RPT AB : ripetere tutto prima",
           u" RPRT : rapporto",
           u" RST : rapporto del segnale",
           u" RX : ricevitore",
           u" STN : stazione",
           u" TEMP : temperatura",
           u" TKS : grazie",
           u" TU : grazie a te",
           u" TX : trasmettitore",
           u" UR : tuo",
           u" VY : molto",
           u" WX : tempo (meteo)",
           u" XYL : moglie",
           u" YL : signorina",
           u" 5NN : 599",
           u" 1TT : 100",
           u" ",
           u"          Francese (Italiano)",
           u"          -------------------",
           u" BCP : beaucoup (molto)",
           u" BJR : bonjour (buongiorno)",
           u" BSR : bonsoir (buonasera)",
           u" DPT : département (dipartimento)",
           u" MCI : merci (grazie)",
           u" PR : pour (per)",
           u" SVP : s'il vous plait (per favore)"}}},
        {u'P',
         {u"LETRAS",
          u"ALGARISMOS",
          u"PONTUAÇÃO",
          u"(Fim da mensagem)",
          u"Continua na página seguinte",
          u"CARACTERES ESPECIAIS",
          u"(Transmita \"(\")",
          u"(Aguarde \"&\")",
          u"(Erro \"<\")",
          u"(Fim de trabalho \">\")",
          u"(Entendido  )",
          u"CARACTERES LOCAIS",
          u"ver Ferramentas/Caracteres locais",
          u"ATALHOS",
          u"ver Ferramentas/Atalhos",
          {u"Indicar o nome ou o local da estação",
           u"Indicar a distância entre as estações",
           u"Indicar a frequência",
           u"Informar que a frequência varia",
           u"Indicar a tonalidade do sinal",
           u"Indicar a inteligibilidade do sinal",
           u"Estar ocupado",
           u"Ter interferências",
           u"Ter ruído atmosférico",
           u"Aumentar a potência",
           u"Diminuir a potência",
           u"Transmitir mais depressa",
           u"Transmitir mais devagar",
           u"Parar de transmitir",
           u"Informar se há algo a transmitir",
           u"Estar pronto",
           u"Chamar mais tarde",
           u"Indicar o indicativo da estação que chama",
           u"Indicar a intensidade do sinal",
           u"Informar que há desvanecimento (fading)",
           u"Informar que a manipulação é má",
           u"Escutar entre os sinais",
           u"Acusar a receção",
           u"Comunicar via rádio",
           u"Retransmitir a comunicação",
           u"Transmitir na mesma frequência",
           u"Transmitir uma série de V",
           u"Transmitir noutra frequência",
           u"Indicar a posição geográfica",
           u"Indicar a hora"},
          {u"                              ABREVIATURAS",
           u"                              ============",
           u"          Inglês",
           u"          ------",
           u" ABT : cerca de",
           u" ANT : antena",
           u" BURO : bureau QSL",
           u" CFM : confirmar",
           u" CLDY : nublado",
           u" CLR : limpo",
           u" CQ : chamada geral",
           u" CUL : até logo",
           u" DR : caro",
           u" DX : longa distância",
           u" FB : muito bem",
           u" FER : para",
           u" GA : boa tarde",
           u" GB : adeus",
           u" GD : bom dia ou bom",
           u" GE : boa noite (ao fim da tarde)",
           u" GL : boa sorte",
           u" GM : bom dia (manhã)",
           u" GN : boa noite",
           u" GP : antena ground plane",
           u" HPE : espero",
           u" HPECUAGN : espero voltar a ouvi-lo",
           u" HPECUL : espero até logo",
           u" HW : como",
           u" LW : fio longo",
           u" MNI : muitos",
           u" NR : perto ou número de série",
           u" OM : amigo radioamador",
           u" PSE : por favor",
           u" PWR : potência",
           u" R : recebido, OK",
           u" RIG : equipamento",
           u" RPT : repita",
           u" RPT AA : repita tudo depois de",
           u" RPT AB : repita tudo antes de",
           u" RPRT : relatório",
           u" RST : relatório do sinal",
           u" RX : recetor",
           u" STN : estação",
           u" TEMP : temperatura",
           u" TKS : obrigado",
           u" TU : obrigado",
           u" TX : emissor",
           u" UR : seu",
           u" VY : muito",
           u" WX : tempo (meteorologia)",
           u" XYL : esposa",
           u" YL : menina",
           u" 5NN : 599",
           u" 1TT : 100",
           u" ",
           u"          Francês (Português)",
           u"          -------------------",
           u" BCP : beaucoup (muito)",
           u" BJR : bonjour (bom dia)",
           u" BSR : bonsoir (boa noite)",
           u" DPT : département (departamento)",
           u" MCI : merci (obrigado)",
           u" PR : pour (para)",
           u" SVP : s'il vous plait (por favor)"}}},
        {u'S',
         {u"LETRAS",
          u"CIFRAS",
          u"PUNTUACIÓN",
          u"(Fin del mensaje)",
          u"Continúa en la página siguiente",
          u"CARACTERES ESPECIALES",
          u"(Transmita \"(\")",
          u"(Espere \"&\")",
          u"(Error \"<\")",
          u"(Fin de trabajo \">\")",
          u"(Entendido  )",
          u"CARACTERES LOCALES",
          u"ver Herramientas/Caracteres locales",
          u"ATAJOS",
          u"ver Herramientas/Atajos",
          {u"Indicar el nombre o el lugar de la estación",
           u"Indicar la distancia entre las estaciones",
           u"Indicar la frecuencia",
           u"Informar de que la frecuencia varía",
           u"Indicar la tonalidad de la señal",
           u"Indicar la inteligibilidad de la señal",
           u"Estar ocupado",
           u"Tener interferencias",
           u"Tener ruido atmosférico",
           u"Aumentar la potencia",
           u"Reducir la potencia",
           u"Transmitir más deprisa",
           u"Transmitir más despacio",
           u"Dejar de transmitir",
           u"Informar si hay algo que transmitir",
           u"Estar preparado",
           u"Llamar más tarde",
           u"Indicar el indicativo de la estación que llama",
           u"Indicar la intensidad de la señal",
           u"Informar de desvanecimiento (fading)",
           u"Informar de una mala manipulación",
           u"Escuchar entre las señales",
           u"Acusar recibo",
           u"Comunicar por radio",
           u"Retransmitir la comunicación",
           u"Transmitir en la misma frecuencia",
           u"Transmitir una serie de V",
           u"Transmitir en otra frecuencia",
           u"Indicar la posición geográfica",
           u"Indicar la hora"},
          {u"                              ABREVIATURAS",
           u"                              ============",
           u"          Inglés",
           u"          ------",
           u" ABT : aproximadamente",
           u" ANT : antena",
           u" BURO : oficina QSL",
           u" CFM : confirmar",
           u" CLDY : nublado",
           u" CLR : despejado",
           u" CQ : llamada general",
           u" CUL : hasta luego",
           u" DR : querido",
           u" DX : larga distancia",
           u" FB : muy bien",
           u" FER : para",
           u" GA : buenas tardes",
           u" GB : adiós",
           u" GD : buenos días o bueno",
           u" GE : buenas noches (tarde)",
           u" GL : buena suerte",
           u" GM : buenos días (mañana)",
           u" GN : buenas noches",
           u" GP : antena ground plane",
           u" HPE : espero",
           u" HPECUAGN : espero volver a oírle",
           u" HPECUL : espero hasta luego",
           u" HW : cómo",
           u" LW : hilo largo",
           u" MNI : muchos",
           u" NR : cerca o número de serie",
           u" OM : amigo radioaficionado",
           u" PSE : por favor",
           u" PWR : potencia",
           u" R : recibido, OK",
           u" RIG : equipo",
           u" RPT : repita",
           u" RPT AA : repita todo después de",
           u" RPT AB : repita todo antes de",
           u" RPRT : informe",
           u" RST : informe de señal",
           u" RX : receptor",
           u" STN : estación",
           u" TEMP : temperatura",
           u" TKS : gracias",
           u" TU : gracias a usted",
           u" TX : transmisor",
           u" UR : su",
           u" VY : muy",
           u" WX : tiempo (meteorología)",
           u" XYL : esposa",
           u" YL : señorita",
           u" 5NN : 599",
           u" 1TT : 100",
           u" ",
           u"          Francés (Español)",
           u"          -----------------",
           u" BCP : beaucoup (mucho)",
           u" BJR : bonjour (buenos días)",
           u" BSR : bonsoir (buenas noches)",
           u" DPT : département (departamento)",
           u" MCI : merci (gracias)",
           u" PR : pour (para)",
           u" SVP : s'il vous plait (por favor)"}}},
        {u'M',
         {u"BETŰK",
          u"SZÁMJEGYEK",
          u"ÍRÁSJELEK",
          u"(Üzenet vége)",
          u"Folytatás a következő oldalon",
          u"KÜLÖNLEGES JELEK",
          u"(Adjon \"(\")",
          u"(Várjon \"&\")",
          u"(Hiba \"<\")",
          u"(Forgalom vége \">\")",
          u"(Értettem  )",
          u"SAJÁT KARAKTEREK",
          u"lásd Eszközök/Saját karakterek",
          u"RÖVIDÍTŐJELEK",
          u"lásd Eszközök/Rövidítőjelek",
          {u"Az állomás nevének vagy helyének megadása",
           u"Az állomások távolságának megadása",
           u"A frekvencia megadása",
           u"Frekvenciavándorlás jelzése",
           u"A jel hangszínének megadása",
           u"A jel érthetőségének megadása",
           u"Foglalt",
           u"Zavarás",
           u"Légköri zavarok",
           u"Teljesítmény növelése",
           u"Teljesítmény csökkentése",
           u"Gyorsabb adás",
           u"Lassabb adás",
           u"Adás befejezése",
           u"Van-e valami adnivaló",
           u"Készen állok",
           u"Hívjon később",
           u"A hívó állomás hívójelének megadása",
           u"A jelerősség megadása",
           u"Fading (elhalkulás) jelzése",
           u"Rossz billentyűzés jelzése",
           u"Hallgatás a jelek között",
           u"Vétel nyugtázása",
           u"Rádiós összeköttetés",
           u"Az üzenet továbbítása",
           u"Adás ugyanazon a frekvencián",
           u"V betűk sorozatának adása",
           u"Adás másik frekvencián",
           u"A földrajzi hely megadása",
           u"A pontos idő megadása"},
          {u"                              RÖVIDÍTÉSEK",
           u"                              ===========",
           u"          Angol",
           u"          -----",
           u" ABT : körülbelül",
           u" ANT : antenna",
           u" BURO : QSL iroda",
           u" CFM : megerősít",
           u" CLDY : felhős",
           u" CLR : tiszta",
           u" CQ : általános hívás",
           u" CUL : viszonthallásra",
           u" DR : kedves",
           u" DX : nagy távolság",
           u" FB : nagyon jó",
           u" FER : részére",
           u" GA : jó napot (délután)",
           u" GB : viszontlátásra",
           u" GD : jó napot vagy jó",
           u" GE : jó estét",
           u" GL : sok szerencsét",
           u" GM : jó reggelt",
           u" GN : jó éjszakát",
           u" GP : ground plane antenna",
           u" HPE : remélem",
           u" HPECUAGN : remélem, újra hallom",
           u" HPECUL : remélem, később hallom",
           u" HW : hogyan",
           u" LW : hosszúhuzal-antenna",
           u" MNI : sok",
           u" NR : közel vagy sorszám",
           u" OM : rádióamatőr barát",
           u" PSE : kérem",
           u" PWR : teljesítmény",
           u" R : vettem, OK",
           u" RIG : berendezés",
           u" RPT : ismételje",
           u" RPT AA : ismételjen mindent ... után",
           u" RPT AB : ismételjen mindent ... előtt",
           u" RPRT : riport",
           u" RST : jelriport",
           u" RX : vevő",
           u" STN : állomás",
           u" TEMP : hőmérséklet",
           u" TKS : köszönöm",
           u" TU : köszönöm",
           u" TX : adó",
           u" UR : az Ön",
           u" VY : nagyon",
           u" WX : időjárás",
           u" XYL : feleség",
           u" YL : fiatal hölgy",
           u" 5NN : 599",
           u" 1TT : 100",
           u" ",
           u"          Francia (magyar)",
           u"          ----------------",
           u" BCP : beaucoup (sok)",
           u" BJR : bonjour (jó napot)",
           u" BSR : bonsoir (jó estét)",
           u" DPT : département (megye)",
           u" MCI : merci (köszönöm)",
           u" PR : pour (részére)",
           u" SVP : s'il vous plait (kérem)"}}},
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
