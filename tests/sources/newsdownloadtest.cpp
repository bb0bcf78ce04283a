// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/newsdownload.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;
using kalventor::sources::NewsDownload;

namespace {

/// A web server on 127.0.0.1 that answers every request the way the test asks.
class FixtureServer : public QObject {
public:
    enum class Answer { Page, NotFound, Silent, Endless, Redirect };

    FixtureServer() {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QString address(const QString& path = QStringLiteral("/en/products/afp-news")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    Answer answerWith = Answer::Page;
    QByteArray page = "<html>\n<ul><li>One</li><li>Two</li></ul>\n";

private:
    void answer(QTcpSocket* socket) {
        if (!socket->readAll().contains("\r\n\r\n")) {
            return;
        }
        switch (answerWith) {
        case Answer::Page:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" +
                          page);
            socket->disconnectFromHost();
            break;
        case Answer::NotFound:
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n");
            socket->disconnectFromHost();
            break;
        case Answer::Silent:
            break;
        case Answer::Endless: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html>");
            auto* feed = new QTimer(socket);
            connect(feed, &QTimer::timeout, socket,
                    [socket] { socket->write(QByteArray(64 * 1024, 'x')); });
            feed->start(1);
            break;
        }
        case Answer::Redirect:
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + address().toUtf8() +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            break;
        }
    }

    QTcpServer m_server;
};

NewsDownload::Outcome waitFor(NewsDownload& download, const QString& address) {
    QSignalSpy finished(&download, &NewsDownload::finished);
    download.start(address);
    if (finished.isEmpty() && !finished.wait(10000)) {
        qFatal("the download never finished");
    }
    return finished.first().first().value<NewsDownload::Outcome>();
}

} // namespace

Q_DECLARE_METATYPE(NewsDownload::Outcome)

class NewsDownloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<NewsDownload::Outcome>(); }

    void aPageBecomesItsHeadlines() {
        FixtureServer server;
        NewsDownload download;
        const auto outcome = waitFor(download, server.address());
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        QCOMPARE(outcome.extraction.lines.first(), QStringLiteral("One. "));
        QVERIFY(!download.running());
    }

    void failuresAreReported_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("404") << int(FixtureServer::Answer::NotFound) << "Not Found";
        QTest::newRow("no answer") << int(FixtureServer::Answer::Silent) << "no answer within";
        QTest::newRow("endless body") << int(FixtureServer::Answer::Endless) << "larger than";
        QTest::newRow("redirect loop") << int(FixtureServer::Answer::Redirect) << "";
    }
    void failuresAreReported() {
        QFETCH(int, answer);
        QFETCH(QString, error);
        FixtureServer server;
        server.answerWith = static_cast<FixtureServer::Answer>(answer);
        NewsDownload download;
        download.setLimits({300ms, 256 * 1024, 3});
        const auto outcome = waitFor(download, server.address());
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.contains(error), qPrintable(outcome.error));
    }

    void aPageWithoutHeadlinesFails() {
        FixtureServer server;
        server.page = "<html><p>maintenance</p></html>";
        NewsDownload download;
        const auto outcome = waitFor(download, server.address());
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.error.contains(QStringLiteral("code 6")));
    }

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

    void notAWebAddressFails() {
        NewsDownload download;
        const auto outcome = waitFor(download, QStringLiteral("file:///etc/passwd"));
        QVERIFY(!outcome.ok);
    }
};

QTEST_GUILESS_MAIN(NewsDownloadTest)
#include "newsdownloadtest.moc"
