// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/groupgenerator.h"

#include "base/randomgenerator.h"

#include <QTest>
#include <cmath>
#include <map>

using kalventor::base::RandomGenerator;
using kalventor::training::CharacterSet;
using kalventor::training::GroupGenerator;
using kalventor::training::GroupOptions;
using kalventor::training::PoolWindow;
using kalventor::training::RandomPool;

// Registers CharacterSet with Qt's meta-type system, so it can be held in a QVariant, for example
// as a QTest data column.
Q_DECLARE_METATYPE(CharacterSet)

namespace {

// Only lower-case ASCII counts here, because groups come out of the generator in lower case, as
// the expected "z-.6e" groups show.
bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool isFigure(char c) {
    return c >= '0' && c <= '9';
}

/// Draws `groups` whole groups the way a series does, V group included.
std::vector<std::string> drawGroups(GroupGenerator& generator, const RandomPool& pool,
                                    PoolWindow window, int groups) {
    // result always holds the group being filled as its last element. The loop stops once groups
    // finished strings plus one fresh empty string exist, and pop_back drops that empty one. For
    // example, with groups = 4 the fourth closeGroup makes the size 5, which ends the loop, and 4
    // groups remain. For each character, advancePosition comes first, then either the leading V or
    // a pool draw.
    std::vector<std::string> result(1);
    generator.beginSeries(false);
    while (static_cast<int>(result.size()) <= groups) {
        generator.advancePosition();
        const auto c =
            generator.leadingVDue() ? generator.takeLeadingV() : generator.draw(pool, window);
        result.back().push_back(static_cast<char>(c));
        if (generator.groupComplete()) {
            generator.closeGroup();
            result.emplace_back();
        }
    }
    result.pop_back();
    return result;
}

} // namespace

class GroupGeneratorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With default options each character costs exactly one uniform(45) call. A second generator
    // with the same seed therefore predicts every character as pool.entry(index). Groups have the
    // default length of 5.
    void mixedGroupsTakeThePoolEntryAtAUniformIndex() {
        RandomGenerator random(12345);
        RandomGenerator reference(12345);
        RandomPool pool;
        GroupGenerator generator(random);
        const auto groups = drawGroups(generator, pool, pool.window(CharacterSet::All), 40);
        for (const auto& group : groups) {
            QCOMPARE(group.size(), std::size_t(5));
            for (const char c : group) {
                QCOMPARE(c, char(pool.entry(reference.uniform(45))));
            }
        }
    }

    // Seed 2026 pins the exact output. The groups command test expects the same four groups in
    // upper case, so the two tests change together.
    void knownSeriesFromSeed() {
        RandomGenerator random(2026);
        RandomPool pool;
        GroupGenerator generator(random);
        const auto groups = drawGroups(generator, pool, pool.window(CharacterSet::All), 4);
        QCOMPARE(groups, (std::vector<std::string>{"z-.6e", "zux2h", "?x4mm", "w/u4t"}));
    }

    // In non-mixed mode the first character of a group decides whether the whole group is figures
    // or letters.
    void nonMixedGroupsFollowTheirFirstCharacter() {
        RandomGenerator random(99);
        RandomPool pool;
        GroupGenerator generator(random);
        GroupOptions options;
        options.setNonMixed(true);
        generator.setOptions(options);
        int figureGroups = 0;
        for (const auto& group :
             drawGroups(generator, pool, pool.window(CharacterSet::LettersFigures), 300)) {
            const bool figures = isFigure(group.front());
            figureGroups += figures ? 1 : 0;
            for (const char c : group) {
                QVERIFY2(figures ? isFigure(c) : isLetter(c), group.c_str());
            }
        }
        // With 10 of 36 characters being figures, about 300 × 10 / 36 ≈ 83 groups are expected to
        // start with one. The bounds 50 and 120 leave room for chance.
        QVERIFY(figureGroups > 50 && figureGroups < 120); // 10 of 36 start with a figure
    }

    // The Stops window starts at pool index 36 and spans 9 entries. If non-mixed mode took any
    // extra draw for stops, the reference replay of one uniform(9) per character would drift.
    void nonMixedStopsAcceptTheFirstDraw() {
        RandomGenerator random(5);
        RandomGenerator reference(5);
        RandomPool pool;
        GroupGenerator generator(random);
        GroupOptions options;
        options.setNonMixed(true);
        generator.setOptions(options);
        const auto groups = drawGroups(generator, pool, pool.window(CharacterSet::Stops), 20);
        for (const auto& group : groups) {
            for (const char c : group) {
                QCOMPARE(c, char(pool.entry(36 + reference.uniform(9))));
            }
        }
    }

    // Call-sign groups are five long. They never start with two figures, never have letters at
    // both positions 1 and 2, and always end in two letters. At least one of the 500 groups must
    // start with a figure, so that shape is reachable.
    void callsignShapes() {
        RandomGenerator random(31337);
        RandomPool pool;
        GroupGenerator generator(random);
        GroupOptions options;
        options.setCallsigns(true);
        generator.setOptions(options);
        int startingWithFigure = 0;
        for (const auto& group :
             drawGroups(generator, pool, pool.window(CharacterSet::LettersFigures), 500)) {
            QCOMPARE(group.size(), std::size_t(5));
            startingWithFigure += isFigure(group[0]) ? 1 : 0;
            QVERIFY2(!(isFigure(group[0]) && isFigure(group[1])), group.c_str());
            QVERIFY2(!(isLetter(group[1]) && isLetter(group[2])), group.c_str());
            QVERIFY2(isLetter(group[3]) && isLetter(group[4]), group.c_str());
        }
        QVERIFY(startingWithFigure > 0);
    }

    void leadingVGroup_data() {
        QTest::addColumn<int>("length"); // 0: random
        QTest::addColumn<std::string>("vGroup");
        QTest::newRow("fixed 3") << 3 << std::string("vvv");
        QTest::newRow("fixed 8") << 8 << std::string("vvvvvvvv");
        // Length 0 means random length. The leading V group is then five v characters.
        QTest::newRow("random") << 0 << std::string("vvvvv");
    }
    void leadingVGroup() {
        QFETCH(int, length);
        QFETCH(std::string, vGroup);
        RandomGenerator random(7);
        RandomPool pool;
        GroupGenerator generator(random);
        GroupOptions options;
        // applyWordsSetting(length) selects a fixed length, or random length for 0. The first
        // group must be the V group, and every group, the V group included, must keep the length
        // rule: 2 to 8 when random.
        options.applyWordsSetting(length);
        options.setLeadingV(true);
        generator.setOptions(options);
        const auto groups = drawGroups(generator, pool, pool.window(CharacterSet::Letters), 30);
        QCOMPARE(groups.front(), vGroup);
        for (const auto& group : groups) {
            QVERIFY(length == 0 ? group.size() >= 2 && group.size() <= 8
                                : int(group.size()) == length);
        }
    }

    // With figures each character costs one uniform(10) call, so the reference can replay the
    // generator's stream. Each group takes one uniform(7) for its length, giving 2 + 0..6 = 2..8,
    // and then one uniform(10) per character. This replay order must match the generator's own
    // call order, or every later comparison fails. 400 groups must reach all seven lengths, 2 and
    // 8 included.
    void randomLengthIsDrawnForEachGroupIn2To8() {
        RandomGenerator random(7);
        RandomGenerator reference(7);
        RandomPool pool;
        GroupGenerator generator(random);
        GroupOptions options;
        options.setRandomLength();
        generator.setOptions(options);
        // figures: each character costs exactly one draw, so the lengths can be followed
        generator.beginSeries(false);
        std::map<int, int> seen;
        int expected = 2 + reference.uniform(7);
        for (int group = 0; group < 400; ++group) {
            QCOMPARE(generator.groupLength(), expected);
            ++seen[expected];
            for (int i = 0; i < expected; ++i) {
                generator.advancePosition();
                generator.draw(pool, pool.window(CharacterSet::Figures));
                reference.uniform(10);
            }
            QVERIFY(generator.groupComplete());
            generator.closeGroup();
            expected = 2 + reference.uniform(7);
        }
        QCOMPARE(seen.size(), std::size_t(7));
        QCOMPARE(seen.begin()->first, 2);
        QCOMPARE(seen.rbegin()->first, 8);
    }

    // After a figure, call-sign rules reject another figure, and the Figures window has no
    // letters. The generator therefore makes maxAttempts draws of uniform(10), then falls back to
    // repeating the first character. Replaying exactly maxAttempts draws from the saved state must
    // land on the same generator state.
    void impossibleRulesRepeatTheFirstCharacter() {
        // call signs on figures only: no second character can ever be accepted
        RandomGenerator random(3);
        RandomPool pool;
        GroupGenerator generator(random);
        GroupOptions options;
        options.setCallsigns(true);
        generator.setOptions(options);
        generator.beginSeries(false);
        generator.advancePosition();
        const auto first = generator.draw(pool, pool.window(CharacterSet::Figures));
        const auto before = random.state();
        generator.advancePosition();
        QCOMPARE(generator.draw(pool, pool.window(CharacterSet::Figures)), first);
        RandomGenerator count(before);
        for (int i = 0; i < GroupGenerator::maxAttempts; ++i) {
            count.uniform(10);
        }
        QCOMPARE(random.state(), count.state());
    }

    // The group is already four characters in when the length drops to 3. groupComplete must then
    // be true at once, so the group does not stay open past its new length.
    void shortenedGroupEndsAtOnce() {
        RandomGenerator random(1);
        RandomPool pool;
        GroupGenerator generator(random);
        generator.beginSeries(false);
        for (int i = 0; i < 4; ++i) {
            generator.advancePosition();
        }
        GroupOptions options;
        options.setFixedLength(3);
        generator.setOptions(options);
        QVERIFY(generator.groupComplete());
    }

    // Repeated characters add weight. In "aab", a has p = 2/3 and b has p = 1/3. In "abccc", c has
    // p = 3/5.
    void eachCharacterIsDrawnWithItsWeight_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("letters") << QByteArray("abcdefghijklmnopqrstuvwxyz");
        QTest::newRow("all 45") << QByteArray("abcdefghijklmnopqrstuvwxyz0123456789.,?/+'-=\"");
        QTest::newRow("aab") << QByteArray("aab");
        QTest::newRow("abccc") << QByteArray("abccc");
    }
    // Each count is checked against a binomial spread: expected = p × draws and sigma = sqrt(draws
    // × p × (1 − p)), with up to 5 sigma + 1 allowed. For a in "aab": expected ≈ 133333, sigma ≈
    // 211, tolerance ≈ 1055. Groups are closed as they complete so the series keeps going.
    void eachCharacterIsDrawnWithItsWeight() {
        QFETCH(QByteArray, chosen);
        RandomGenerator random(424242);
        RandomPool pool;
        pool.applyChosenCharacters(chosen.toStdString());
        GroupGenerator generator(random);
        constexpr int draws = 200000;
        std::map<char, int> counts;
        generator.beginSeries(false);
        for (int i = 0; i < draws; ++i) {
            generator.advancePosition();
            ++counts[char(generator.draw(pool, pool.window(CharacterSet::Chosen)))];
            if (generator.groupComplete()) {
                generator.closeGroup();
            }
        }
        std::map<char, int> weights;
        for (const char c : chosen) {
            ++weights[c];
        }
        // The sizes must match, so every chosen character is drawn at least once and nothing
        // outside the chosen set ever appears.
        QCOMPARE(counts.size(), weights.size());
        for (const auto& [c, weight] : weights) {
            const double p = double(weight) / double(chosen.size());
            const double expected = p * draws;
            const double sigma = std::sqrt(draws * p * (1.0 - p));
            QVERIFY2(
                std::abs(counts[c] - expected) < 5.0 * sigma + 1.0,
                qPrintable(QStringLiteral("%1: %2 vs %3").arg(c).arg(counts[c]).arg(expected)));
        }
    }
};

QTEST_GUILESS_MAIN(GroupGeneratorTest)
#include "groupgeneratortest.moc"
