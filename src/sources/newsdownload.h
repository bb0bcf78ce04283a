// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "sources/newspage.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace kalventor::sources {

/// Fetches a news page over HTTP(S) without blocking the window, kept in memory: a
/// transfer that stalls longer than the timeout, a body over the size cap or too many
/// redirects fail, and the download can be cancelled. The page's headlines are extracted
/// when it arrives.
class NewsDownload : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds timeout{30000};
        qint64 maxBytes = qint64{5} * 1024 * 1024;
        int maxRedirects = 5;
    };
    struct Outcome {
        bool ok = false;
        QString error; ///< why it failed, for logs and the command line
        NewsExtraction extraction;
    };

    explicit NewsDownload(QObject* parent = nullptr);
    ~NewsDownload() override;

    void setLimits(const Limits& limits) { m_limits = limits; }
    /// Starts fetching `address`; a download still running is cancelled first.
    void start(const QString& address);
    /// The download stops; finished() reports it as cancelled.
    void cancel();
    [[nodiscard]] bool running() const { return m_reply != nullptr; }

Q_SIGNALS:
    void finished(const kalventor::sources::NewsDownload::Outcome& outcome);

private:
    void received();
    void done();
    void fail(const QString& error);

    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    Limits m_limits;
    QByteArray m_page;
    QString m_error;
};

} // namespace kalventor::sources
