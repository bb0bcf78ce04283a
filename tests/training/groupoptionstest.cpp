// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/groupoptions.h"

#include <QTest>

using kalventor::training::CharacterSet;
using kalventor::training::GroupOptions;

class GroupOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // non-mixed and call signs cannot both be on. Turning one on turns the other off, so the last
    // one set wins.
    void nonMixedAndCallsignsExcludeEachOther() {
        GroupOptions options;
        options.setNonMixed(true);
        options.setCallsigns(true);
        QVERIFY(options.callsigns());
        QVERIFY(!options.nonMixed());
        options.setNonMixed(true);
        QVERIFY(!options.callsigns());
        QVERIFY(options.nonMixed());
    }

    // Call signs are allowed only with LettersFigures and a fixed length of 5. Moving to length 6,
    // to random length or to the Letters set switches them off. callsignsAllowed also reflects the
    // current length, not just the set.
    void callsignsOnlyWithLettersFiguresInGroupsOfFive() {
        GroupOptions options;
        QVERIFY(options.callsignsAllowed(CharacterSet::LettersFigures));
        QVERIFY(!options.callsignsAllowed(CharacterSet::All));
        options.setCallsigns(true);
        options.followCharacterSet(CharacterSet::LettersFigures);
        QVERIFY(options.callsigns());
        options.setFixedLength(6);
        QVERIFY(!options.callsigns());
        QVERIFY(!options.callsignsAllowed(CharacterSet::LettersFigures));

        options.setFixedLength(5);
        options.setCallsigns(true);
        options.setRandomLength();
        QVERIFY(!options.callsigns());

        options.setFixedLength(5);
        options.setCallsigns(true);
        options.followCharacterSet(CharacterSet::Letters);
        QVERIFY(!options.callsigns());
    }

    // The words setting must round-trip: 0 for random length, 2 to 8 for a fixed length, 5 by
    // default.
    void wordsSetting_data() {
        QTest::addColumn<int>("words");
        QTest::newRow("default") << 5;
        QTest::newRow("random length") << 0;
        QTest::newRow("two") << 2;
        QTest::newRow("eight") << 8;
    }
    void wordsSetting() {
        QFETCH(int, words);
        GroupOptions options;
        options.applyWordsSetting(words);
        QCOMPARE(options.wordsSetting(), words);
    }

    // 9 and 1 lie outside 0 and 2..8, so both are ignored and the earlier value 3 stays.
    void invalidWordsValuesAreIgnored() {
        GroupOptions options;
        options.applyWordsSetting(3);
        options.applyWordsSetting(9);
        options.applyWordsSetting(1);
        QCOMPARE(options.wordsSetting(), 3);
    }
};

QTEST_GUILESS_MAIN(GroupOptionsTest)
#include "groupoptionstest.moc"
