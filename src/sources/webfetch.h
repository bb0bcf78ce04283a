// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base

namespace kalventor::sources {

/// One GET over HTTP(S) kept in memory, without blocking the window: a transfer that stalls
/// longer than the timeout, a body over the size cap or too many redirects fail, and the
/// fetch can be cancelled. Nothing is cached. The news download and the release check share
/// it. Given a clock, the stall timeout runs on that clock, so tests decide when it expires.
class WebFetch : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds timeout{30000}; ///< longest wait for the next bytes
        qint64 maxBytes = qint64{5} * 1024 * 1024;
        int maxRedirects = 5;
    };
    struct Result {
        bool ok = false;
        QString error; ///< why it failed, for logs and the command line
        QByteArray body;
    };

    explicit WebFetch(base::Clock* clock = nullptr, QObject* parent = nullptr);
    ~WebFetch() override;

    void setLimits(const Limits& limits) { m_limits = limits; }
    /// Starts fetching `address` (http or https); a fetch still running is cancelled first.
    /// finished() always comes, at once for an address that is not a web address.
    void start(const QString& address);
    /// The fetch stops; finished() reports it as cancelled before this returns.
    void cancel();
    [[nodiscard]] bool running() const { return m_reply != nullptr; }

Q_SIGNALS:
    void finished(const kalventor::sources::WebFetch::Result& result);

private:
    void received();
    void done();
    void stalled();
    [[nodiscard]] QString tooLarge() const;

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<base::Timer> m_stallTimer; ///< only with a clock
    QPointer<QNetworkReply> m_reply;
    Limits m_limits;
    QByteArray m_body;
    QString m_error;
};

} // namespace kalventor::sources
