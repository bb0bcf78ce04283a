// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/commandline.h"

#include <QTest>

using kalventor::app::CommandLine;

class CommandLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the arguments, the language letter expected, empty for none, and the speed
    // expected, 0 for none. The rows check that a lower-case switch comes back upper case, that
    // the later language wins, that a fourth argument is not read, that a non-number speed is
    // dropped, that 99 is held at 70, and that /X sets no language.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("speed");
        QTest::newRow("nothing") << QStringList() << "" << 0;
        QTest::newRow("french") << QStringList{"/F"} << "F" << 0;
        QTest::newRow("lower case") << QStringList{"/d"} << "D" << 0;
        QTest::newRow("two languages, the later wins") << QStringList{"/F", "/S"} << "S" << 0;
        QTest::newRow("speed") << QStringList{"x=25"} << "" << 25;
        QTest::newRow("any first character") << QStringList{"v=18", "/M"} << "M" << 18;
        QTest::newRow("fourth argument ignored") << QStringList{"/E", "a", "b", "/F"} << "E" << 0;
        QTest::newRow("not a number") << QStringList{"x=fast"} << "" << 0;
        QTest::newRow("too fast is held at 70") << QStringList{"x=99"} << "" << 70;
        QTest::newRow("unknown switch") << QStringList{"/X"} << "" << 0;
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(int, speed);
        const auto line = CommandLine::parse(arguments);
        // An absent language compares as an empty string and an absent speed as 0, so the
        // "nothing" row and the rows where a value is dropped are checked the same way.
        QCOMPARE(line.language ? QString(*line.language) : QString(), language);
        QCOMPARE(line.speed.value_or(0), speed);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandlinetest.moc"
