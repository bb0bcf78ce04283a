// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/monitordisplay.h"

#include "monitorrig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using kalventor::monitor::MonitorDisplay;
using kalventor::monitor::SpecialCharacterDisplay;
using kalventor::monitor::WordCheck;
using kalventor::test::MonitorRig;

// SpecialCharacterDisplay and WordCheck are registered as metatypes so QTest can carry them in
// data columns and QCOMPARE can print them.
Q_DECLARE_METATYPE(SpecialCharacterDisplay)
Q_DECLARE_METATYPE(WordCheck)

class MonitorDisplayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row keys one sign sequence under one display mode and gives the text expected on
    // screen.
    void prosigns_data() {
        QTest::addColumn<SpecialCharacterDisplay>("mode");
        QTest::addColumn<QString>("signs");
        QTest::addColumn<QString>("shown");
        using enum SpecialCharacterDisplay;
        QTest::newRow("AS brackets") << Brackets << ".-..."
                                     << "[AS]";
        QTest::newRow("KN brackets") << Brackets << "-.--."
                                     << "[KN]";
        QTest::newRow("SK text") << Text << "...-.-"
                                 << "[end]";
        QTest::newRow("VE text") << Text << "...-."
                                 << "[understood]";
        QTest::newRow("HH text") << Text << "........"
                                 << "[error]";
        // In Ansi mode AS and KN come out as single characters, "&" and "(".
        QTest::newRow("AS ansi") << Ansi << ".-..."
                                 << "&";
        QTest::newRow("KN ansi") << Ansi << "-.--."
                                 << "(";
        // VE has no single-character form in Ansi mode, so it falls back to its bracketed name.
        QTest::newRow("VE ansi keeps brackets") << Ansi << "...-."
                                                << "[VE]";
        // A sequence with no known meaning is shown as keyed, inside brackets.
        QTest::newRow("unknown signs") << Brackets << "......."
                                       << "[.......]";
        QTest::newRow("over-long dash") << Brackets << ".!"
                                        << "[.!]";
    }
    // Keys one sequence through a fresh rig and checks three things: the text, that the caret ends
    // right after it, and that the debug line then holds a single space.
    void prosigns() {
        QFETCH(SpecialCharacterDisplay, mode);
        QFETCH(QString, signs);
        QFETCH(QString, shown);
        MonitorRig rig;
        rig.display.setOptions({mode, false, false, false});
        rig.decoder.decodeCharacter(signs.toStdString());
        QCOMPARE(rig.text(), shown);
        // The caret counts characters, so "[understood]" leaves it at 12.
        QCOMPARE(rig.display.caret(), shown.size());
        QCOMPARE(rig.decoder.debugLine(), QStringLiteral(" "));
    }

    // Rows pair the text before the error sequence with the text left after it.
    void errorCodeErases_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // A bracketed name is one unit, so "CQ [SK]" loses all four characters of "[SK]".
        QTest::newRow("bracketed name whole") << "CQ [SK]"
                                              << "CQ ";
        QTest::newRow("one letter") << "CQ DE"
                                    << "CQ D";
        // Trailing spaces, CR and LF go first, then one letter: "AB \r\n  " sheds "  ", "\r\n" and
        // " ", then B, leaving "A".
        QTest::newRow("trailing spaces and line ends first") << "AB \r\n  "
                                                             << "A";
        // A "]" without its opening bracket is erased as a single character.
        QTest::newRow("a lone bracket") << "A]"
                                        << "A";
        // Erasing from empty text leaves it empty, yet exactly one beep is still expected.
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorCodeErases() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        MonitorRig rig;
        rig.decoder.setErrorCodeActive(true);
        rig.display.setText(before, 0);
        QSignalSpy beeps(&rig.decoder, &kalventor::monitor::CharacterDecoder::beepRequested);
        // This is the sequence the prosign rows show as [error]; with the error code active it
        // erases instead of being shown and requests one beep.
        rig.decoder.decodeCharacter("........");
        QCOMPARE(rig.text(), after);
        QCOMPARE(beeps.size(), 1);
        QCOMPARE(rig.display.caret(), after.size());
    }

    void insertsAtTheCaretThenMovesToTheEnd() {
        MonitorRig rig;
        // Caret 1 sits between A and C.
        rig.display.setText(QStringLiteral("AC"), 1);
        rig.decoder.decodeCharacter("-...");
        QCOMPARE(rig.text(), QStringLiteral("ABC"));
        // The caret lands at 3, the end of the text, not at 2 right after the inserted B.
        QCOMPARE(rig.display.caret(), 3);
    }

    void caseButtonConvertsAndFollows() {
        MonitorRig rig;
        rig.decoder.decodeCharacter(".-");
        // Switching case converts the text already shown, and characters decoded later follow the
        // switch; switching back converts everything to upper case.
        rig.display.setLowerCase(true);
        QCOMPARE(rig.text(), QStringLiteral("a"));
        rig.decoder.decodeCharacter("-...");
        QCOMPARE(rig.text(), QStringLiteral("ab"));
        rig.display.setLowerCase(false);
        QCOMPARE(rig.text(), QStringLiteral("AB"));
    }

    void localCharacters() {
        MonitorRig rig;
        // a local character with a built-in code is never shown for it
        rig.table.setCode('#', ".-"); // before A in the table, yet A is shown
        // The local character 0xC7 has no built-in code of its own, so it is shown, as Ç, for the
        // code given here.
        rig.table.setCode(0xC7, "-.-..");
        rig.decoder.decodeCharacter(".-");
        rig.decoder.decodeCharacter("-.-..");
        QCOMPARE(rig.text(), QStringLiteral("AÇ"));
        // With the third option flag set and the local-character lines loaded, the same code shows
        // the name from the line in brackets instead of the character.
        rig.display.setOptions({SpecialCharacterDisplay::Brackets, false, true, false});
        // Each line holds a character, its code and an optional name, padded with spaces; the
        // expected "[c cedilla]" shows the name comes out without the padding.
        rig.display.setLocalCharacterLines(
            {QStringLiteral(" ç  -.-..  c cedilla  "), QStringLiteral(" X  -..-  ")});
        rig.decoder.decodeCharacter("-.-..");
        QCOMPARE(rig.text(), QStringLiteral("AÇ[c cedilla]"));
    }

    // The target is given in lower case while the text is upper case, so the match ignores case.
    void kidsWordCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<WordCheck>("result");
        QTest::newRow("spaces inside the word") << "S O S" << WordCheck::Success;
        // Characters before the word, and the CR LF between its letters, do not stop a match.
        QTest::newRow("line ends inside") << "xx S\r\nOS" << WordCheck::Success;
        QTest::newRow("longer word, last letters") << "CQSOS" << WordCheck::Success;
        QTest::newRow("wrong letters") << "SOT" << WordCheck::StopAnimation;
        // A space after the word stops the animation instead of matching.
        QTest::newRow("ends with a space") << "SOS " << WordCheck::StopAnimation;
        // With fewer letters than the word has, the check reports nothing either way.
        QTest::newRow("too short") << "OS" << WordCheck::Nothing;
    }
    void kidsWordCheck() {
        QFETCH(QString, text);
        QFETCH(WordCheck, result);
        MonitorDisplay display;
        display.setText(text, text.size());
        // The caret is put at the end of the text, as after typing it.
        QCOMPARE(display.checkWord(QStringLiteral("sos")), result);
    }

    void wordMatchedAfterTheLastLetter() {
        MonitorRig rig;
        rig.decoder.setKidsTarget(QStringLiteral("sos"));
        QSignalSpy matched(&rig.decoder, &kalventor::monitor::CharacterDecoder::wordMatched);
        QSignalSpy stopped(&rig.decoder,
                           &kalventor::monitor::CharacterDecoder::animationStopRequested);
        // Keys S, O and S, each followed by a word space; the match comes after the last letter
        // and the final space requests the stop.
        for (const char* code : {"...", "---", "..."}) {
            rig.decoder.decodeCharacter(code);
            rig.decoder.writeWordSpace();
        }
        QCOMPARE(matched.size(), 1);
        QVERIFY(stopped.size() >= 1); // the space after it stops the rabbit
    }

    void saveWritesWindows1252WithCrLf() {
        QTemporaryDir dir;
        MonitorDisplay display;
        // One LF and one non-ASCII letter exercise both line-end and encoding conversion.
        display.setText(QStringLiteral("CQ É\nDE F6"), 0);
        const QString path = dir.filePath(QStringLiteral("Monitoring1.txt"));
        QCOMPARE(display.save(path), MonitorDisplay::SaveResult::Saved);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // É is written as the single byte 0xC9, the LF becomes CR LF, and a CR LF is added after
        // the last line.
        QCOMPARE(file.readAll(), QByteArray("CQ \xC9\r\nDE F6\r\n"));
    }

    void saveFailuresAreReported() {
        MonitorDisplay display;
        // An empty display reports NothingToRecord before any write is tried, so even an
        // unreachable path gives no failure.
        QCOMPARE(display.save(QStringLiteral("/nonexistent-dir/x.txt")),
                 MonitorDisplay::SaveResult::NothingToRecord);
        display.setText(QStringLiteral("A"), 1);
        QString error;
        QCOMPARE(display.save(QStringLiteral("/nonexistent-dir/x.txt"), &error),
                 MonitorDisplay::SaveResult::Failed);
        QVERIFY(!error.isEmpty());
    }

    void saveKeepsTheOldFileWhenWritingFails() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // a read-only folder: the replacement cannot be written beside the file
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        MonitorDisplay display;
        display.setText(QStringLiteral("new"), 3);
        const auto result = display.save(path);
        // Write permission is restored before the result is checked so QTemporaryDir can remove
        // the folder whatever the outcome.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The superuser can write into a read-only folder, so the result means nothing there; the
        // skip comes only after permissions are back.
        if (geteuid() == 0) {
            QSKIP("root writes into a read-only folder");
        }
        QCOMPARE(result, MonitorDisplay::SaveResult::Failed);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    /// A full disk (here a file-size limit, which holds for root too) fails the save with the
    /// system's reason and leaves the old file as it was; the next save works.
    void aFullDiskFailsTheSaveAndKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        MonitorDisplay display;
        display.setText(QString(200, u'E'), 200);
        QString error;
        MonitorDisplay::SaveResult result{};
        {
            // With SIGXFSZ ignored, a write past the size limit returns an error instead of ending
            // the test process.
            const auto previousAction = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
            rlimit previous{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
            // Only the soft limit drops to 100 bytes, below the 200 characters to save; the hard
            // limit is kept so the old soft limit can be set back.
            const rlimit small{100, previous.rlim_max};
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            result = display.save(path, &error);
            // Limit and signal action are restored before any check, so the second save below runs
            // without them.
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);
            std::signal(SIGXFSZ, previousAction);
        }
        QCOMPARE(result, MonitorDisplay::SaveResult::Failed);
        QVERIFY(!error.isEmpty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        kept.close();
        // The folder holds only kept.txt, so the failed save left no partial file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
        // With the limit lifted the same display saves, and the file then holds at least the 200
        // E's.
        QCOMPARE(display.save(path), MonitorDisplay::SaveResult::Saved);
        QVERIFY(QFileInfo(path).size() >= 200);
    }

    void debugLineKeepsAbout101Characters() {
        MonitorRig rig;
        // Appends 300 characters, far more than the line keeps.
        for (int k = 0; k < 300; ++k) {
            rig.decoder.appendDebug(u".");
        }
        // Of the 300 appended, 101 remain.
        QCOMPARE(rig.decoder.debugLine().size(), 101);
    }
};

QTEST_GUILESS_MAIN(MonitorDisplayTest)
#include "monitordisplaytest.moc"
