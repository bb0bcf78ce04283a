// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/keyscommand.h"

#include "app/cli/clicommands.h"

#include <QTest>
#include <sstream>

using kalventor::app::cli::decodeKeys;
using kalventor::app::cli::KeysOptions;
using kalventor::app::cli::runCli;

namespace {

/// A straight-key script keying `codes` (space-separated characters, '/' a word space) at
/// 12 wpm with 80 ms dots, 280 ms dashes, 80 ms element gaps and 400 ms character gaps.
std::string script(const std::string& codes) {
    // Times run in milliseconds: each element adds its length plus an 80 ms gap, a space adds 320
    // ms for a 400 ms character gap, and '/' adds 1000 ms; with a space on either side, as in " /
    // ", the word gap comes to 80 + 320 + 1000 + 320 = 1720 ms.
    std::ostringstream out;
    int t = 0;
    for (const char c : codes) {
        if (c == '.' || c == '-') {
            out << t << " down\n" << t + (c == '.' ? 80 : 280) << " up\n";
            t += (c == '.' ? 80 : 280) + 80;
        } else {
            t += c == '/' ? 1000 : 320;
        }
    }
    return out.str();
}

struct Run {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs decodeKeys on the text as if it were read from a file and returns its exit code with both
// output streams.
Run decode(const std::string& input, const KeysOptions& options = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = decodeKeys(options, in, out, err);
    return {code, out.str(), err.str()};
}

} // namespace

class KeysCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void straightKeyText() {
        const Run run = decode(script("-.-. --.- / -.. . ...-.-"));
        QCOMPARE(run.exitCode, 0);
        // ...-.- keyed as one character comes out as the prosign [SK]; the decoded text ends with
        // a space and a newline.
        QCOMPARE(run.out, std::string("CQ DE[SK] \n"));
    }

    void fractionsAndComments() {
        // Comment and blank lines are skipped and times may have fractions: a 59.5 ms dot, a 59.75
        // ms gap and a 300.5 ms dash give A.
        const Run run = decode("# a dot then a dash\n\n0 down\n59.5 up\n119.25 down\n"
                               "419.75 up\n");
        QCOMPARE(run.out, std::string("A \n"));
    }

    void prosignsAsText() {
        KeysOptions options;
        options.prosigns = kalventor::monitor::SpecialCharacterDisplay::Text;
        QCOMPARE(decode(script("...-.-"), options).out, std::string("[end] \n"));
    }

    void dashLimit() {
        KeysOptions options;
        options.dashLimit = true;
        // A single 400 ms mark decodes as [!] only when the dash limit is on; otherwise it is a
        // dash, T.
        QCOMPARE(decode("0 down\n400 up\n", options).out, std::string("[!] \n"));
        QCOMPARE(decode("0 down\n400 up\n").out, std::string("T \n"));
    }

    void adaptiveFollowsTheSender() {
        KeysOptions options;
        options.adaptive = true;
        QCOMPARE(decode(script(".--. .- .-. .. ... / .--. .- .-. .. ..."), options).out,
                 std::string("PARIS PARIS \n"));
    }

    void paddles() {
        KeysOptions options;
        options.paddles = true;
        // a squeeze from a dash, released during the fourth element: C
        const Run run = decode("0 dash down\n100 dot down\n1000 dash up\n1000 dot up\n", options);
        // In paddle mode each line names the paddle, and the output first lists the elements as
        // -.-. on their own line, then the text.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, std::string("-.-.\nC \n"));
    }

    void badLines_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("paddles");
        QTest::addColumn<QString>("message");
        QTest::newRow("a word") << "0 down\nhello\n" << false << "line 2: expected";
        QTest::newRow("no direction") << "# x\n10\n" << false << "line 2: expected";
        QTest::newRow("time back") << "10 down\n5 up\n" << false << "line 2: the time goes back";
        QTest::newRow("negative") << "-1 down\n" << false << "line 1: expected";
        QTest::newRow("paddle missing") << "0 down\n" << true << "line 1: expected '<ms> dot";
        QTest::newRow("trailing word") << "0 down now\n" << false << "line 1: expected";
    }
    void badLines() {
        QFETCH(QString, input);
        QFETCH(bool, paddles);
        QFETCH(QString, message);
        KeysOptions options;
        options.paddles = paddles;
        const Run run = decode(input.toStdString(), options);
        // Every bad line ends the decode with exit 2 and a message naming the line, and no text is
        // printed even when the lines before it were valid.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
        QVERIFY(run.out.empty());
    }

    void commandLine() {
        std::ostringstream out;
        std::ostringstream err;
        // Exit 2 comes from a bad option value or from --adaptive together with --paddles, and
        // exit 1 from a script file that cannot be read.
        QCOMPARE(runCli({"keys", "--prosigns", "morse"}, out, err).exitCode, 2);
        QCOMPARE(runCli({"keys", "/nonexistent/script"}, out, err).exitCode, 1);
        QCOMPARE(runCli({"keys", "--adaptive", "--paddles"}, out, err).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(KeysCommandTest)
#include "keyscommandtest.moc"
