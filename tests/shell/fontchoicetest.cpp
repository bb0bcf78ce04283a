// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/fontchoice.h"

#include <QTest>

using kalventor::shell::FontChoice;

class FontChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a stored line with whether parse must accept it; apart from the two rows that
    // hold no font at all, each rejected line differs from the complete one in a single place: a
    // non-integer size or style, a missing or extra trailing field, or an empty name.
    void readsOnlyACompleteLine_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("read");
        QTest::newRow("complete") << "Courier New,12,96,-16,0,255,2,5" << true;
        QTest::newRow("none chosen") << "NO" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("size not a number") << "Courier New,12.5,96,-16,0,255,2,5" << false;
        QTest::newRow("style not a number") << "Courier New,12,96,-16,0,255,2,b" << false;
        QTest::newRow("style missing") << "Courier New,12,96,-16,0,255,2" << false;
        QTest::newRow("comma after style") << "Courier New,12,96,-16,0,255,2,5," << false;
        QTest::newRow("no name") << ",12,96,-16,0,255,2,5" << false;
    }
    void readsOnlyACompleteLine() {
        QFETCH(QString, value);
        QFETCH(bool, read);
        const auto choice = FontChoice::parse(value);
        QCOMPARE(choice.has_value(), read);
        if (read) {
            QCOMPARE(choice->format(), value); // written back as it was read
            const QFont font = choice->font();
            QCOMPARE(font.family(), QStringLiteral("Courier New"));
            QCOMPARE(font.pointSize(), 12);
            // Style 5 is bits 1 and 4; with italic as 2 and strike-out as 8, as
            // describesAPickedFont shows, it reads as bold and underlined, neither italic nor
            // struck out.
            QVERIFY(font.bold() && !font.italic() && font.underline() && !font.strikeOut());
        }
    }

    void describesAPickedFont() {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(20); // 15 points at 96 dots per inch
        font.setStrikeOut(true);
        font.setItalic(true);
        // fromFont takes the dots per inch and a colour number; 20 pixels × 72 / 96 gives the 15
        // points of size, and the pixel size is kept negated as height.
        const FontChoice choice = FontChoice::fromFont(font, 96, 4210752);
        QCOMPARE(choice.size, 15);
        QCOMPARE(choice.height, -20);
        QCOMPARE(choice.colour, 4210752);
        QCOMPARE(choice.style, 2 | 8);
        // format and parse must round-trip every field, so the whole value is compared, not just
        // the font.
        QCOMPARE(FontChoice::parse(choice.format()), choice);
    }
};

QTEST_MAIN(FontChoiceTest)
#include "fontchoicetest.moc"
