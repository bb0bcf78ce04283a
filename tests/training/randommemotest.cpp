// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/randommemo.h"

#include <QSignalSpy>
#include <QTest>

using kalventor::training::RandomMemo;

// Drives RandomMemo through its public calls and checks the text, blank state, replay source, case
// handling and hide state; each test builds a fresh memo, so no state carries over between tests.
class RandomMemoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows show that blank needs a single line with nothing on it: one trailing line break is
    // still blank, but a second break or any character, even a space, is not.
    void blankMeansNoTextOnTheFirstAndOnlyLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one line break") << QStringLiteral("\n") << true;
        QTest::newRow("two line breaks") << QStringLiteral("\n\n") << false;
        QTest::newRow("empty first line") << QStringLiteral("\nABC") << false;
        QTest::newRow("a space") << QStringLiteral(" ") << false;
        QTest::newRow("text") << QStringLiteral("ABCDE ") << false;
    }
    void blankMeansNoTextOnTheFirstAndOnlyLine() {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        RandomMemo memo;
        memo.setText(text);
        QCOMPARE(memo.isBlank(), blank);
    }

    // The expected source is the last line with its trailing spaces dropped; with a selection, the
    // selected text is used and its line breaks become spaces, so B, space, line break, CD gives
    // B, two spaces, CD.
    void replaySource_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("source");
        QTest::newRow("single line")
            << QStringLiteral("ABCDE FGHIJ ") << QString() << QStringLiteral("ABCDE FGHIJ");
        QTest::newRow("last series")
            << QStringLiteral("ABCDE FGHIJ \nKLMNO PQ") << QString() << QStringLiteral("KLMNO PQ");
        QTest::newRow("three lines")
            << QStringLiteral("AB \nCD \nEF GH ") << QString() << QStringLiteral("EF GH");
        // The carriage return of a Windows line end must not stay on the line before it, so only
        // CD comes back.
        QTest::newRow("windows line ends")
            << QStringLiteral("AB\r\nCD") << QString() << QStringLiteral("CD");
        // A text ending in a line break has an empty last line, so nothing is replayed.
        QTest::newRow("ends with a line break")
            << QStringLiteral("AB \nCD \n") << QString() << QString();
        QTest::newRow("selection across lines")
            << QStringLiteral("AB \nCD \nEF") << QStringLiteral("B \nCD")
            << QStringLiteral("B  CD");
        // A blank memo returns nothing, even when a selection is passed.
        QTest::newRow("blank") << QStringLiteral("\n") << QStringLiteral("x") << QString();
    }
    void replaySource() {
        QFETCH(QString, text);
        QFETCH(QString, selection);
        QFETCH(QString, source);
        RandomMemo memo;
        memo.setText(text);
        QCOMPARE(memo.replaySource(selection), source);
    }

    // A 1200-character last line comes back as exactly 1000 characters, and the first line AB
    // plays no part in it.
    void longLastLineIsCutToOneThousand() {
        RandomMemo memo;
        memo.setText(QStringLiteral("AB\n") + QString(1200, QLatin1Char('K')));
        QCOMPARE(memo.replaySource().size(), 1000);
    }

    // The lowercase a reads back as A, so the memo uppercases by default; the repeated call adds
    // no second break because the current line is already empty.
    void newLineOnlyAfterANonEmptyLine() {
        RandomMemo memo;
        memo.startNewLineIfNeeded();
        QCOMPARE(memo.text(), QString());
        memo.appendCharacter(QLatin1Char('a'));
        memo.startNewLineIfNeeded();
        memo.startNewLineIfNeeded();
        QCOMPARE(memo.text(), QStringLiteral("A\n"));
    }

    // The second argument of setLowercase decides whether the text already shown is converted;
    // only that conversion emits textReplaced, once here.
    void caseSwitchConvertsShownTextAndNewCharacters() {
        RandomMemo memo;
        QSignalSpy replaced(&memo, &RandomMemo::textReplaced);
        memo.appendCharacter(QLatin1Char('a'));
        memo.appendCharacter(QChar(0xe9));
        memo.setLowercase(true, true);
        QCOMPARE(memo.text(), QString::fromUtf8("a\xc3\xa9"));
        QCOMPARE(replaced.count(), 1);
        // After the switch, a typed uppercase B is stored in lower case.
        memo.appendCharacter(QLatin1Char('B'));
        QCOMPARE(memo.text(), QString::fromUtf8("a\xc3\xa9"
                                                "b"));
        // the menu item switches without converting
        memo.setLowercase(false, false);
        memo.appendCharacter(QChar(0xdf)); // sharp s stays one character
        QCOMPARE(memo.text(), QString::fromUtf8("a\xc3\xa9"
                                                "b\xc3\x9f"));
        // Converting back to upper case leaves four characters, so the sharp s was not expanded
        // into two letters; only the first three are compared.
        memo.setLowercase(false, true);
        QCOMPARE(memo.text().size(), 4);
        QCOMPARE(memo.text().left(3), QString::fromUtf8("A\xc3\x89"
                                                        "B"));
    }

    // hiddenChanged fires on each hide, show, mask and unmask, but the click made while masked
    // changes nothing and emits nothing, so the count is 4.
    void hideShowAndInstructorMask() {
        RandomMemo memo;
        QSignalSpy hidden(&memo, &RandomMemo::hiddenChanged);
        memo.appendCharacter(QLatin1Char('x'));
        memo.ButtonHideClick();
        QVERIFY(memo.hidden());
        memo.appendCharacter(QLatin1Char('y')); // keeps growing while hidden
        memo.ButtonHideClick();
        QVERIFY(!memo.hidden());
        QCOMPARE(memo.text(), QStringLiteral("XY"));
        // The instructor mask hides the memo and disables the hide button, and it overrides the
        // user's clicks until it is lifted.
        memo.setMaskedByInstructor(true);
        QVERIFY(memo.hidden());
        QVERIFY(!memo.hideButtonEnabled());
        memo.ButtonHideClick();
        QVERIFY(memo.hidden());
        memo.setMaskedByInstructor(false);
        QVERIFY(!memo.hidden());
        QVERIFY(memo.hideButtonEnabled());
        QCOMPARE(hidden.count(), 4);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(RandomMemoTest)
#include "randommemotest.moc"
