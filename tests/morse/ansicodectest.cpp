// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "morse/ansicodec.h"

#include <QTest>

namespace ansi = kalventor::morse::ansi;

class AnsiCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // All 256 byte values must survive a trip to UTF-8 and back, so every byte, defined or not,
    // needs its own code point.
    void everyByteRoundTrips() {
        std::string all;
        for (int b = 0; b < 256; ++b) {
            all.push_back(static_cast<char>(b));
        }
        QCOMPARE(ansi::fromUtf8(ansi::toUtf8(all)), all);
    }

    void conversions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "PARIS paris" << QByteArray("PARIS paris");
        // Characters in the set map to single bytes, such as é to 0xE9 and € to 0x80; a character
        // outside it, even a four-byte emoji, becomes one "?".
        QTest::newRow("e acute") << QString::fromUtf8("é") << QByteArray("\xE9");
        QTest::newRow("euro sign") << QString::fromUtf8("€") << QByteArray("\x80");
        QTest::newRow("oe ligature") << QString::fromUtf8("œ") << QByteArray("\x9C");
        QTest::newRow("greek becomes default") << QString::fromUtf8("Ωa") << QByteArray("?a");
        QTest::newRow("emoji becomes default") << QString::fromUtf8("😀") << QByteArray("?");
    }
    void conversions() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const auto utf8 = text.toUtf8();
        QCOMPARE(QByteArray::fromStdString(ansi::fromUtf8(utf8.toStdString())), bytes);
    }

    void malformedUtf8BecomesTheDefaultCharacter() {
        // A lead byte cut off at the end and the byte 0xFF, which UTF-8 never uses, each become
        // "?", and decoding goes on with the next byte.
        QCOMPARE(ansi::fromUtf8("a\xC3"), std::string("a?"));
        QCOMPARE(ansi::fromUtf8("\xFF"
                                "b"),
                 std::string("?b"));
    }

    void undefinedBytesKeepTheirValue() {
        // An undefined byte such as 0x81 maps to the code point of the same value and back, which
        // is what lets the round trip hold; U+03A9 has no byte.
        QCOMPARE(ansi::toUnicode(0x81), char32_t(0x81));
        QCOMPARE(ansi::fromUnicode(0x81), std::uint8_t(0x81));
        QVERIFY(!ansi::isRepresentable(0x3A9));
    }
};

QTEST_GUILESS_MAIN(AnsiCodecTest)
#include "ansicodectest.moc"
