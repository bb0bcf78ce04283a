// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "morse/morsetable.h"

#include <QTest>
#include <array>
#include <string>
#include <utility>

using kalventor::morse::MorseTable;

class MorseTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builtInTableHasTheDocumentedEntries() {
        const auto& table = MorseTable::standardTable();
        int nonEmpty = 0;
        // Counts every code point in the table that has a non-empty code.
        for (int c = 0; c < MorseTable::size; ++c) {
            nonEmpty += table.code(static_cast<std::uint8_t>(c)).empty() ? 0 : 1;
        }
        // 87 is 26 capitals, 26 lower-case letters, 10 figures and the 25 other entries listed in
        // the next test.
        QCOMPARE(nonEmpty, 87);
    }

    void everyBuiltInEntryMatchesTheReference() {
        // ITU-R M.1677 letters and figures, then the punctuation and prosigns, written out
        // independently of the table under test
        const char* const letters[26] = {".-",   "-...", "-.-.", "-..",  ".",    "..-.", "--.",
                                         "....", "..",   ".---", "-.-",  ".-..", "--",   "-.",
                                         "---",  ".--.", "--.-", ".-.",  "...",  "-",    "..-",
                                         "...-", ".--",  "-..-", "-.--", "--.."};
        const char* const figures[10] = {"-----", ".----", "..---", "...--", "....-",
                                         ".....", "-....", "--...", "---..", "----."};
        // Every slot starts empty, so any character not filled in below must have no code.
        std::array<std::string, MorseTable::size> expected{};
        for (int i = 0; i < 26; ++i) {
            // Lower-case letters carry the same code as their capitals.
            expected.at(std::size_t('A' + i)) = letters[i];
            expected.at(std::size_t('a' + i)) = letters[i];
        }
        for (int i = 0; i < 10; ++i) {
            expected.at(std::size_t('0' + i)) = figures[i];
        }
        // Control codes 1 to 4 share their codes with "&", "<", "(" and ">", which the
        // reverse-lookup test relies on; .at throws if a character lies outside the table.
        const std::pair<int, const char*> others[] = {
            {1, ".-..."},    {2, "........"}, {3, "-.--."},     {4, "...-.-"},   {5, "...-."},
            {'!', "-.-.--"}, {'"', ".-..-."}, {'$', "...-..-"}, {'&', ".-..."},  {'\'', ".----."},
            {'(', "-.--."},  {')', "-.--.-"}, {'+', ".-.-."},   {',', "--..--"}, {'-', "-....-"},
            {'.', ".-.-.-"}, {'/', "-..-."},  {':', "---..."},  {';', "-.-.-."}, {'<', "........"},
            {'=', "-...-"},  {'>', "...-.-"}, {'?', "..--.."},  {'@', ".--.-."}, {'_', "..--.-"}};
        for (const auto& [c, code] : others) {
            expected.at(std::size_t(c)) = code;
        }
        const auto& table = MorseTable::standardTable();
        int defined = 0;
        for (int c = 0; c < MorseTable::size; ++c) {
            const auto& entry = table.code(static_cast<std::uint8_t>(c));
            // The failure message gives the number of the character that differs.
            QVERIFY2(entry == expected.at(std::size_t(c)), qPrintable(QString::number(c)));
            defined += entry.empty() ? 0 : 1;
        }
        QCOMPARE(defined, 87);
    }

    void codes_data() {
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("code");
        QTest::newRow("A") << int('A') << ".-";
        QTest::newRow("a same as A") << int('a') << ".-";
        QTest::newRow("Q") << int('Q') << "--.-";
        QTest::newRow("0") << int('0') << "-----";
        QTest::newRow("9") << int('9') << "----.";
        QTest::newRow("AS control 1") << 1 << ".-...";
        QTest::newRow("HH control 2") << 2 << "........";
        QTest::newRow("KN control 3") << 3 << "-.--.";
        QTest::newRow("SK control 4") << 4 << "...-.-";
        QTest::newRow("VE control 5") << 5 << "...-.";
        QTest::newRow("dollar") << int('$') << "...-..-";
        QTest::newRow("at sign") << int('@') << ".--.-.";
        QTest::newRow("underscore") << int('_') << "..--.-";
        // Space, "#" and é have no code in the built-in table.
        QTest::newRow("space has no entry") << 32 << "";
        QTest::newRow("number sign") << int('#') << "";
        QTest::newRow("e acute") << 0xE9 << "";
    }
    void codes() {
        QFETCH(int, character);
        QFETCH(QString, code);
        const auto& entry = MorseTable::standardTable().code(static_cast<std::uint8_t>(character));
        QCOMPARE(QString::fromStdString(entry), code);
    }

    void playability_data() {
        QTest::addColumn<int>("character");
        QTest::addColumn<bool>("playable");
        // Space plays although it has no code, as a word gap; control 6 and é have neither a code
        // nor a way to play.
        QTest::newRow("space plays as a word gap") << 32 << true;
        QTest::newRow("number sign") << int('#') << false;
        QTest::newRow("percent") << int('%') << false;
        QTest::newRow("control 1 from the reference list") << 1 << true;
        QTest::newRow("control 6") << 6 << false;
        QTest::newRow("e acute before it is local") << 0xE9 << false;
    }
    void playability() {
        QFETCH(int, character);
        QFETCH(bool, playable);
        QCOMPARE(MorseTable::standardTable().isPlayable(static_cast<std::uint8_t>(character)),
                 playable);
    }

    // Where a control code and a punctuation mark share signs, the lookup returns the control
    // code, and ".-" returns the capital rather than the lower-case letter.
    void reverseLookupPrefersControlCodes_data() {
        QTest::addColumn<QString>("signs");
        QTest::addColumn<int>("expected");
        QTest::newRow("KN before open bracket") << "-.--." << 3;
        QTest::newRow("AS before ampersand") << ".-..." << 1;
        QTest::newRow("HH before less-than") << "........" << 2;
        QTest::newRow("SK before greater-than") << "...-.-" << 4;
        QTest::newRow("A is the capital") << ".-" << int('A');
        QTest::newRow("plus") << ".-.-." << int('+');
    }
    void reverseLookupPrefersControlCodes() {
        QFETCH(QString, signs);
        QFETCH(int, expected);
        const auto found = MorseTable::standardTable().findCharacter(signs.toStdString());
        QVERIFY(found.has_value());
        QCOMPARE(int(*found), expected);
    }

    void unknownSignsFindNothing() {
        QVERIFY(!MorseTable::standardTable().findCharacter("------").has_value());
        // An empty sign string finds nothing, even though space and many other characters have
        // empty codes.
        QVERIFY(!MorseTable::standardTable().findCharacter("").has_value());
    }

    void workingCopyChangesLeaveTheBuiltInTableAlone() {
        MorseTable working = MorseTable::standardTable();
        // The stored code is "..-..", without the trailing x, and giving é a code makes it
        // playable in this copy.
        working.setCode(0xE9, "..-..x");
        QCOMPARE(working.code(0xE9), std::string("..-.."));
        QVERIFY(working.isPlayable(0xE9));
        // The copy is independent: the built-in table still has no code for é, and "!" keeps its
        // own code after the copy changes it.
        QVERIFY(MorseTable::standardTable().code(0xE9).empty());
        working.setCode('!', "..");
        QCOMPARE(MorseTable::standardTable().code('!'), std::string("-.-.--"));
    }
};

QTEST_GUILESS_MAIN(MorseTableTest)
#include "morsetabletest.moc"
