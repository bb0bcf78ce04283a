// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/groupoptions.h"

#include <QTest>

using kalventor::training::CharacterSet;
using kalventor::training::GroupOptions;

class GroupOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nonMixedAndCallsignsExcludeEachOther() {
        GroupOptions options;
        options.setNonMixed(true);
        options.setCallsigns(true);
        QVERIFY(options.callsigns());
        QVERIFY(!options.nonMixed());
        options.setNonMixed(true);
        QVERIFY(!options.callsigns());
        QCOMPARE(options.mixedSetting(), QStringLiteral("ON"));
    }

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

    void settingsValuesRoundTrip_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("mixed");
        QTest::addColumn<QString>("vvvvv");
        QTest::newRow("defaults") << 5 << QStringLiteral("OFF") << QStringLiteral("OFF");
        QTest::newRow("random non-mixed") << 0 << QStringLiteral("ON") << QStringLiteral("ON");
        QTest::newRow("call signs") << 5 << QStringLiteral("CALL") << QStringLiteral("OFF");
        QTest::newRow("two") << 2 << QStringLiteral("OFF") << QStringLiteral("ON");
    }
    void settingsValuesRoundTrip() {
        QFETCH(int, words);
        QFETCH(QString, mixed);
        QFETCH(QString, vvvvv);
        GroupOptions options;
        options.applyWordsSetting(words);
        options.applyMixedSetting(mixed);
        options.applyLeadingVSetting(vvvvv);
        QCOMPARE(options.wordsSetting(), words);
        QCOMPARE(options.mixedSetting(), mixed);
        QCOMPARE(options.leadingVSetting(), vvvvv);
    }

    void invalidWordsValuesAreIgnored() {
        GroupOptions options;
        options.applyWordsSetting(3);
        options.applyWordsSetting(9);
        options.applyWordsSetting(1);
        options.applyMixedSetting(QStringLiteral("on"));
        QCOMPARE(options.wordsSetting(), 3);
        QCOMPARE(options.mixedSetting(), QStringLiteral("OFF"));
    }
};

QTEST_GUILESS_MAIN(GroupOptionsTest)
#include "groupoptionstest.moc"
