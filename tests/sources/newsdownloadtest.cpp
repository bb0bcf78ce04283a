// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/newsdownload.h"

#include "fakes/fakeclock.h"
#include "fakes/fixturewebserver.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using kalventor::sources::NewsDownload;
using kalventor::test::FakeClock;
using kalventor::test::FixtureServer;

namespace {

// The spy is attached before start so a finish sent during start itself is caught. Only otherwise
// does it wait, up to 10 s. qFatal aborts the whole run rather than just this test, and the
// Outcome is the first argument of the first finished signal.
NewsDownload::Outcome waitFor(NewsDownload& download, const QString& address) {
    QSignalSpy finished(&download, &NewsDownload::finished);
    download.start(address);
    if (finished.isEmpty() && !finished.wait(10000)) {
        qFatal("the download never finished");
    }
    return finished.first().first().value<NewsDownload::Outcome>();
}

} // namespace

// Lets Outcome live in a QVariant. The registration in initTestCase lets QSignalSpy record it as a
// signal argument.
Q_DECLARE_METATYPE(NewsDownload::Outcome)

class NewsDownloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<NewsDownload::Outcome>(); }

    // The fixture's default page yields "One. " as its first headline line, and the download is no
    // longer running after it finishes.
    void aPageBecomesItsHeadlines() {
        FixtureServer server;
        NewsDownload download;
        const auto outcome = waitFor(download, server.address());
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        QCOMPARE(outcome.extraction.lines.first(), QStringLiteral("One. "));
        QVERIFY(!download.running());
    }

    // Each row gives a misbehaving server and a piece of the expected error. An empty piece is
    // contained in any text, so those rows check only that the download fails.
    void failuresAreReported_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("404") << int(FixtureServer::Answer::NotFound) << "Not Found";
        QTest::newRow("no answer") << int(FixtureServer::Answer::Silent) << "no answer within";
        QTest::newRow("endless body") << int(FixtureServer::Answer::Endless) << "larger than";
        QTest::newRow("redirect loop") << int(FixtureServer::Answer::Redirect) << "";
        QTest::newRow("garbage") << int(FixtureServer::Answer::Garbage) << "";
        QTest::newRow("hung up") << int(FixtureServer::Answer::HangUp) << "";
    }
    void failuresAreReported() {
        QFETCH(int, answer);
        QFETCH(QString, error);
        FixtureServer server;
        server.answerWith = static_cast<FixtureServer::Answer>(answer);
        NewsDownload download;
        // Short limits make the silent and endless rows fail quickly, after 300 ms and past 256 *
        // 1024 = 262144 bytes.
        download.setLimits({300ms, 256 * 1024, 3});
        const auto outcome = waitFor(download, server.address());
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.contains(error), qPrintable(outcome.error));
    }

    /// An error quotes the server's words, but never its control characters.
    void theServersWordsComeWithoutControlCharacters() {
        FixtureServer server;
        server.answerWith = FixtureServer::Answer::NotFound;
        // The server's reason holds control characters. The error keeps its printable rest and
        // drops the escape and bell bytes.
        server.notFoundReason = "\x1B[31mGone\x07";
        NewsDownload download;
        const auto outcome = waitFor(download, server.address());
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.endsWith(QStringLiteral(": [31mGone")), qPrintable(outcome.error));
    }

    /// The network is down: the failure is said, and the next download works again.
    void aRefusedConnectionFailsAndTheNextDownloadWorks() {
        // The server is started only to get a free address, then taken down, so the connection is
        // refused. The same download object then succeeds against a new server, showing that a
        // failure leaves no state behind.
        FixtureServer down;
        const QString address = down.address();
        down.goDown();
        NewsDownload download;
        const auto refused = waitFor(download, address);
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.contains(QStringLiteral("refused")), qPrintable(refused.error));
        FixtureServer up;
        const auto outcome = waitFor(download, up.address());
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        QCOMPARE(outcome.extraction.lines.first(), QStringLiteral("One. "));
    }

    /// A slow line: the page comes in small pieces, the download waits for them all.
    void aPageTricklingInArrivesWhole() {
        // The trickling server sends a piece only when sendNextPiece is called, after the request
        // has arrived. The loop checks that the download is still undecided after each piece, and
        // more than three pieces are needed.
        FixtureServer server;
        server.answerWith = FixtureServer::Answer::Trickle;
        NewsDownload download;
        QSignalSpy finished(&download, &NewsDownload::finished);
        download.start(server.address());
        QTRY_COMPARE(server.requests, 1);
        int pieces = 0;
        do {
            QCoreApplication::processEvents();
            QVERIFY(download.running()); // nothing is decided before the last piece
            ++pieces;
        } while (server.sendNextPiece());
        QVERIFY(pieces > 3);
        QTRY_COMPARE(finished.size(), 1);
        const auto outcome = finished.first().first().value<NewsDownload::Outcome>();
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        QCOMPARE(outcome.extraction.lines.first(), QStringLiteral("One. "));
    }

    /// A server that sends a few bytes now and then, never pausing long enough to look
    /// silent, still gets no more than 30 s for the whole page.
    void aPageTricklingInEndsAtTheDeadline() {
        // Padding the page with 200 spaces makes the trickle last long enough. Each round gives
        // the piece 20 ms of real time, then moves the download's fake clock by 4 s. The 34 s
        // bound allows one 4 s step past the 30 s limit.
        FixtureServer server;
        server.answerWith = FixtureServer::Answer::Trickle;
        server.page = "<html>\n<ul><li>One</li></ul>\n" + QByteArray(200, ' ');
        FakeClock clock;
        NewsDownload download(&clock);
        QSignalSpy finished(&download, &NewsDownload::finished);
        download.start(server.address());
        QTRY_COMPARE(server.requests, 1);
        while (finished.isEmpty() && server.sendNextPiece()) {
            QTest::qWait(20); // the piece reaches the download
            clock.advance(4s);
        }
        QCOMPARE(finished.size(), 1);
        QVERIFY(clock.now() <= 34s);
        const auto outcome = finished.first().first().value<NewsDownload::Outcome>();
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.contains(QStringLiteral("30 s")), qPrintable(outcome.error));
    }

    // A page that downloads without error but holds no headline list still ends as a failure.
    void aPageWithoutHeadlinesFails() {
        FixtureServer server;
        server.page = "<html><p>maintenance</p></html>";
        NewsDownload download;
        const auto outcome = waitFor(download, server.address());
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.error.contains(QStringLiteral("code 6")));
    }

    // With a silent server the download is still running, and cancel sends finished at once. The
    // count is checked with no wait, and the error reads "cancelled".
    void cancelEndsAtOnce() {
        FixtureServer server;
        server.answerWith = FixtureServer::Answer::Silent;
        NewsDownload download;
        QSignalSpy finished(&download, &NewsDownload::finished);
        download.start(server.address());
        QVERIFY(download.running());
        download.cancel();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<NewsDownload::Outcome>().error,
                 QStringLiteral("cancelled"));
    }

    // An address that is not a web address fails. waitFor handles both an immediate finish and a
    // later one.
    void notAWebAddressFails() {
        NewsDownload download;
        const auto outcome = waitFor(download, QStringLiteral("file:///etc/passwd"));
        QVERIFY(!outcome.ok);
    }
};

QTEST_GUILESS_MAIN(NewsDownloadTest)
#include "newsdownloadtest.moc"
