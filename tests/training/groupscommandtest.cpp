// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"

#include <QRegularExpression>
#include <QTest>
#include <sstream>

using namespace kalventor::app::cli;

namespace {

// Holds everything one command run produces: the exit code and what it wrote to each stream.
struct Run {
    int code = 0;
    std::string out;
    std::string err;
};

// Puts the "groups" subcommand in front of args and runs runCli with string streams, so the output
// is captured instead of reaching the console.
Run groups(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Run run;
    std::vector<std::string> command{"groups"};
    command.insert(command.end(), args.begin(), args.end());
    run.code = runCli(command, out, err).exitCode;
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Splits on any whitespace, which drops the trailing space and the final newline of the output.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) {
        result.push_back(word);
    }
    return result;
}

} // namespace

class GroupsCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Same seed as the generator test, so the same four groups appear, here in upper case. The
    // count is in characters: 20 makes four groups of five, each followed by a space, and then a
    // newline.
    void knownSeriesFromSeed() {
        const Run run = groups({"--count", "20", "--seed", "2026"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, std::string("Z-.6E ZUX2H ?X4MM W/U4T \n"));
        QVERIFY(run.err.empty());
    }

    // By default 250 characters in groups of five give 50 groups.
    void defaultsAreAllInFivesOf250() {
        const Run run = groups({"--seed", "1"});
        QCOMPARE(run.code, 0);
        const auto groupsOut = words(run.out);
        QCOMPARE(groupsOut.size(), std::size_t(50));
        for (const auto& group : groupsOut) {
            QCOMPARE(group.size(), std::size_t(5));
        }
    }

    // The count is in characters, so a count that is not a multiple of the length cuts the last
    // group. With --vvv and count 12 that gives vvvvv, five letters and a two-letter group with no
    // trailing space. Lesson 12 and Koch lesson 1 match the lesson book's contents.
    void optionsShapeTheSeries_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("figures in threes")
            << QStringList{"--set", "figures", "--length", "3", "--count", "9"}
            << QStringLiteral("^[0-9]{3} [0-9]{3} [0-9]{3} \n$");
        QTest::newRow("leading V, lower case")
            << QStringList{"--set", "letters", "--vvv", "--lowercase", "--count", "12"}
            << QStringLiteral("^vvvvv [a-z]{5} [a-z]{2}\n$");
        QTest::newRow("call signs")
            << QStringList{"--set", "letters+figures", "--callsigns", "--count", "10"}
            << QStringLiteral("^([A-Z0-9][A-Z0-9][A-Z0-9][A-Z]{2} ){2}\n$");
        QTest::newRow("chosen") << QStringList{"--set", "chosen:AB", "--count", "10"}
                                << QStringLiteral("^[AB]{5} [AB]{5} \n$");
        QTest::newRow("lesson 12") << QStringList{"--set", "lesson:12", "--count", "5"}
                                   << QStringLiteral("^[+=?/9]{5} \n$");
        QTest::newRow("koch 1") << QStringList{"--set", "koch:1", "--count", "5"}
                                << QStringLiteral("^[KM]{5} \n$");
        QTest::newRow("random length")
            << QStringList{"--set", "stops", "--length", "random", "--count", "30"}
            << QStringLiteral("^([.,?/+'\\-=\"]{1,8} ?)+\n$"); // the last group may be cut
        QTest::newRow("non-mixed") << QStringList{"--set", "letters+figures", "--non-mixed"}
                                   << QStringLiteral("^(([A-Z]{5}|[0-9]{5}) ){50}\n$");
    }
    // Every row gets --seed 77 so its output repeats from run to run. The patterns are anchored at
    // both ends, so they check the whole output, newline included.
    void optionsShapeTheSeries() {
        QFETCH(QStringList, args);
        QFETCH(QString, pattern);
        std::vector<std::string> list;
        for (const QString& arg : args) {
            list.push_back(arg.toStdString());
        }
        list.push_back("--seed");
        list.push_back("77");
        const Run run = groups(list);
        QCOMPARE(run.code, 0);
        const QString out = QString::fromStdString(run.out);
        QVERIFY2(QRegularExpression(pattern).match(out).hasMatch(), qPrintable(out));
    }

    // Cases covered: out-of-range lesson and Koch numbers; counts of 4 and 1001, which lie outside
    // the accepted range; a length of 9; call signs with the default set, which is not
    // letters+figures; call signs together with non-mixed; an empty local lesson; an option given
    // twice; a negative seed.
    void usageErrorsAreOneLineWithCode2_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown set") << QStringList{"--set", "greek"};
        QTest::newRow("lesson 61") << QStringList{"--set", "lesson:61"};
        QTest::newRow("count 4") << QStringList{"--count", "4"};
        QTest::newRow("count 1001") << QStringList{"--count", "1001"};
        QTest::newRow("count not a number") << QStringList{"--count", "ten"};
        QTest::newRow("length 9") << QStringList{"--length", "9"};
        QTest::newRow("unknown option") << QStringList{"--fast"};
        QTest::newRow("missing value") << QStringList{"--count"};
        QTest::newRow("call signs with all") << QStringList{"--callsigns"};
        QTest::newRow("call signs and non-mixed")
            << QStringList{"--set", "letters+figures", "--callsigns", "--non-mixed"};
        QTest::newRow("Koch lesson past the order") << QStringList{"--set", "koch:60"};
        QTest::newRow("empty local lesson") << QStringList{"--set", "lesson:40"};
        QTest::newRow("count twice") << QStringList{"--count", "20", "--count", "30"};
        QTest::newRow("flag twice") << QStringList{"--vvv", "--vvv"};
        QTest::newRow("negative seed") << QStringList{"--seed", "-1"};
    }
    // Every usage error exits with code 2, writes nothing to standard output and prints exactly
    // one line to standard error, starting with the program prefix.
    void usageErrorsAreOneLineWithCode2() {
        QFETCH(QStringList, args);
        std::vector<std::string> list;
        for (const QString& arg : args) {
            list.push_back(arg.toStdString());
        }
        const Run run = groups(list);
        QCOMPARE(run.code, 2);
        QVERIFY(run.out.empty());
        QCOMPARE(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        QVERIFY(run.err.rfind("kalventor-cli: ", 0) == 0);
    }

    // A set that selects nothing is a mistake of the command line, like any other.
    void emptySetsHaveNothingToPlay_data() {
        // "local" selects an empty set, and "chosen:#" holds no character with a morse code, so
        // both leave nothing to play.
        QTest::addColumn<QString>("set");
        QTest::newRow("local") << QStringLiteral("local");
        QTest::newRow("nothing known") << QStringLiteral("chosen:#");
    }
    void emptySetsHaveNothingToPlay() {
        QFETCH(QString, set);
        const Run run = groups({"--set", set.toStdString()});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, std::string("kalventor-cli: No morse characters to play !\n"));
    }

    // Local lesson 20 and Koch lesson 42 are the last filled lessons in the default lesson book,
    // so they must still be accepted.
    void lastFilledLessonsAreAccepted() {
        QCOMPARE(groups({"--set", "lesson:20", "--count", "5"}).code, 0);
        QCOMPARE(groups({"--set", "koch:42", "--count", "5"}).code, 0);
    }

    // --help counts as success: exit code 0, usage on standard output and nothing on standard
    // error.
    void helpDescribesTheCommand() {
        const Run run = groups({"--help"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.err.empty());
        QVERIFY2(run.out.find("Usage: kalventor-cli groups") != std::string::npos, run.out.c_str());
        QVERIFY(run.out.find("--callsigns") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(GroupsCommandTest)
#include "groupscommandtest.moc"
