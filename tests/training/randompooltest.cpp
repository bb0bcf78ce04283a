// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/randompool.h"

#include <QTest>

using kalventor::training::CharacterSet;
using kalventor::training::PoolWindow;
using kalventor::training::RandomPool;

// Registers CharacterSet with Qt's meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(CharacterSet)

namespace {

// Reads a window's entries in order, from start through start plus count minus one, into a byte
// string.
std::string windowText(const RandomPool& pool, PoolWindow window) {
    std::string text;
    for (int i = 0; i < window.count; ++i) {
        // Each entry is narrowed to char byte for byte, so bytes above 0x7F survive and
        // QString::fromLatin1 restores them.
        text.push_back(static_cast<char>(pool.entry(window.start + i)));
    }
    return text;
}

} // namespace

// Checks the pool's layout: letters, figures, stops and local characters lie back to back so that
// All spans them, while the Chosen window starts separately at 72.
class RandomPoolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsShowTheirRegion_data() {
        QTest::addColumn<CharacterSet>("set");
        QTest::addColumn<QString>("content");
        QTest::newRow("letters") << CharacterSet::Letters
                                 << QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        QTest::newRow("figures") << CharacterSet::Figures << QStringLiteral("0123456789");
        QTest::newRow("stops") << CharacterSet::Stops << QStringLiteral(".,?/+'-=\"");
        QTest::newRow("local") << CharacterSet::Local << QString::fromLatin1("\xe9\xe7");
        QTest::newRow("letters+figures") << CharacterSet::LettersFigures
                                         << QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        QTest::newRow("all") << CharacterSet::All
                             << QString::fromLatin1(
                                    "abcdefghijklmnopqrstuvwxyz0123456789.,?/+'-=\"\xe9\xe7");
        QTest::newRow("chosen") << CharacterSet::Chosen << QStringLiteral("k!");
    }
    void windowsShowTheirRegion() {
        QFETCH(CharacterSet, set);
        QFETCH(QString, content);
        RandomPool pool;
        // Local and chosen characters are set up front so that every window, Local and Chosen
        // included, has content to compare.
        pool.setLocalCharacters("\xe9\xe7");
        pool.applyChosenCharacters("k!");
        QCOMPARE(QString::fromLatin1(windowText(pool, pool.window(set))), content);
    }

    // With no local characters, the fixed sets take 26 + 10 + 9 = 45 entries, so Local starts at
    // 45 and is empty, and each local character widens All by one.
    void localCharactersMoveAllAndLocalWindows() {
        RandomPool pool;
        QCOMPARE(pool.window(CharacterSet::All), (PoolWindow{0, 45}));
        QCOMPARE(pool.window(CharacterSet::Local), (PoolWindow{45, 0}));
        pool.setLocalCharacters("\xe9");
        QCOMPARE(pool.window(CharacterSet::All), (PoolWindow{0, 46}));
        // Thirty local characters are cut to maxLocalCount, and the entry just past the capped
        // region still reads zero.
        pool.setLocalCharacters(std::string(30, 'x'));
        QCOMPARE(pool.localCharCount(), RandomPool::maxLocalCount);
        QCOMPARE(pool.entry(RandomPool::localStart + RandomPool::maxLocalCount), std::uint8_t(0));
    }

    // Chosen text has its letters lowered and its repeats kept, keeps the extra punctuation, and
    // drops anything unknown, including space and control bytes; a local character counts only if
    // it is defined and already in lower case.
    void applyingChosenCharacters_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("upper case letters") << QByteArray("ABC") << QByteArray("abc");
        QTest::newRow("repeats weigh more") << QByteArray("aab") << QByteArray("aab");
        QTest::newRow("unknown characters dropped")
            << QByteArray("a#b*\x01 c") << QByteArray("abc");
        QTest::newRow("extra characters kept") << QByteArray("!():;<>@") << QByteArray("!():;<>@");
        QTest::newRow("local only when defined") << QByteArray("\xe9\xfc") << QByteArray("\xe9");
        QTest::newRow("upper-case local dropped") << QByteArray("\xc9") << QByteArray();
        QTest::newRow("nothing known") << QByteArray("#*") << QByteArray();
    }
    void applyingChosenCharacters() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, kept);
        RandomPool pool;
        pool.setLocalCharacters("\xe9");
        // In every row the return value is the number of characters kept, and the Chosen window
        // starts at 72 with that count.
        QCOMPARE(pool.applyChosenCharacters(text.toStdString()), kept.size());
        QCOMPARE(QByteArray::fromStdString(pool.chosenCharacters()), kept);
        QCOMPARE(pool.window(CharacterSet::Chosen), (PoolWindow{72, int(kept.size())}));
    }

    void chosenRegionHoldsAtMostSeventyAndIsRewrittenWhole() {
        RandomPool pool;
        // Ninety characters stop at maxChosenCount, and the entry at extraStart still holds '!'
        // afterwards.
        QCOMPARE(pool.applyChosenCharacters(std::string(90, 'e')), RandomPool::maxChosenCount);
        QCOMPARE(pool.entry(RandomPool::extraStart), std::uint8_t('!'));
        // A shorter second text leaves zero right after its two characters, so the region is
        // rewritten whole and no earlier entry lingers past the new count.
        pool.applyChosenCharacters("ab");
        QCOMPARE(pool.entry(RandomPool::chosenStart + 2), std::uint8_t(0));
    }
};

QTEST_GUILESS_MAIN(RandomPoolTest)
#include "randompooltest.moc"
