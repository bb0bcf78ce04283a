// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/referencelists.h"

#include "shell/languagetranslator.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using kalventor::training::ReferenceListTexts;
namespace lists = kalventor::training::referencelists;

namespace {

/// One list as a language shows it, kept in data/referencelists/<code>.json; the alphabet
/// without local characters or shortcuts.
QStringList keptLines(const QString& code, const QString& list) {
    // REFERENCE_LISTS_DATA is a macro naming the data directory, and the file is the language code
    // plus .json inside it.
    QFile file(QStringLiteral(REFERENCE_LISTS_DATA "/") + code + QStringLiteral(".json"));
    // An unreadable file stops the whole run through qFatal instead of letting the comparison fail
    // against an empty list.
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    // The member named by list is converted to a QStringList, one entry per displayed line.
    return QJsonDocument::fromJson(file.readAll()).object().value(list).toVariant().toStringList();
}

} // namespace

// Checks the three reference lists (alphabet, Q codes, abbreviations): their sizes, their stored
// translations, the alphabet's layout with local characters and shortcuts, and what clicking a
// line plays.
class ReferenceListsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // English sets the reference counts: 154 alphabet lines with no local characters or shortcuts,
    // 30 Q codes, 64 abbreviation lines and 24 alphabet headers.
    void listsHaveTheirLineCounts() {
        // textsIn installs the English catalogue before reading, so the counts do not depend on
        // the language an earlier test left installed.
        const auto english = textsIn(QChar(u'E'));
        QCOMPARE(lists::alphabetLines(english, {}, {}).size(), 154);
        QCOMPARE(english.qCodes.size(), 30);
        QCOMPARE(english.abbreviations.size(), 64);
        QCOMPARE(english.alphabetHeaders.size(), std::size_t(24));
        // the other languages have the alphabet's headers of their own, the same lines
        for (const char16_t letter : {u'F', u'D', u'I', u'P', u'S', u'M'}) {
            // Each letter installs another catalogue, and the first header must differ from the
            // English one, which shows the translation was actually loaded.
            const auto other = textsIn(QChar(letter));
            QCOMPARE(other.alphabetHeaders.size(), english.alphabetHeaders.size());
            QVERIFY(other.alphabetHeaders.at(0) != english.alphabetHeaders.at(0));
            QCOMPARE(lists::alphabetLines(other, {}, {}).size(), 154);
            // each title is underlined to its length
            QCOMPARE(other.alphabetHeaders.at(1).trimmed().size(),
                     other.alphabetHeaders.at(0).trimmed().size());
            // the Q codes stay in their order, since a click plays the line's first 4 characters
            QCOMPARE(other.qCodes.size(), english.qCodes.size());
            for (qsizetype i = 0; i < english.qCodes.size(); ++i) {
                // The first six characters, a code and its equals sign such as QRT =, must match
                // English while the whole line must differ, so only the meaning is translated.
                QCOMPARE(other.qCodes.at(i).left(6), english.qCodes.at(i).left(6));
                QVERIFY(other.qCodes.at(i) != english.qCodes.at(i));
            }
            // ...and every abbreviation is where it was, its meaning translated
            QCOMPARE(other.abbreviations.size(), english.abbreviations.size());
            for (qsizetype i = 0; i < english.abbreviations.size(); ++i) {
                const QString& line = english.abbreviations.at(i);
                // The colon's position is compared even when it is -1, so a title line must stay a
                // title in every language.
                const qsizetype colon = line.indexOf(QLatin1Char(':'));
                QCOMPARE(other.abbreviations.at(i).indexOf(QLatin1Char(':')), colon);
                if (colon >= 0) { // a title has none
                    QCOMPARE(other.abbreviations.at(i).left(colon), line.left(colon));
                }
            }
        }
        const auto french = textsIn(QChar(u'F'));
        // Fixed French lines pin down the actual wording, which the structural checks above cannot
        // do.
        QCOMPARE(french.alphabetHeaders.at(0), QStringLiteral("       LETTRES"));
        QCOMPARE(french.alphabetHeaders.at(30), QStringLiteral("       Suite page suivante"));
        QCOMPARE(french.qCodes.at(13), QStringLiteral("QRT = Cesser la transmission"));
        QCOMPARE(french.abbreviations.at(4), QStringLiteral(" ABT : environ"));
        // an unknown letter shows the English lines
        QCOMPARE(textsIn(QChar(u'X')).alphabetHeaders, english.alphabetHeaders);
    }

    // Every line of the three lists, in each language, down to the last space.
    void eachLanguageShowsItsLines_data() {
        QTest::addColumn<QChar>("language");
        QTest::addColumn<QString>("code");
        // The first column is the letter passed to the translator and the second is the data
        // file's code; they need not share an initial, as D with de and M with hu show.
        QTest::newRow("English") << QChar(u'E') << "en";
        QTest::newRow("French") << QChar(u'F') << "fr";
        QTest::newRow("German") << QChar(u'D') << "de";
        QTest::newRow("Italian") << QChar(u'I') << "it";
        QTest::newRow("Portuguese") << QChar(u'P') << "pt";
        QTest::newRow("Spanish") << QChar(u'S') << "es";
        QTest::newRow("Hungarian") << QChar(u'M') << "hu";
    }
    void eachLanguageShowsItsLines() {
        QFETCH(QChar, language);
        QFETCH(QString, code);
        // Unlike textsIn, this checks that install succeeded, so a missing catalogue fails here
        // instead of quietly yielding other lines.
        QVERIFY(m_translator.install(language));
        const auto texts = ReferenceListTexts::translated();
        // The stored alphabet holds no local characters or shortcuts, which matches the empty
        // lists passed here.
        QCOMPARE(lists::alphabetLines(texts, {}, {}), keptLines(code, QStringLiteral("alphabet")));
        QCOMPARE(texts.qCodes, keptLines(code, QStringLiteral("qCodes")));
        QCOMPARE(texts.abbreviations, keptLines(code, QStringLiteral("abbreviations")));
    }

    // The indices map the 154-line English alphabet: A to Z at 2 to 27, 0 to 9 at 33 to 42,
    // punctuation from 48, special signs from 64, local characters from 97 and shortcuts from 128.
    void alphabetLines_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        QTest::newRow("title") << 0 << "       LETTERS";
        QTest::newRow("A") << 2 << " A  .-    Di dah";
        QTest::newRow("Z") << 27 << " Z  --..  Dah dah di dit";
        QTest::newRow("empty") << 28 << "";
        QTest::newRow("more") << 30 << "       to be cont'd on next page";
        QTest::newRow("0") << 33 << " 0  ----- Dah dah dah dah dah";
        QTest::newRow("9") << 42 << " 9  ----. Dah dah dah dah dit";
        QTest::newRow("spacer") << 45 << " ";
        QTest::newRow("?") << 48 << " ?  ..--.. Di di dah dah di dit";
        QTest::newRow("/") << 49 << " /  -..-.  Dah di di dah dit";
        QTest::newRow(".") << 50 << " .  .-.-.- Di dah di dah di dah";
        QTest::newRow(",") << 51 << " ,  --..-- Dah dah di di dah dah";
        QTest::newRow("-") << 52 << " -  -....- Dah di di di di dah";
        QTest::newRow("=") << 53 << " =  -...-  Dah di di di dah";
        QTest::newRow("+") << 54 << " +  .-.-.  Di dah di dah dit";
        QTest::newRow("end of message") << 55 << "           (End of message)";
        QTest::newRow("'") << 56 << " '  .----. Di dah dah dah dah dit";
        QTest::newRow("quote") << 57 << " \"  .-..-. Di dah di di dah dit";
        QTest::newRow("specials") << 62 << "       SPECIALS CHARACTERS";
        QTest::newRow("kn") << 64 << " kn -.--.  Dah di dah dah dit";
        QTest::newRow("kn comment") << 65 << "           (Transmit \"(\")";
        QTest::newRow("as") << 66 << " as .-...  Di dah di di dit";
        QTest::newRow("hh") << 68 << " hh ........ Di di di di di di di dit";
        QTest::newRow("sk") << 70 << " sk ...-.- Di di di dah di dah";
        QTest::newRow("ve") << 72 << " ve ...-.  Di di di dah dit";
        QTest::newRow("understood") << 73 << "           (Understood  )";
        QTest::newRow("local title") << 93 << "       LOCAL CHARACTERS";
        QTest::newRow("local see") << 95 << "       see Tools/Local characters";
        QTest::newRow("first local") << 97 << " é  ..-..  e acute";
        // The line after the first local character is empty because only one local character is
        // supplied.
        QTest::newRow("no second local") << 98 << "";
        QTest::newRow("shortcut title") << 124 << "       SHORTCUTS";
        QTest::newRow("shortcut see") << 126 << "       see Tools/Shortcuts";
        QTest::newRow("first shortcut") << 128 << " # = cq cq de";
        // The last of the 26 shortcut lines, at 128 + 25 = 153, is a free slot holding a single
        // space, and it is also the last of the 154 lines.
        QTest::newRow("free shortcut") << 153 << " ";
    }
    void alphabetLines() {
        QFETCH(int, index);
        QFETCH(QString, line);
        // Twenty-six shortcut lines of one space each, with only the first filled, occupy indices
        // 128 to 153.
        QStringList shortcuts(26, QStringLiteral(" "));
        shortcuts[0] = QStringLiteral(" # = cq cq de");
        const auto lines = lists::alphabetLines(textsIn(QChar(u'E')),
                                                {QStringLiteral(" é  ..-..  e acute")}, shortcuts);
        QCOMPARE(lines.at(index), line);
    }

    // Q codes have no title, so QRA is index 0; the abbreviations start with a title and a
    // language heading, and the French ones follow from 55 with the English meaning in brackets.
    void qCodeAndAbbreviationLines_data() {
        QTest::addColumn<bool>("abbreviation");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        QTest::newRow("QRA") << false << 0 << "QRA = to Send location or station name";
        QTest::newRow("QSL") << false << 22 << "QSL = to Acknowledge";
        QTest::newRow("QTR") << false << 29 << "QTR = to Send Time";
        QTest::newRow("title") << true << 0 << "                              ABBREVIATIONS";
        QTest::newRow("English") << true << 2 << "          English";
        QTest::newRow("ABT") << true << 4 << " ABT : about";
        QTest::newRow("CQ") << true << 10 << " CQ : seek you, call";
        QTest::newRow("RPT AA") << true << 37 << " RPT AA : repeat all after";
        QTest::newRow("1TT") << true << 53 << " 1TT : 100";
        QTest::newRow("blank") << true << 54 << " ";
        QTest::newRow("French") << true << 55 << "          French (English)";
        QTest::newRow("DPT") << true << 60 << " DPT : département (DDFM department)";
        QTest::newRow("SVP") << true << 63 << " SVP : s'il vous plait (please)";
    }
    void qCodeAndAbbreviationLines() {
        QFETCH(bool, abbreviation);
        QFETCH(int, index);
        QFETCH(QString, line);
        const auto english = textsIn(QChar(u'E'));
        QCOMPARE((abbreviation ? english.abbreviations : english.qCodes).at(index), line);
    }

    // alphabetEntry also takes the line's index in alphabetLines, matching the indices of
    // alphabetLines_data, for example 64 for kn.
    void entriesPlayWhatTheLineNames_data() {
        QTest::addColumn<int>("list"); // 0 alphabet, 1 Q codes, 2 abbreviations
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("played");
        QTest::newRow("letter") << 0 << " A  .-    Di dah" << 2 << "A";
        // Each two-letter special sign plays as one control character, not as two letters.
        QTest::newRow("kn is one sign") << 0 << " kn -.--.  Dah di dah dah dit" << 64 << "\x03";
        QTest::newRow("as") << 0 << " as .-...  Di dah di di dit" << 66 << "\x01";
        QTest::newRow("hh") << 0 << " hh ........ Di di di di di di di dit" << 68 << "\x02";
        QTest::newRow("sk") << 0 << " sk ...-.- Di di di dah di dah" << 70 << "\x04";
        QTest::newRow("ve") << 0 << " ve ...-.  Di di di dah dit" << 72 << "\x05";
        QTest::newRow("title") << 0 << "       LETTERS" << 0 << "";
        QTest::newRow("empty") << 0 << "" << 28 << "";
        QTest::newRow("local") << 0 << " é  ..-..  e acute" << 97 << "é";
        // A shortcut plays the text after the equals sign, while a free shortcut line of one space
        // plays nothing.
        QTest::newRow("shortcut") << 0 << " # = cq cq de" << 128 << "cq cq de";
        QTest::newRow("free shortcut") << 0 << " " << 130 << "";
        // A Q code plays its code followed by one space.
        QTest::newRow("QSL") << 1 << "QSL = to Acknowledge" << 22 << "QSL ";
        // An abbreviation plays the text before the colon without the leading space but with one
        // trailing space; titles and blank lines play nothing.
        QTest::newRow("RPT AA") << 2 << " RPT AA : repeat all after" << 37 << "RPT AA ";
        QTest::newRow("abbreviation title") << 2 << "          English" << 2 << "";
        QTest::newRow("abbreviation blank") << 2 << " " << 54 << "";
    }
    void entriesPlayWhatTheLineNames() {
        QFETCH(int, list);
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, played);
        // list selects which of the three entry functions is applied, and only alphabetEntry uses
        // the index.
        const QString entry = list == 0   ? lists::alphabetEntry(line, index)
                              : list == 1 ? lists::qCodeEntry(line)
                                          : lists::abbreviationEntry(line);
        QCOMPARE(entry, played);
    }

private:
    /// The lines with the program's catalogue of `language` installed, as the window does.
    ReferenceListTexts textsIn(QChar language) {
        // The result of install is not checked, so an unknown letter still returns texts, which
        // the English comparison at the end of listsHaveTheirLineCounts relies on.
        m_translator.install(language);
        return ReferenceListTexts::translated();
    }

    // One translator serves every test; the tests rely on the most recent install deciding what
    // ReferenceListTexts::translated returns, so install must come before translated.
    kalventor::shell::LanguageTranslator m_translator;
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ReferenceListsTest)
#include "referenceliststest.moc"
