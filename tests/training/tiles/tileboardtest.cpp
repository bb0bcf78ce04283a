// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/tileboard.h"

#include "base/randomgenerator.h"
#include "training/tiles/tiledeal.h"
#include "training/tiles/tilelayout.h"
#include "training/tiles/tilestatistics.h"

#include <QTest>
#include <map>

using namespace kalventor::training::tiles;
using kalventor::base::RandomGenerator;

namespace {

/// A full board where every tile shows 'a': only the shape decides what is free.
TileFaces fullBoard() {
    // Value-initialised and then filled, so every element holds 'a'.
    TileFaces faces{};
    faces.fill('a');
    return faces;
}

} // namespace

class TileBoardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tiles are numbered row by row, with rows 1 to 8 forming the first layer. The below and above
    // columns name the tile under or over, with 0 meaning none, and x and y give the screen
    // position.
    void layoutPlacesTilesInRowsAndLayers_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("first of row 1") << 1 << 1 << 1 << 0 << 0 << 10 << 8;
        QTest::newRow("end of row 1") << 12 << 1 << 12 << 0 << 0 << 901 << 8;
        QTest::newRow("short row 2") << 13 << 2 << 3 << 0 << 0 << 172 << 69;
        QTest::newRow("row 3 position 4") << 24 << 3 << 4 << 0 << 95 << 253 << 130;
        QTest::newRow("last of layer 1") << 88 << 8 << 12 << 0 << 0 << 901 << 435;
        QTest::newRow("first of layer 2") << 89 << 9 << 4 << 14 << 0 << 244 << 60;
        QTest::newRow("layer 2 under layer 3") << 96 << 10 << 5 << 25 << 125 << 325 << 121;
        QTest::newRow("first of layer 3") << 125 << 15 << 5 << 96 << 0 << 316 << 112;
        QTest::newRow("layer 3 under layer 4") << 130 << 16 << 6 << 103 << 141 << 397 << 173;
        QTest::newRow("last tile") << 144 << 20 << 7 << 135 << 0 << 469 << 225;
    }
    // placeOf and tileAt must be inverses, and the stacking links and screen coordinates must
    // match the row.
    void layoutPlacesTilesInRowsAndLayers() {
        QFETCH(int, tile);
        QFETCH(int, row);
        QFETCH(int, position);
        QFETCH(int, below);
        QFETCH(int, above);
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(layout::placeOf(tile), (TilePlace{row, position}));
        QCOMPARE(layout::tileAt(row, position), tile);
        QCOMPARE(layout::tileBelow(tile), below);
        QCOMPARE(layout::tileAbove(tile), above);
        QCOMPARE(layout::screenPlace(tile).x, x);
        QCOMPARE(layout::screenPlace(tile).y, y);
    }

    // On a full board only the row ends of row 1 are free, and tile 2 is blocked on both sides.
    // Tile 24 needs 21 to 23 removed on its left and tile 95 lifted off it.
    void rowEndsAreFreeAndCoveredTilesAreNot() {
        TileBoard board(fullBoard());
        QVERIFY(board.isFree(1));
        QVERIFY(board.isFree(12));
        QVERIFY(!board.isFree(2));
        for (const int tile : {21, 22, 23}) {
            board.remove(tile);
        }
        QVERIFY(!board.isFree(24)); // tile 95 lies on it
        board.remove(95);
        QVERIFY(board.isFree(24));
        QVERIFY(!board.isFree(95)); // gone
        // 144 tiles minus the four removed leaves 140.
        QCOMPARE(board.remaining(), 140);
    }

    void freeTilesComeInRowOrderAndTheHintIsTheFirstMatch() {
        TileBoard board(fullBoard());
        const std::vector<int> start{1,   12,  13,  20,  21,  32,  33,  44,  45,  56,
                                     57,  68,  69,  76,  77,  88,  89,  94,  95,  100,
                                     101, 106, 107, 112, 113, 118, 119, 124, 125, 128,
                                     129, 132, 133, 136, 137, 140, 141, 142, 143, 144};
        // Free tiles are listed in ascending order.
        QCOMPARE(board.freeTiles(), start);
        // Every face is 'a', so the first two free tiles, 1 and 12, already match.
        QCOMPARE(board.hintPair(), (std::pair{1, 12}));

        // Each free tile gets a distinct face counting up from '!', so no free pair matches until
        // 141 copies 44.
        TileFaces faces{};
        char next = '!';
        for (const int tile : start) {
            faces.at(static_cast<std::size_t>(tile)) = next++;
        }
        faces.at(141) = faces.at(44); // 44 is the first free tile to share its face
        QCOMPARE(TileBoard(faces).hintPair(), (std::pair{44, 141}));
        faces.at(141) = next;
        // With 141 given the next unused character, all free faces differ and there is no hint.
        QCOMPARE(TileBoard(faces).hintPair(), std::nullopt);
    }

    void dealShowsEveryCharacterOnFourTilesAndClearsInReverse_data() {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1U, 42U, 2026U, 0xdeadbeefU}) {
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
        }
    }
    // For each seed, the deal must use 36 letters or digits on four tiles each, with 36 times 4
    // making 144. It must record the placement of every tile, and removing the pairs from the last
    // dealt back to the first must find both tiles free and alike each time.
    void dealShowsEveryCharacterOnFourTilesAndClearsInReverse() {
        QFETCH(quint32, seed);
        RandomGenerator random(seed);
        const TileDeal dealt = deal(random);
        QVERIFY(dealt.complete());
        QCOMPARE(dealt.placement.size(), std::size_t(tileCount));
        std::map<char, int> counts;
        for (int tile = 1; tile <= tileCount; ++tile) {
            ++counts[dealt.faces.at(static_cast<std::size_t>(tile))];
        }
        QCOMPARE(counts.size(), std::size_t(36));
        for (const auto& [face, count] : counts) {
            QVERIFY2(std::isalnum(static_cast<unsigned char>(face)) && count == 4, &face);
        }
        // each pair, last dealt first, is free together when its turn comes
        TileBoard board(dealt.faces);
        // Each pair is two consecutive placement entries. Stepping back by two from the end yields
        // the later entry first.
        for (auto tile = dealt.placement.rbegin(); tile != dealt.placement.rend(); tile += 2) {
            const int second = *tile;
            const int first = *(tile + 1);
            QVERIFY(board.isFree(first) && board.isFree(second));
            QCOMPARE(board.face(first), board.face(second));
            board.remove(first);
            board.remove(second);
        }
        QVERIFY(board.empty());
    }

    // Equal seeds deal identical placements. A second deal on the already advanced generator gives
    // a different one.
    void theSameSeedDealsTheSameBoard() {
        RandomGenerator one(7);
        RandomGenerator other(7);
        const TileDeal first = deal(one);
        QCOMPARE(deal(other).placement, first.placement);
        QVERIFY(deal(one).placement != first.placement);
    }

    // Symbols 1 to 36 map to a to z and then 0 to 9, and 37 to 72 repeat that order. For example,
    // 37 is a and 62 is z, so each character has two symbols.
    void pairSymbolsGiveTwoPairsOfEachCharacter_data() {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<char>("character");
        QTest::newRow("1") << 1 << 'a';
        QTest::newRow("26") << 26 << 'z';
        QTest::newRow("27") << 27 << '0';
        QTest::newRow("36") << 36 << '9';
        QTest::newRow("37") << 37 << 'a';
        QTest::newRow("62") << 62 << 'z';
        QTest::newRow("72") << 72 << '9';
    }
    void pairSymbolsGiveTwoPairsOfEachCharacter() {
        QFETCH(int, symbol);
        QFETCH(char, character);
        QCOMPARE(symbolCharacter(symbol), character);
    }

    // The rate is won over played as a percentage, rounded half to even: 1 of 8 is 12.5, giving
    // 12, and 3 of 8 is 37.5, giving 38. Nothing played gives 0.
    void successRateRoundsHalfToEven_data() {
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("rate");
        QTest::newRow("none played") << 0 << 0 << 0;
        QTest::newRow("one in three") << 3 << 1 << 33;
        QTest::newRow("two in three") << 3 << 2 << 67;
        QTest::newRow("12.5 down to even") << 8 << 1 << 12;
        QTest::newRow("37.5 up to even") << 8 << 3 << 38;
        QTest::newRow("all") << 5 << 5 << 100;
    }
    void successRateRoundsHalfToEven() {
        QFETCH(int, played);
        QFETCH(int, won);
        QFETCH(int, rate);
        QCOMPARE((TileStatistics{played, won}.successRate()), rate);
    }
};

QTEST_GUILESS_MAIN(TileBoardTest)
#include "tileboardtest.moc"
