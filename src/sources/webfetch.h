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
/// longer than the timeout or outlasts the deadline, a body over the size cap or too many
/// redirects fail, and the fetch can be cancelled. Nothing is cached. The news download and
/// the release check share it. Given a clock, the time limits run on that clock, so tests
/// decide when they expire.
class WebFetch : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds timeout{30000}; ///< longest wait for the next bytes
        qint64 maxBytes = qint64{5} * 1024 * 1024;
        int maxRedirects = 5;
        /// longest the whole fetch may take, however steadily the bytes come; zero: no limit
        std::chrono::milliseconds deadline{0};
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
    void overran();
    [[nodiscard]] QString tooLarge() const;
    [[nodiscard]] QString noAnswer() const;

    std::unique_ptr<base::Clock> m_ownClock; ///< the real one, when none was given
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<base::Timer> m_stallTimer;
    std::unique_ptr<base::Timer> m_deadlineTimer;
    QPointer<QNetworkReply> m_reply;
    Limits m_limits;
    QByteArray m_body;
    QString m_error;
};

} // namespace kalventor::sources
