// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/series/vocabularyseries.h"

#include "base/randomgenerator.h"
#include "training/randommemo.h"
#include "training/series/wordlist.h"

#include <QTest>

using kalventor::base::RandomGenerator;
using namespace kalventor::training;

namespace {

/// The text of a quick vocabulary series of `count` over `lines`.
QString series(const QStringList& lines, int count, bool leadingV = false, std::uint32_t seed = 3) {
    // Every call builds its own list, generator and memo, so equal arguments with an equal seed
    // always give equal text. The seed defaults to 3.
    const WordList list(lines);
    RandomGenerator random(seed);
    VocabularySeries vocabulary(list, random, count, leadingV);
    RandomMemo memo;
    generateQuickly(vocabulary, memo);
    return memo.text();
}

} // namespace

class VocabularySeriesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The count is a number of letters. Entries are drawn until the count is reached, and the
    // entry that reaches it is still sent whole. With four-letter entries and count 10, two
    // entries make 8, so a third is needed, reaching 12.
    void theCountCountsLettersAndEndsWithAWholeEntry_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("leadingV");
        QTest::addColumn<QString>("text");
        QTest::newRow("count 10, four-letter entries: three entries")
            << QStringList{"abcd"} << 10 << false << "ABCD ABCD ABCD";
        QTest::newRow("count 5, an entry of 8: the whole entry")
            << QStringList{"abcdefgh"} << 5 << false << "ABCDEFGH";
        // The phrase has 11 letters, more than 5, so it goes out once and whole, spaces kept.
        QTest::newRow("a phrase is counted by its letters")
            << QStringList{"see you later"} << 5 << false << "SEE YOU LATER";
        QTest::newRow("the five V count toward the count")
            << QStringList{"abcd"} << 10 << true << "VVVVV ABCD ";
        QTest::newRow("a long line goes out whole")
            << QStringList{QString(3000, u'e')} << 5 << false << QString(3000, u'E');
        QTest::newRow("characters without Morse code are written")
            << QStringList{QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd")} << 5 << false
            << QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd \xe4\xbd\xa0\xe5\xa5\xbd ");
    }
    void theCountCountsLettersAndEndsWithAWholeEntry() {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(bool, leadingV);
        QFETCH(QString, text);
        QCOMPARE(series(lines, count, leadingV), text);
    }

    // The remaining count starts at 5. Once the 8-letter entry is drawn, it rises to 8 so the
    // whole entry fits.
    void theCountIsRaisedToFitTheEntryDrawn() {
        const WordList list(QStringList{"abcdefgh"});
        RandomGenerator random(1);
        VocabularySeries vocabulary(list, random, 5, false);
        RandomMemo memo;
        // begin() has to come before step(), because it sets up the count that charsRemaining
        // reports.
        vocabulary.begin(memo);
        QCOMPARE(vocabulary.charsRemaining(), 5);
        (void)vocabulary.step(memo);
        QCOMPARE(vocabulary.charsRemaining(), 8);
    }

    void entriesAreDrawnOnTheSeededGenerator() {
        // four letters each: count 30 ends with the eighth entry
        const QStringList lines{"alfa", "kilo", "mike", "papa", "zulu"};
        // Replays the draws on a generator with the same seed, one uniform(5) per entry, to build
        // the text the series must produce.
        RandomGenerator check(11);
        QStringList expected;
        for (int i = 0; i < 8; ++i) {
            expected << lines.at(check.uniform(5)).toUpper();
        }
        QCOMPARE(series(lines, 30, false, 11), expected.join(u' '));
        // For this particular list, seeds 11 and 12 yield different texts.
        QVERIFY(series(lines, 30, false, 11) != series(lines, 30, false, 12));
    }

    // Text already in the memo is kept, and the series starts on a new line after it. With 'qrz'
    // and count 5, two entries are sent, 3 and then 6 letters.
    void aSeriesStartsOnANewLine() {
        const WordList list(QStringList{"qrz"});
        RandomGenerator random(1);
        VocabularySeries vocabulary(list, random, 5, false);
        RandomMemo memo;
        memo.setText(QStringLiteral("ABC"));
        generateQuickly(vocabulary, memo);
        QCOMPARE(memo.text(), QStringLiteral("ABC\nQRZ QRZ"));
    }
};

QTEST_GUILESS_MAIN(VocabularySeriesTest)
#include "vocabularyseriestest.moc"
