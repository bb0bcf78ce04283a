// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/webfetch.h"

#include "base/clock.h"
#include "base/qtclock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace kalventor::sources {

namespace {

// Builds a timer on the given clock that fires once and calls `expired`; starting it again
// restarts the countdown.
std::unique_ptr<base::Timer> singleShot(base::Clock& clock, std::function<void()> expired) {
    auto timer = clock.createTimer();
    timer->setSingleShot(true);
    timer->setCallback(std::move(expired));
    return timer;
}

// Formats a duration as seconds for the error texts: 1500 ms gives "1.5" and 30000 ms gives "30".
QString seconds(std::chrono::milliseconds time) {
    return QString::number(static_cast<double>(time.count()) / 1000.0);
}

} // namespace

// m_ownClock is declared before the timers, so it exists when `timing` refers to it; the timers
// then run on the given clock or on this owned QtClock.
WebFetch::WebFetch(base::Clock* clock, QObject* parent)
    : QObject(parent), m_ownClock(clock == nullptr ? std::make_unique<base::QtClock>() : nullptr) {
    base::Clock& timing = clock != nullptr ? *clock : *m_ownClock;
    m_stallTimer = singleShot(timing, [this] { stalled(); });
    m_deadlineTimer = singleShot(timing, [this] { overran(); });
}

WebFetch::~WebFetch() {
    // Disconnecting first stops abort(), which emits finished synchronously, from calling done()
    // and emitting finished() on an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void WebFetch::start(const QString& address) {
    if (m_reply) {
        cancel();
    }
    // The old fetch was already reported by done() inside cancel(); clearing m_error here keeps
    // its "cancelled" from failing the new fetch.
    m_body.clear();
    m_error.clear();
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http")) {
        Q_EMIT finished({false, QStringLiteral("not a web address: ") + address, {}});
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    // what is fetched must be current: no cached copy
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The stall timer covers the wait for the first bytes; received() restarts it on each chunk.
    m_stallTimer->start(m_limits.timeout);
    if (m_limits.deadline > std::chrono::milliseconds::zero()) {
        m_deadlineTimer->start(m_limits.deadline);
    }
    if (m_network == nullptr) {
        // made for the first fetch: most runs never fetch, and the network stack is heavy
        m_network = std::make_unique<QNetworkAccessManager>();
    }
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &WebFetch::received);
    connect(m_reply, &QNetworkReply::finished, this, &WebFetch::done);
}

void WebFetch::cancel() {
    if (m_reply) {
        // The reason is set before abort(), so done(), called synchronously by the abort, keeps it
        // instead of the reply's own error text.
        m_error = QStringLiteral("cancelled");
        m_reply->abort();
    }
}

void WebFetch::stalled() {
    if (m_reply) {
        m_error = noAnswer();
        m_reply->abort();
    }
}

void WebFetch::overran() {
    if (m_reply) {
        m_error =
            QStringLiteral("the page did not arrive within %1 s").arg(seconds(m_limits.deadline));
        m_reply->abort();
    }
}

QString WebFetch::tooLarge() const {
    return QStringLiteral("the page is larger than %1 bytes").arg(m_limits.maxBytes);
}

QString WebFetch::noAnswer() const {
    return QStringLiteral("no answer within %1 s").arg(seconds(m_limits.timeout));
}

void WebFetch::received() {
    m_body += m_reply->readAll();
    // Example: with maxBytes at 5 MiB, a chunk that brings the body to 5 MiB + 1 aborts the fetch
    // with the tooLarge() text.
    if (m_body.size() > m_limits.maxBytes) {
        m_error = tooLarge();
        m_reply->abort();
    } else {
        // Only chunks within the cap restart the stall window, so a slow but steady transfer can
        // fail only by the deadline.
        m_stallTimer->start(m_limits.timeout);
    }
}

void WebFetch::done() {
    // m_reply is cleared before finished() is emitted, so running() is false in its handlers and
    // they may call start() again; deleteLater is used because the reply is still inside its own
    // signal.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    m_stallTimer->stop();
    m_deadlineTimer->stop();
    // Bytes still buffered are read only when nothing has failed, and the size cap is checked
    // again on them.
    if (m_error.isEmpty() && reply->error() == QNetworkReply::NoError) {
        m_body += reply->readAll();
        if (m_body.size() > m_limits.maxBytes) {
            m_error = tooLarge();
        }
    }
    if (m_error.isEmpty() && reply->error() != QNetworkReply::NoError) {
        m_error = reply->errorString();
    }
    // The body goes out only on success, and m_body is cleared before the emit, so a fetch started
    // from a handler begins empty.
    Result result{m_error.isEmpty(), m_error, m_error.isEmpty() ? m_body : QByteArray()};
    m_body.clear();
    Q_EMIT finished(result);
}

} // namespace kalventor::sources
