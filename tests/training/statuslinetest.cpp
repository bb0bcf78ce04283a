// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/statusline.h"

#include <QTest>

using kalventor::training::StatusLine;
using kalventor::training::StatusLineTexts;

class StatusLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row sets the four options and a remaining count. The expected text joins the option
    // words with ' / ' and ends with the real speed.
    void describesOptionsAndRemainingCharacters_data() {
        QTest::addColumn<bool>("randomLength");
        QTest::addColumn<bool>("leadingV");
        QTest::addColumn<bool>("nonMixed");
        QTest::addColumn<bool>("callsigns");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle defaults")
            << false << false << false << false << 0
            << QStringLiteral("Word length= 5 / No leading Vs / Mixed Characters / Spacing "
                              "between characters=1 / 12 wpm");
        // A remaining count of 250 is shown as 249. The second line appears only above 1, so the
        // rows with 0 and 1 give a single line.
        QTest::newRow("just after play of 250")
            << true << true << true << false << 250
            << QStringLiteral("Word length= Random / Leading Vs / Non-mixed characters / Spacing "
                              "between characters=1 / 12 wpm\nCharacters remaining = 249");
        // The callsigns flag replaces the Mixed Characters wording.
        QTest::newRow("call signs, last character")
            << false << false << false << true << 1
            << QStringLiteral("Word length= 5 / No leading Vs / Callsigns / Spacing between "
                              "characters=1 / 12 wpm");
    }
    void describesOptionsAndRemainingCharacters() {
        QFETCH(bool, randomLength);
        QFETCH(bool, leadingV);
        QFETCH(bool, nonMixed);
        QFETCH(bool, callsigns);
        QFETCH(int, remaining);
        QFETCH(QString, text);
        StatusLine line;
        line.randomLength = randomLength;
        line.leadingV = leadingV;
        line.nonMixed = nonMixed;
        line.callsigns = callsigns;
        line.realSpeed = QStringLiteral("12 wpm");
        line.charsRemaining = remaining;
        QCOMPARE(line.text(), text);
    }

    // With examGroups set, the length shows as 5 followed by two spaces even though randomLength
    // is true. Leading Vs and Non-mixed characters appear even though those fields are false, and
    // callsigns has no effect. The count of 184 shows as 183.
    void examAndVocabularyReplaceTheOptions() {
        StatusLine line;
        line.randomLength = true;
        line.callsigns = true;
        line.realSpeed = QStringLiteral("12 wpm");
        line.charsRemaining = 184;
        line.examGroups = true;
        QCOMPARE(line.text(),
                 QStringLiteral("Word length= 5  / Leading Vs / Non-mixed characters / "
                                "Spacing between characters=1 / 12 wpm\n"
                                "Characters remaining = 183"));
        // A file name replaces the whole text, and with a count of 1 there is no second line.
        line.fileName = QStringLiteral("/home/op/words.txt");
        line.charsRemaining = 1;
        QCOMPARE(line.text(), QStringLiteral("/home/op/words.txt"));
    }

    // The given wordLength text is used as the prefix, followed by the default length of 5.
    void usesTheGivenWords() {
        StatusLineTexts french;
        french.wordLength = QStringLiteral("Longueur des mots= ");
        StatusLine line;
        QVERIFY(line.text(french).startsWith(QStringLiteral("Longueur des mots= 5 / ")));
    }
};

QTEST_GUILESS_MAIN(StatusLineTest)
#include "statuslinetest.moc"
