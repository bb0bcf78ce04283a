// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/textdecoder.h"

#include <QTest>

using kalventor::app::cli::TextDecoder;
using Encoding = TextDecoder::Encoding;

// Registers Encoding so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Encoding)

class TextDecoderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detectsTheEncodingOnASample_data() {
        QTest::addColumn<QByteArray>("sample");
        QTest::addColumn<bool>("wholeText");
        QTest::addColumn<Encoding>("expected");
        // Pure ASCII is valid UTF-8, so it counts as UTF-8.
        QTest::newRow("ascii") << QByteArray("cq de f5abc") << true << Encoding::Utf8;
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << true << Encoding::Utf8;
        // A lead byte followed by a space is not UTF-8, so the sample falls back to Windows-1252.
        QTest::newRow("windows-1252") << QByteArray("caf\xE9 ok") << true << Encoding::Windows1252;
        // When more text may follow, a sequence cut at the sample's end is not held against UTF-8.
        QTest::newRow("cut at the end of a sample")
            << QByteArray("caf\xC3") << false << Encoding::Utf8;
        // At the real end of the text the same cut sequence rules UTF-8 out.
        QTest::newRow("cut at the end of the text")
            << QByteArray("caf\xC3") << true << Encoding::Windows1252;
        // Overlong and surrogate forms are invalid UTF-8 even though their bytes are well shaped.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << true << Encoding::Windows1252;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << true << Encoding::Windows1252;
    }
    void detectsTheEncodingOnASample() {
        QFETCH(QByteArray, sample);
        QFETCH(bool, wholeText);
        QFETCH(Encoding, expected);
        QCOMPARE(TextDecoder::detect(sample.toStdString(), wholeText), expected);
    }

    // Every way of cutting the text into two pieces gives the codes of the whole.
    void piecesJoinWhereverTheyAreCut_data() {
        QTest::addColumn<Encoding>("encoding");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // Output is in the code page: each UTF-8 letter becomes its single Windows-1252 byte.
        QTest::newRow("utf-8 letters")
            << Encoding::Utf8 << QByteArray("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC")
            << QByteArray("\xE9t\xE9 \x80");
        // CR LF, a lone CR, LF and tab each become one space; CR LF does not give two.
        QTest::newRow("line breaks")
            << Encoding::Utf8 << QByteArray("a\r\nb\rc\nd\te\r") << QByteArray("a b c d e ");
        // A character with no place in the code page becomes a question mark.
        QTest::newRow("no code page character") << Encoding::Utf8
                                                << QByteArray("a\xE2\x88\x9A"
                                                              "b")
                                                << QByteArray("a?b");
        // A byte that cannot start a UTF-8 sequence passes through as it is.
        QTest::newRow("stray byte in utf-8")
            << Encoding::Utf8 << QByteArray("\xC3\xA9 \xE9") << QByteArray("\xE9 \xE9");
        // A sequence left unfinished by the end comes out as its raw bytes when finish is called.
        QTest::newRow("sequence cut by the end")
            << Encoding::Utf8 << QByteArray("ab\xE2\x82") << QByteArray("ab\xE2\x82");
        // Windows-1252 input keeps its bytes; only line breaks and tabs are changed.
        QTest::newRow("windows-1252 as it is")
            << Encoding::Windows1252 << QByteArray("\xC3\xA9\r\n\x80")
            << QByteArray("\xC3\xA9 \x80");
    }
    void piecesJoinWhereverTheyAreCut() {
        QFETCH(Encoding, encoding);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        const std::string whole = text.toStdString();
        // Cuts at 0 and at the full size also test an empty first or second piece; every other cut
        // may split a sequence, which the decoder must hold over to the next call.
        for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
            // A fresh decoder for each cut, so no bytes held from the last cut leak into this one.
            TextDecoder decoder(encoding);
            std::string out;
            decoder.decode(std::string_view(whole).substr(0, cut), out);
            decoder.decode(std::string_view(whole).substr(cut), out);
            // finish flushes bytes still held, which the "sequence cut by the end" row depends on.
            decoder.finish(out);
            QVERIFY2(out == expected.toStdString(), qPrintable(QString("cut at %1").arg(cut)));
        }
    }
};

QTEST_GUILESS_MAIN(TextDecoderTest)
#include "textdecodertest.moc"
