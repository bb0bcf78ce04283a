// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/newspage.h"

#include <QTest>

using kalventor::sources::NewsExtraction;
using kalventor::sources::NewsPages;
using Result = NewsExtraction::Result;

// Lets the Result enum be a column of the data-driven test.
Q_DECLARE_METATYPE(NewsExtraction::Result)

class NewsPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each headline becomes its text with ". " added, followed by a separate " " entry. The end of
    // the list adds "" and " ", so two headlines give six entries.
    void extractsTheHeadlines_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QStringList>("lines");
        const QString sp = QStringLiteral(" ");
        QTest::newRow("list on one line")
            << QByteArray("<html>\n<ul><li>Rain in Paris</li><li>Sun in Nice</li></ul>\n</html>\n")
            << Result::Ok << QStringList{"Rain in Paris. ", sp, "Sun in Nice. ", sp, "", sp};
        // the list runs to the first line holding the list end, even past another list
        QTest::newRow("items over several lines, tags inside")
            << QByteArray("<p>x</p>\r\n<div><ul><li><a href=\"/a\">First</a>\r\n"
                          " news</li><li>Second</li>\r\n</ul>\r\n<ul><li>Third</li></ul>\r\n"
                          "<ul><li>never</li></ul>\r\n")
            << Result::Ok << QStringList{"First news. ", sp, "Second. ", sp, "Third. ", sp, "", sp};
        // A leading hh:mm time becomes its own entry, and the rest of the headline follows after "
        // -  ".
        QTest::newRow("a time at the head")
            << QByteArray("<ul><li>10:35 Markets open</li></ul>") << Result::Ok
            << QStringList{"10:35", "  -  Markets open. ", sp, "", sp};
        // A colon not forming a leading hh:mm time stays in the headline text.
        QTest::newRow("a colon without minutes")
            << QByteArray("<ul><li>Note: 5 things</li><li>Ratio 1:75 kept</li></ul>") << Result::Ok
            << QStringList{"Note: 5 things. ", sp, "Ratio 1:75 kept. ", sp, "", sp};
        // Text after the list end on the same line is kept as its own entry, with no ". " added.
        // The lone "<" there is not taken as a tag.
        QTest::newRow("a stray '<' keeps the rest of its line")
            << QByteArray("<ul><li>x</li></ul> 1 < 2") << Result::Ok
            << QStringList{"x. ", sp, " 1 < 2", sp};
        QTest::newRow("UTF-8 text")
            << QByteArray("<ul><li>\xC3\xA9t\xC3\xA9</li></ul>") << Result::Ok
            << QStringList{QStringLiteral("\u00e9t\u00e9. "), sp, "", sp};
        // ESC, NUL, the UTF-8-encoded C1 control U+009B and BEL are removed. QByteArrayLiteral
        // keeps the embedded NUL, which a plain C string would end at.
        QTest::newRow("control characters")
            << QByteArrayLiteral("<ul><li>\x1B[31mRed\x00 al\302\233ert\x07</li></ul>")
            << Result::Ok << QStringList{"[31mRed alert. ", sp, "", sp};
        // A page starting with a byte-order mark, one shorter than three bytes, or an empty one is
        // NotAPage; a real page without a list is NoList.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF<ul><li>a</li></ul>") << Result::NotAPage << QStringList{};
        QTest::newRow("shorter than three bytes")
            << QByteArray("ab") << Result::NotAPage << QStringList{};
        QTest::newRow("no list") << QByteArray("<html><p>nothing</p></html>") << Result::NoList
                                 << QStringList{};
        QTest::newRow("empty page") << QByteArray() << Result::NotAPage << QStringList{};
    }
    void extractsTheHeadlines() {
        QFETCH(QByteArray, page);
        QFETCH(Result, result);
        QFETCH(QStringList, lines);
        const NewsExtraction extraction = NewsExtraction::fromPage(page);
        QCOMPARE(extraction.result, result);
        QCOMPARE(extraction.lines, lines);
    }

    // C0 controls other than tab, CR and LF are dropped, as are DEL and the C1 range U+0080 to
    // U+009F. The no-break space and a character outside the BMP, stored as a surrogate pair,
    // survive.
    void controlCharactersAreDropped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("NUL and SOH") << QStringLiteral("a\u0000b\u0001c") << "abc";
        QTest::newRow("colour escape") << "\x1B[31mred\x1B[0m"
                                       << "[31mred[0m";
        QTest::newRow("bell, backspace, form feed, DEL") << "a\x07\x08\x0C\177b"
                                                         << "ab";
        QTest::newRow("C1, CSI among them") << QStringLiteral("\u0080x\u009B2J\u009F") << "x2J";
        QTest::newRow("tab and line ends stay") << "a\tb\r\nc\n"
                                                << "a\tb\r\nc\n";
        QTest::newRow("text around the controls stays")
            << QStringLiteral("\u00A0\u00E9t\u00E9 \u2014 \U0001F4FB")
            << QStringLiteral("\u00A0\u00E9t\u00E9 \u2014 \U0001F4FB");
    }
    void controlCharactersAreDropped() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(kalventor::sources::withoutControlCharacters(text), shown);
    }

    // The file name must match the whole pattern, in any letter case, and name an offered
    // language: "IT" and a name with a prefix give nothing. The address is the base followed by
    // the language and a fixed path.
    void newsFileNamesChooseTheirPage() {
        QCOMPARE(NewsPages::languageOfFile(QStringLiteral("AFP_News_FR.txt")),
                 QStringLiteral("fr"));
        QCOMPARE(NewsPages::languageOfFile(QStringLiteral("afp_news_pt.TXT")),
                 QStringLiteral("pt"));
        QVERIFY(!NewsPages::languageOfFile(QStringLiteral("AFP_News_IT.txt")));
        QVERIFY(!NewsPages::languageOfFile(QStringLiteral("my AFP_News_FR.txt")));
        QCOMPARE(NewsPages::address(QStringLiteral("https://example.org/"), QStringLiteral("de")),
                 QStringLiteral("https://example.org/de/produkte/afp-news"));
    }
};

QTEST_GUILESS_MAIN(NewsPageTest)
#include "newspagetest.moc"
