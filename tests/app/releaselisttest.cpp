// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/releaselist.h"

#include <QTest>

using kalventor::app::ConvVersion;
using kalventor::app::versionInList;

/// Reading version texts as numbers and finding the program's line in a release list.
class ReleaseListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ConvVersion reads up to three dot-separated parts and takes the first digit of each as
    // hundreds, tens and units. For example, 5.1.12 gives 5·100 + 1·10 + 1 = 511. An empty part
    // counts 0, so .5.1 gives 0 + 50 + 1 = 51. Reading stops at a character that is not a digit,
    // so 5.a.9 gives 500.
    void versionsBecomeNumbers_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("number");
        QTest::newRow("this release") << "5.0.9" << 509;
        QTest::newRow("next minor") << "5.1.0" << 510;
        QTest::newRow("two-digit part counts its first digit") << "5.1.12" << 511;
        QTest::newRow("5.0.10 is below 5.0.9") << "5.0.10" << 501;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("major only") << "6" << 600;
        QTest::newRow("two parts") << "6.2" << 620;
        QTest::newRow("leading dot skips the first part") << ".5.1" << 51;
        QTest::newRow("empty middle part") << "5..9" << 509;
        QTest::newRow("letter stops the reading") << "5.a.9" << 500;
        QTest::newRow("letter first") << "v5.0.9" << 0;
        QTest::newRow("fourth part ignored") << "1.2.3.4" << 123;
        QTest::newRow("trailing text after digits") << "5.0.9 beta" << 509;
        // The Arabic-Indic digit one does not count as a digit, so the reading stops after the 5.
        QTest::newRow("non-ASCII digit stops") << QStringLiteral("5.\u0661.0") << 500;
    }
    void versionsBecomeNumbers() {
        QFETCH(QString, version);
        QFETCH(int, number);
        QCOMPARE(ConvVersion(version), number);
    }

    // versionInList returns the rest of the first line that starts exactly with the name and an
    // equals sign, without its line end. It returns empty when there is no such line or nothing
    // follows the equals sign. A '<' at the first or third byte rejects the whole list as an HTML
    // page, even when a matching line follows. A '<' further on stays part of the version.
    void theProgramsLineIsFound_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("version");
        QTest::newRow("own line among others")
            << QByteArray("morsepad=1.2\r\nkalventor=5.1.0\r\nother=9.9.9\r\n") << "5.1.0";
        QTest::newRow("LF line ends") << QByteArray("a=1\nkalventor=5.0.9\n") << "5.0.9";
        QTest::newRow("first match wins")
            << QByteArray("kalventor=6.0\r\nkalventor=7.0\r\n") << "6.0";
        QTest::newRow("rest of the line, with its equals")
            << QByteArray("kalventor=5.2=x\r\n") << "5.2=x";
        QTest::newRow("name is case-sensitive") << QByteArray("Kalventor=9.9.9\r\n") << "";
        QTest::newRow("longer name does not match") << QByteArray("xkalventor=9.9.9\r\n") << "";
        QTest::newRow("prefix name does not match") << QByteArray("kalv=9.9.9\r\n") << "";
        QTest::newRow("nothing after equals") << QByteArray("kalventor=\r\n") << "";
        QTest::newRow("empty list") << QByteArray() << "";
        QTest::newRow("no own line") << QByteArray("other=9.9.9\r\n") << "";
        QTest::newRow("HTML page") << QByteArray("<html>\nkalventor=9.9.9\n") << "";
        // The third byte here is the '<' after CR LF, so the list is rejected although its last
        // line matches.
        QTest::newRow("less-than in third byte")
            << QByteArray("\r\n<kalventor=9.9.9\nkalventor=9.9.9") << "";
        QTest::newRow("less-than later is fine") << QByteArray("kalventor=5.1<\r\n") << "5.1<";
        QTest::newRow("line starting with equals")
            << QByteArray("=x\r\nkalventor=5.3\r\n") << "5.3";
    }
    void theProgramsLineIsFound() {
        QFETCH(QByteArray, list);
        QFETCH(QString, version);
        // The program name is passed in; the matching is case-sensitive and must cover the whole
        // name before the equals sign.
        QCOMPARE(versionInList(list, QStringLiteral("kalventor")), version);
    }
};

// No widgets are needed to parse lists.
QTEST_GUILESS_MAIN(ReleaseListTest)
#include "releaselisttest.moc"
