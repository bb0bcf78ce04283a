// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsformat.h"

#include "settingsfixture.h"
#include "training/lessonbook.h"

#include <QStringEncoder>
#include <QTest>
#include <algorithm>
#include <functional>

using kalventor::app::Settings;
using kalventor::app::SettingsFormat;
using kalventor::app::testing::everyKeyChanged;
using kalventor::app::testing::readTestData;
using kalventor::training::LessonBook;

namespace {

// Splits the text on LF and drops the single empty piece that a final line end leaves. It also
// strips one trailing CR from each piece, so CRLF and LF files give the same list. For example,
// "A\r\nB\r\n" becomes ["A","B"]. A file that uses lone CRs stays one line.
QList<QByteArray> fileLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return lines;
}

/// The lines the writer emits for `key`, joined with "|".
QByteArray writtenLines(const Settings& settings, const QByteArray& key) {
    // Matching on key plus '=' keeps, for example, "SPEED" from also catching "SPEED_ADJUST="
    // lines. The result is empty when the writer emits no line for the key.
    QByteArrayList matching;
    for (const QByteArray& line : fileLines(SettingsFormat::serialize(settings))) {
        if (line.startsWith(key + '=')) {
            matching.append(line);
        }
    }
    return matching.join('|');
}

} // namespace

class SettingsFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The writer's output for defaults must equal the stored file byte for byte, and reading that
    // file must give the defaults back. The empty check catches a missing data file, which would
    // otherwise compare as empty.
    void defaultsWriteTheDefaultFile() {
        const QByteArray expected = readTestData(QStringLiteral("defaults.ini"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(SettingsFormat::serialize(Settings{}), expected);
        QVERIFY(SettingsFormat::parse(expected) == Settings{});
    }

    // No text, blank lines only, or a lone title line must all leave every setting at its default.
    void missingOrEmptyTextGivesDefaults() {
        QVERIFY(SettingsFormat::parse({}) == Settings{});
        QVERIFY(SettingsFormat::parse("\r\n\r\n") == Settings{});
        QVERIFY(SettingsFormat::parse("[KALVENTOR V5.0.9 DX]\r\n") == Settings{});
    }

    void everyKeyRoundTripsByteForByte() {
        const QByteArray file = readTestData(QStringLiteral("allkeys.ini"));
        const Settings expected = everyKeyChanged();
        const Settings read = SettingsFormat::parse(file);
        // Comparing line lists first makes a failure name the differing line before the whole-byte
        // comparison below runs.
        QCOMPARE(fileLines(SettingsFormat::serialize(read)), fileLines(file));
        QCOMPARE(SettingsFormat::serialize(read), file);
        // These checks tie three things together: the fixture equals what the file reads as, and
        // the fixture writes back to the file exactly.
        QVERIFY(read == expected);
        QCOMPARE(SettingsFormat::serialize(expected), file);
        QVERIFY(SettingsFormat::parse(SettingsFormat::serialize(expected)) == expected);
    }

    void fixtureLeavesNoKeyAtItsDefault() {
        const QList<QByteArray> defaults = fileLines(SettingsFormat::serialize(Settings{}));
        for (const QByteArray& line :
             fileLines(readTestData(QStringLiteral("allkeys.ini"))).mid(1)) {
            // LESSON lines are skipped because lessons the fixture leaves alone write the same
            // line as in the defaults.
            if (!line.startsWith("LESSON=")) {
                QVERIFY2(!defaults.contains(line), line.constData());
            }
        }
    }

    void windows1252CharactersAreSingleBytes() {
        // Bytes 0xE9 are read as "é", so lines without a byte order mark are decoded as
        // Windows-1252.
        const Settings read =
            SettingsFormat::parse("LOCAL_CHAR= \xE9  ..-..  e\r\nLISTW=/tmp/\xE9t\xE9.txt\r\n");
        QCOMPARE(read.localCharacters.rows, QStringList{QString::fromUtf8(" é  ..-..  e")});
        QCOMPARE(read.vocabulary.file, QString::fromUtf8("/tmp/été.txt"));
        const QByteArray written = SettingsFormat::serialize(read);
        // On writing, the same characters come back as single bytes, and so does the default
        // MASKED_CHAR value.
        QVERIFY(written.contains("\r\nLOCAL_CHAR= \xE9  ..-..  e\r\n"));
        QVERIFY(written.contains("\r\nLISTW=/tmp/\xE9t\xE9.txt\r\n"));
        QVERIFY(written.contains("\r\nMASKED_CHAR=\xFF\xFF\r\n"));

        Settings unrepresentable;
        unrepresentable.messages.texts.at(0) = QString::fromUtf8("Ω 😀");
        // Each character outside the code page becomes one '?'. The emoji is a surrogate pair in
        // QString, yet it still gives a single '?', so "Ω 😀" is written as "? ?".
        QVERIFY(SettingsFormat::serialize(unrepresentable).contains("\r\nMSG=? ?\r\n"));
    }

    void lineEndsAndByteOrderMarks_data() {
        // Each row holds the same two settings, speed 20 and first message "été", in a different
        // shape. The reader must handle LF, lone CR, a missing final line end, another key order,
        // and UTF-8 or UTF-16LE text marked by a byte order mark.
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("LF") << QByteArray("SPEED=20\nMSG=\xE9t\xE9\n");
        QTest::newRow("lone CR") << QByteArray("SPEED=20\rMSG=\xE9t\xE9\r");
        QTest::newRow("no end on last line") << QByteArray("SPEED=20\r\nMSG=\xE9t\xE9");
        QTest::newRow("no title, other order") << QByteArray("MSG=\xE9t\xE9\r\nSPEED=20\r\n");
        QTest::newRow("UTF-8 mark")
            << QByteArray("\xEF\xBB\xBFSPEED=20\r\nMSG=\xC3\xA9t\xC3\xA9\r\n");
        // The encoder adds no byte order mark by default, so the mark is prepended by hand.
        QStringEncoder toUtf16(QStringConverter::Utf16LE);
        const QByteArray utf16 = toUtf16(QString::fromUtf8("SPEED=20\r\nMSG=été\r\n"));
        QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFE") + utf16;
    }
    void lineEndsAndByteOrderMarks() {
        QFETCH(QByteArray, file);
        const Settings read = SettingsFormat::parse(file);
        QCOMPARE(read.sound.speedWpm, 20);
        QCOMPARE(read.messages.texts.at(0), QString::fromUtf8("été"));
    }

    void valuesAreReadLineByLine_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("key");
        // An empty expected value is replaced below by the line the defaults write, meaning the
        // input line was ignored and the default kept.
        QTest::addColumn<QByteArray>("written"); // empty: as with no line at all
        auto row = [](const char* name, const QByteArray& file, const char* key,
                      const QByteArray& written) {
            QTest::newRow(name) << file << QByteArray(key) << written;
        };
        row("not a number", "SPEED=abc", "SPEED", "");
        row("empty number", "SPEED=", "SPEED", "");
        row("number beyond int", "SPEED=99999999999", "SPEED", "");
        // Values beyond a control's range are clamped rather than dropped: a speed of 99 is
        // written as 70.
        row("speed above the arrows", "SPEED=99", "SPEED", "SPEED=70");
        row("key is case-sensitive", "speed=20", "SPEED", "");
        row("line starting with =", "=SPEED=20", "SPEED", "");
        row("line without =", "SPEED", "SPEED", "");
        row("value keeps = and spaces", "MSG= a=b ", "MSG", "MSG= a=b ");
        row("later line wins", "MONITOR_CHANNEL=RIGHT\nMONITOR_CHANNEL=CTRLKEY", "MONITOR_CHANNEL",
            "MONITOR_CHANNEL=CTRLKEY");
        row("unknown channel", "MONITOR_CHANNEL=UP", "MONITOR_CHANNEL", "");
        // Pitch is clamped to 100..1500. A value halfway between two steps of 10 goes to the even
        // step, so 805 becomes 800 and 815 becomes 820. The value -1 passes untouched.
        row("pitch above 1500", "NOTE=2000", "NOTE", "NOTE=1500");
        row("pitch below 100", "NOTE=50", "NOTE", "NOTE=100");
        row("pitch halfway to even slider", "NOTE=805", "NOTE", "NOTE=800");
        row("pitch halfway to even slider above", "NOTE=815", "NOTE", "NOTE=820");
        row("pitch not a number", "NOTE=8OO", "NOTE", "");
        row("exam pitch", "NOTE=-1", "NOTE", "NOTE=-1");
        row("bandwidth 3", "NOISE_BW=3", "NOISE_BW", "NOISE_BW=8");
        // An unreadable later line behaves differently by key. NOISE_BW keeps the earlier 2, while
        // PAGE and MONOSTER end at 1 and 4.
        row("bandwidth not a number", "NOISE_BW=2\nNOISE_BW=x", "NOISE_BW", "NOISE_BW=2");
        row("fading speed 5", "QSB_SPEED=5", "QSB_SPEED", "QSB_SPEED=6");
        row("fading speed not a number", "QSB_SPEED=2\nQSB_SPEED=x", "QSB_SPEED", "QSB_SPEED=6");
        row("page 7", "PAGE=7", "PAGE", "PAGE=1");
        row("page not a number", "PAGE=2\nPAGE=x", "PAGE", "PAGE=1");
        row("mode 9", "LASTCHOICE=9", "LASTCHOICE", "LASTCHOICE=1");
        row("format not a number", "MONOSTER=2\nMONOSTER=x", "MONOSTER", "MONOSTER=4");
        row("tile colour not a number", "JONGCOLOR=5\nJONGCOLOR=x", "JONGCOLOR", "");
        row("delay step", "DELAY=0.5", "DELAY", "DELAY=0.5");
        row("delay not a step", "DELAY=3.0", "DELAY", "");
        row("tx delay halfway down", "TXDELAY=75", "TXDELAY", "TXDELAY=50");
        row("tx delay halfway up", "TXDELAY=125", "TXDELAY", "TXDELAY=150");
        row("tx delay too long", "TXDELAY=1000", "TXDELAY", "TXDELAY=250");
        row("speed adjust any value", "SPEED_ADJUST=OFF", "SPEED_ADJUST", "SPEED_ADJUST=ON");
        row("delay adjust empty", "DELAY_ADJUST=", "DELAY_ADJUST", "DELAY_ADJUST=ON");
        row("hints 1 keeps them", "HINTS=1", "HINTS", "");
        row("hints 0", "HINTS=0", "HINTS", "HINTS=0");
        row("lcase 0", "LCASE=0", "LCASE", "");
        row("verstart empty clears", "VERSTART=1\nVERSTART=", "VERSTART", "");
        // KEYER=COM survives only when a port, either COM or a typed-in COMX path, is set when the
        // line is read and is still set at the end of the file.
        row("keyer COM without port", "KEYER=COM", "KEYER", "");
        row("keyer COM before port", "KEYER=COM\nCOM=3", "KEYER", "");
        row("keyer COM after port", "COM=3\nKEYER=COM", "KEYER", "KEYER=COM");
        row("keyer COM, then no port", "COM=3\nKEYER=COM\nCOM=0", "KEYER", "");
        row("keyer COM on a typed-in port", "COMX=1\nCOMXPATH=/dev/rfcomm0\nKEYER=COM", "KEYER",
            "KEYER=COM");
        row("keyer COM, then the typed-in port off", "COMX=1\nKEYER=COM\nCOMX=0", "KEYER", "");
        row("typed-in path kept as it stands", "COMXPATH=/dev/serial/by-id/usb-A=B 1", "COMXPATH",
            "COMXPATH=/dev/serial/by-id/usb-A=B 1");
        row("power lines unknown", "POWERKEYER=FOO", "POWERKEYER", "");
        // The parallel port address is written as four hex digits in brackets, and text that
        // cannot be read as an address gives [0000h].
        row("port address 3 digits", "LPT=1\nADLPT=[378h]", "ADLPT", "ADLPT=[0378h]");
        row("port address bad", "LPT=1\nADLPT=junk", "ADLPT", "ADLPT=[0000h]");
        row("user address not hex", "ADLPTX=zz", "ADLPTX", "");
        row("user address lower case", "ADLPTX=3bc", "ADLPTX", "ADLPTX=3bc");
        row("logic without pin", "LOGIC=N", "LOGIC", "");
        // LOGIC is accepted when a PIN line comes later, but it is dropped when no pin is given at
        // all.
        row("logic before pin", "LOGIC=N\nPIN=2", "LOGIC", "LOGIC=N");
        row("logic P clears pin 1", "PIN=0\nLOGIC=P", "LOGIC", "LOGIC=P");
        row("position without comma", "WINPOS=10", "WINPOS", "");
        // An unreadable part of a pair is replaced on its own, by 2 for WINPOS and by 0 for
        // WINKID, while the other part is kept.
        row("position with a bad part", "WINPOS=x,30", "WINPOS", "WINPOS=2,30");
        row("kids size bad part is 0", "WINKID=x,30", "WINKID", "WINKID=0,30");
        row("drift with a bad part", "DRIFT=5,x", "DRIFT", "DRIFT=5,1300,300");
        row("random 0", "RANDOM=0", "RANDOM", "");
        // RANDOM repeats once per item, and a 0 is not stored as an item.
        row("random two items", "RANDOM=2\nRANDOM=5", "RANDOM", "RANDOM=2|RANDOM=5");
        row("one mask delimiter", "MASKED_CHAR=[", "MASKED_CHAR", "MASKED_CHAR=[\xFF");
        row("zoom 130", "MAINZOOM=130", "MAINZOOM", "");
        row("chosen characters lower-cased", "CHOSEN_CHAR=ABC", "CHOSEN_CHAR", "CHOSEN_CHAR=abc");
        row("chosen characters with space", "CHOSEN_CHAR= abc", "CHOSEN_CHAR", "");
        // The 62 characters are lower-cased and cut to the first 60.
        row("koch list cut to 60",
            "KOCHLIST=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz", "KOCHLIST",
            "KOCHLIST=abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx");
        // The first character after '=' is the shortcut key. The 40 digits that follow are cut to
        // 36.
        row("shortcut text cut to 36", "SHORTCUT=#0123456789012345678901234567890123456789",
            "SHORTCUT", "SHORTCUT=#012345678901234567890123456789012345");
        row("local char without its spaces", "LOCAL_CHAR= x .-", "LOCAL_CHAR", "");
        row("mixed on", "MIXED=ON", "MIXED", "MIXED=ON");
        row("mixed call signs", "MIXED=CALL", "MIXED", "MIXED=CALL");
        row("mixed in lower case", "MIXED=on", "MIXED", "");
        row("vvvvv on", "VVVVV=ON", "VVVVV", "VVVVV=ON");
        row("koch choice in lower case", "KOCHCHOICE=y", "KOCHCHOICE", "");
        row("koch choice", "KOCHCHOICE=Y", "KOCHCHOICE", "KOCHCHOICE=Y");
        row("position beyond int", "WINPOS=99999999999,1", "WINPOS", "WINPOS=2,1");
        // Positions are clamped to ±32767, and sizes are also clamped below at 0.
        row("position at int's ends", "WINPOS=2147483647,-2147483648", "WINPOS",
            "WINPOS=32767,-32767");
        row("size beyond screens", "WINDIM=99999,-5", "WINDIM", "WINDIM=32767,0");
        row("kids size beyond screens", "WINKID=-1,2147483647", "WINKID", "WINKID=0,32767");
        row("filter centre above", "AFCENTER=99999", "AFCENTER", "AFCENTER=1500");
        row("filter bandwidth below", "AFBW=1", "AFBW", "AFBW=50");
        row("drift beyond its arrows", "DRIFT=999,99999,-5", "DRIFT", "DRIFT=50,1500,100");
        row("drift below its arrows", "DRIFT=-1,0,2147483647", "DRIFT", "DRIFT=0,800,800");
        row("tile colour beyond colours", "JONGCOLOR=5\nJONGCOLOR=16777216", "JONGCOLOR", "");
        row("games played negative", "JONGPLAYED=-3", "JONGPLAYED", "JONGPLAYED=0");
        row("sound device far beyond", "OSOUND=100000", "OSOUND", "");
        row("sound device -2", "ISOUND=-2", "ISOUND", "");
        row("user address of five digits", "ADLPTX=003BC", "ADLPTX", "");
        // 80 upper-case letters become 70 lower-case ones.
        row("chosen characters cut to 70", QByteArray("CHOSEN_CHAR=" + QByteArray(80, 'A')),
            "CHOSEN_CHAR", QByteArray("CHOSEN_CHAR=" + QByteArray(70, 'a')));
        // A lesson line needs " #" followed by a number from 1 to 60, or it is ignored.
        row("lesson 0", "LESSON=abc #0", "LESSON", "");
        row("lesson 61", "LESSON=abc #61", "LESSON", "");
        row("lesson without number", "LESSON=abc", "LESSON", "");
        row("lesson not a number", "LESSON=abc #x1", "LESSON", "");
    }
    void valuesAreReadLineByLine() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, written);
        if (written.isEmpty()) {
            written = writtenLines(Settings{}, key);
        }
        // Only the lines for this one key are compared, so other keys in the output cannot affect
        // the row.
        QCOMPARE(writtenLines(SettingsFormat::parse(file), key), written);
    }

    void listKeysFillTheirSlotsInOrder() {
        QByteArray file;
        for (int i = 1; i <= 30; ++i) {
            // '@' + i gives 'A' for i = 1 up to '^' for i = 30, so more shortcut and local
            // character lines are offered than there are slots.
            file += "SHORTCUT=" + QByteArray(1, char('@' + i)) +
                    "text\r\nLOCAL_CHAR= " + QByteArray(1, char('@' + i)) + "  .-\r\n";
            file += i <= 7 ? "MSG=m" + QByteArray::number(i) + "\r\n" : QByteArray();
        }
        file += "LESSON=ABC #21\r\nLESSON=B #5\r\nLESSON= #7\r\n";
        const Settings read = SettingsFormat::parse(file);
        QCOMPARE(read.textEntry.shortcuts.size(), Settings::maxShortcuts);
        // The slots fill in file order and the extras are dropped. Because the last kept shortcut
        // is 'Z', 26 slots are taken.
        QCOMPARE(read.textEntry.shortcuts.last().character, QChar(u'Z'));
        QCOMPARE(read.localCharacters.rows.size(), Settings::maxLocalCharacters);
        // Seven MSG lines are offered, but only six slots exist, so the last slot holds m6 and m7
        // is dropped.
        QCOMPARE(read.messages.texts.back(), QStringLiteral("m6"));
        // Lesson 21 lands at index 20 with its characters lower-cased. " #7" has no characters, so
        // index 6 keeps its default.
        QCOMPARE(read.lessons.local.at(20), QStringLiteral("abc"));
        QCOMPARE(read.lessons.local.at(4), QStringLiteral("b"));
        QCOMPARE(read.lessons.local.at(6),
                 Settings{}.lessons.local.at(6)); // a lesson needs characters
    }

    void emptyMessagesMoveUp() {
        Settings settings;
        settings.messages.texts = {QStringLiteral("one"), QString(), QStringLiteral("three")};
        // After a round trip, a blank message in the middle does not keep its slot: the message
        // after it moves up and the last slot is empty.
        const Settings read = SettingsFormat::parse(SettingsFormat::serialize(settings));
        QCOMPARE(read.messages.texts.at(1), QStringLiteral("three"));
        QCOMPARE(read.messages.texts.at(2), QString());
    }

    void lineBreakInAValueStartsNoLine() {
        Settings settings;
        settings.messages.texts.at(0) = QStringLiteral("a\r\nSPEED=70");
        const Settings read = SettingsFormat::parse(SettingsFormat::serialize(settings));
        // The line break inside the value must not start a SPEED line in the file, so the speed
        // stays at its default of 12 and CR and LF each become one space.
        QCOMPARE(read.sound.speedWpm, 12);
        QCOMPARE(read.messages.texts.at(0), QStringLiteral("a  SPEED=70"));
    }

    // lessons are read as the lesson book holds them, so that the file and the book agree
    void lessonLines_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number"); // 0: no lesson changes
        QTest::addColumn<QString>("lesson");
        QTest::newRow("plain") << "QRZ #25" << 25 << "qrz";
        QTest::newRow("one digit") << "ab #7" << 7 << "ab";
        QTest::newRow("spaces removed") << "A B  c #30" << 30 << "abc";
        QTest::newRow("cut to 55")
            << QString(60, u'e') + QStringLiteral(" #31") << 31 << QString(55, u'e');
        QTest::newRow("number 0") << "ab #0" << 0 << "";
        QTest::newRow("number 61") << "ab #61" << 0 << "";
        QTest::newRow("not a number") << "ab #x1" << 0 << "";
        QTest::newRow("no mark") << "ab#21" << 0 << "";
        QTest::newRow("no characters") << " #5" << 0 << "";
        QTest::newRow("only spaces") << "    #5" << 0 << "";
    }
    void lessonLines() {
        QFETCH(QString, value);
        QFETCH(int, number);
        QFETCH(QString, lesson);
        // Every value in these rows is ASCII, so toLatin1 passes it unchanged.
        const Settings read = SettingsFormat::parse("LESSON=" + value.toLatin1());
        Settings expected;
        if (number != 0) {
            // number is 1-based and the array index is 0-based.
            expected.lessons.local.at(static_cast<std::size_t>(number - 1)) = lesson;
        }
        QCOMPARE(read.lessons.local, expected.lessons.local);
        // Every stored lesson is already in the form the lesson book produces, so normalizing it
        // changes nothing.
        for (const QString& stored : read.lessons.local) {
            QCOMPARE(LessonBook::normalizedLesson(stored), stored);
        }
    }

    void lessonLinesAreWrittenInLessonOrder() {
        Settings settings;
        settings.lessons.local.at(1) = LessonBook::emptyLesson();
        settings.lessons.local.at(44) = QStringLiteral("xyz");
        // Lines come out in lesson-number order whatever order they were set in. Lesson 2, set to
        // the book's empty lesson, writes no line, so the second line belongs to lesson 3 and the
        // last to lesson 45.
        const QByteArrayList lines = writtenLines(settings, "LESSON").split('|');
        QCOMPARE(lines.size(), 20);
        QCOMPARE(lines.first(), QByteArray("LESSON=endx0 #1"));
        QCOMPARE(lines.at(1), QByteArray("LESSON=endx0tawp1 #3"));
        QCOMPARE(lines.last(), QByteArray("LESSON=xyz #45"));
    }

    // a later version's keys survive a run of this one, after all known keys, however many
    void unknownKeysAreKeptInTheirOrder() {
        // 20000 lines check that the reader puts no cap on how many unknown lines it keeps.
        constexpr int manyLines = 20000;
        QByteArray file = "FUTURE=1\r\nSPEED=20\r\nX_Y= a=b \r\nFUTURE=2\r\n" +
                          QByteArray(Settings::maxUnknownKeyLength + 1, 'K') + "=too long\r\n";
        QByteArray kept = "FUTURE=1\r\nX_Y= a=b \r\nFUTURE=2\r\n";
        for (int i = 0; i < manyLines; ++i) {
            const QByteArray line = "MORE" + QByteArray::number(i) + "=x\r\n";
            file += line;
            kept += line;
        }
        const Settings read = SettingsFormat::parse(file);
        QCOMPARE(read.sound.speedWpm, 20);
        QCOMPARE(read.unknownLines.size(), manyLines + 3);
        const QByteArray written = SettingsFormat::serialize(read);
        // Any of three known final lines is accepted before the kept block, so the check holds
        // whichever known key the writer puts last.
        QVERIFY(written.endsWith("\r\nLOCAL_CHAR= \xE9  ..-..  e\r\n" + kept) ||
                written.endsWith("\r\nREPLAYRANDOM=1\r\n" + kept) ||
                written.endsWith("#20\r\n" + kept));
        // Reading the written file back must give the same unknown lines in the same order.
        QCOMPARE(SettingsFormat::parse(written).unknownLines, read.unknownLines);
    }

    void controlCharactersAndOverlongValues() {
        const QByteArray huge(1024 * 1024, 'q');
        static constexpr char withControls[] = "MSG=a\0b\tc\x7F"
                                               "d\r\nFUTURE=\x01x\x1B\r\nSPE\0ED=20\r\n";
        // The explicit length keeps the embedded NUL bytes, which a conversion from a plain C
        // string would stop at.
        const QByteArray file = QByteArray(withControls, sizeof withControls - 1) +
                                "LISTW=" + huge + "\r\nBHEADER=" + huge + "\r\n";
        const Settings read = SettingsFormat::parse(file);
        // The control characters, including 0x7F, are removed from the value, so "a\0b\tc\x7Fd"
        // reads as "abcd". The NUL inside "SPE\0ED" goes as well, which is why speed reads 20.
        QCOMPARE(read.messages.texts.at(0), QStringLiteral("abcd"));
        QCOMPARE(read.unknownLines, QStringList{QStringLiteral("FUTURE=x")});
        QCOMPARE(read.sound.speedWpm, 20);
        QCOMPARE(read.beacon.header.size(), Settings::maxValueLength);
        const QByteArray written = SettingsFormat::serialize(read);
        // Both 1 MiB values are bounded, so the whole output stays below three times the value
        // limit.
        QVERIFY(written.size() < 3 * Settings::maxValueLength);
        for (const QByteArray& line : fileLines(written)) {
            // fileLines has already stripped the CR, so any byte below 0x20 left in a line is a
            // control character that got through.
            QVERIFY2(std::none_of(line.begin(), line.end(),
                                  [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                     line.constData());
        }
        // nor does a value set by the program put one in the file
        Settings typed;
        typed.messages.texts.at(0) = QStringLiteral("a\tb\u0000c");
        // Tab and NUL are removed from the program's own value, not replaced with spaces.
        QVERIFY(SettingsFormat::serialize(typed).contains("\r\nMSG=abc\r\n"));
    }

    // what the program writes, it reads back to the same text: read, write, read, write
    // gives the same bytes from both writes, whatever the first file held
    void writtenFileIsAFixedPoint_data() {
        QTest::addColumn<QByteArray>("file");
        // Each base file is turned into many distorted variants, and each variant must settle
        // after one write.
        for (const char* name : {"defaults.ini", "allkeys.ini"}) {
            const QByteArray file = readTestData(QString::fromLatin1(name));
            const QList<QByteArray> lines = fileLines(file);
            auto variant = [name](const char* what, const QByteArray& bytes) {
                QTest::addRow("%s, %s", name, what) << bytes;
            };
            auto eachValue = [&lines](const std::function<QByteArray(const QByteArray&)>& change) {
                QByteArray bytes;
                for (const QByteArray& line : lines) {
                    // Each value is replaced through change, while a line without '=' is kept as
                    // it stands.
                    const qsizetype equals = line.indexOf('=');
                    bytes +=
                        (equals < 0 ? line : line.left(equals + 1) + change(line.mid(equals + 1))) +
                        "\r\n";
                }
                return bytes;
            };
            variant("as written", file);
            variant("LF line ends", lines.join('\n'));
            variant("lines reversed", QList<QByteArray>(lines.rbegin(), lines.rend()).join("\r\n"));
            variant("every line twice", (lines + lines).join("\r\n"));
            // Half the byte count usually cuts in the middle of a line.
            variant("cut in a line", file.left(file.size() / 2));
            variant("empty values", eachValue([](const QByteArray&) { return QByteArray(); }));
            variant("values not numbers", eachValue([](const QByteArray&) { return "x,y"; }));
            variant("largest numbers", eachValue([](const QByteArray&) {
                        return "2147483647,2147483647,2147483647";
                    }));
            variant("smallest numbers",
                    eachValue([](const QByteArray&) { return "-2147483648,-2147483648"; }));
            variant("values with spaces and marks",
                    eachValue([](const QByteArray& v) { return " " + v + " #5"; }));
            variant("values in upper case",
                    eachValue([](const QByteArray& v) { return v.toUpper(); }));
            variant("control characters",
                    eachValue([](const QByteArray& v) { return QByteArray("\0\t", 2) + v; }));
            variant("lessons without characters",
                    file + "LESSON= #5\r\nLESSON=    #21\r\nLESSON=A B #22\r\n");
            variant("unknown keys", file + "FUTURE=1\r\n" + QByteArray(300, 'K') + "=2\r\n");
            // found by the fuzzer: the keyer's port taken away by a later line
            variant("port gone after the keyer", file + "COM=3\r\nKEYER=COM\r\nCOM=0\r\n");
        }
    }
    void writtenFileIsAFixedPoint() {
        QFETCH(QByteArray, file);
        // The first write normalizes whatever the file held, and the second must equal it. Lines
        // are compared first so that a failure names the differing line.
        const QByteArray first = SettingsFormat::serialize(SettingsFormat::parse(file));
        const QByteArray second = SettingsFormat::serialize(SettingsFormat::parse(first));
        QCOMPARE(fileLines(second), fileLines(first));
        QCOMPARE(second, first);
    }

    void fileCutAnywhereLoadsItsWholeLines() {
        const QByteArray file = readTestData(QStringLiteral("allkeys.ini"));
        const Settings whole = SettingsFormat::parse(file);
        const qsizetype lastLine = file.lastIndexOf("LATER_VERSION_KEY=");
        // Every prefix of the file must parse, including ones that end mid-line.
        for (qsizetype cut = 0; cut < file.size(); ++cut) {
            Settings read = SettingsFormat::parse(file.left(cut));
            // Once the cut lies past the line before SPACE=, the speed value in that line is
            // complete and must read 25, even without its line end.
            if (cut > file.indexOf("\r\nSPACE=")) {
                QCOMPARE(read.sound.speedWpm, 25);
            }
            // Past the start of the last line, every known key is complete, and only the unknown
            // line being cut can differ, so it is copied from the whole file before comparing.
            if (cut > lastLine) {
                // only the line that was cut may differ
                read.unknownLines = whole.unknownLines;
                QVERIFY(read == whole);
            }
        }
    }

    void garbageNeverBreaksTheReader() {
        // A linear congruential generator with a fixed seed gives the same 200 inputs of 400 bytes
        // on every run.
        quint32 state = 12345;
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes;
            for (int i = 0; i < 400; ++i) {
                state = state * 1664525u + 1013904223u;
                const char pool[] =
                    "=\r\n #,-0123456789SPEEDNOTELESSONMSGSHORTCUTLOCAL_CHAR\xFF\xE9";
                // The upper bits are used because the low bits of such a generator repeat with
                // short periods. The -1 keeps the string's terminating NUL out of the pool.
                bytes.append(pool[(state >> 16) % (sizeof(pool) - 1)]);
            }
            const QByteArray written = SettingsFormat::serialize(SettingsFormat::parse(bytes));
            // Whatever the input, the output starts with the title line and reads back to the same
            // bytes.
            QVERIFY(written.startsWith(SettingsFormat::titleLine));
            QCOMPARE(SettingsFormat::serialize(SettingsFormat::parse(written)), written);
        }
    }
};

QTEST_GUILESS_MAIN(SettingsFormatTest)
#include "settingsformattest.moc"
