// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kalventor::test {

/// A web server on 127.0.0.1 that answers every request the way the test asks; goDown()
/// stops it listening, so that connections are refused as by a network that is down.
class FixtureServer : public QObject {
public:
    enum class Answer {
        Page,
        NotFound,
        Silent,
        Endless,
        Redirect,
        Garbage, ///< bytes that are no HTTP answer, then the connection closed
        HangUp,  ///< the connection closed without a word
        Trickle, ///< the page in pieces, each one sent by sendNextPiece(), as on a slow line
    };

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
    void goDown() { m_server.close(); }
    /// Trickle: sends the next piece of the answer; false when none is left.
    bool sendNextPiece() {
        if (m_trickled == nullptr || m_pieces.isEmpty()) {
            return false;
        }
        m_trickled->write(m_pieces.takeFirst());
        if (m_pieces.isEmpty()) {
            m_trickled->disconnectFromHost();
        }
        return true;
    }
    Answer answerWith = Answer::Page;
    QByteArray notFoundReason = "Not Found"; ///< the words after NotFound's status code
    int requests = 0;                        ///< requests received so far
    QByteArray page = "<html>\n<ul><li>One</li><li>Two</li></ul>\n";

private:
    void answer(QTcpSocket* socket) {
        if (!socket->readAll().contains("\r\n\r\n")) {
            return;
        }
        ++requests;
        switch (answerWith) {
        case Answer::Page:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
            socket->disconnectFromHost();
            break;
        case Answer::NotFound:
            socket->write("HTTP/1.1 404 " + notFoundReason +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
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
        case Answer::Garbage:
            socket->write(QByteArray("\x00\xFF\x13 no answer of the web \x7F\r\n\r\n", 30));
            socket->disconnectFromHost();
            break;
        case Answer::HangUp:
            socket->disconnectFromHost();
            break;
        case Answer::Trickle: {
            const QByteArray whole =
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
            for (qsizetype at = 0; at < whole.size(); at += 16) {
                m_pieces.append(whole.mid(at, 16));
            }
            m_trickled = socket;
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
    QTcpSocket* m_trickled = nullptr;
    QList<QByteArray> m_pieces;
};

} // namespace kalventor::test
