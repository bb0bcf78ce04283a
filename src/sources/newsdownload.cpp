// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/newsdownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace kalventor::sources {

NewsDownload::NewsDownload(QObject* parent)
    : QObject(parent), m_network(std::make_unique<QNetworkAccessManager>()) {}

NewsDownload::~NewsDownload() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void NewsDownload::start(const QString& address) {
    if (m_reply) {
        cancel();
    }
    m_page.clear();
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
    request.setTransferTimeout(static_cast<int>(m_limits.timeout.count()));
    // the headlines must be fresh: no cached copy
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &NewsDownload::received);
    connect(m_reply, &QNetworkReply::finished, this, &NewsDownload::done);
}

void NewsDownload::cancel() {
    if (m_reply) {
        m_error = QStringLiteral("cancelled");
        m_reply->abort();
    }
}

void NewsDownload::received() {
    m_page += m_reply->readAll();
    if (m_page.size() > m_limits.maxBytes) {
        m_error = QStringLiteral("the page is larger than %1 bytes").arg(m_limits.maxBytes);
        m_reply->abort();
    }
}

void NewsDownload::done() {
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_error.isEmpty() && reply->error() == QNetworkReply::NoError) {
        m_page += reply->readAll();
        if (m_page.size() > m_limits.maxBytes) {
            m_error = QStringLiteral("the page is larger than %1 bytes").arg(m_limits.maxBytes);
        }
    }
    if (m_error.isEmpty() && reply->error() != QNetworkReply::NoError) {
        m_error = reply->error() == QNetworkReply::OperationCanceledError
                      ? QStringLiteral("no answer within %1 s")
                            .arg(static_cast<double>(m_limits.timeout.count()) / 1000.0)
                      : reply->errorString();
    }
    if (!m_error.isEmpty()) {
        fail(m_error);
        return;
    }
    Outcome outcome{true, {}, NewsExtraction::fromPage(m_page)};
    if (outcome.extraction.result != NewsExtraction::Result::Ok) {
        outcome.ok = false;
        outcome.error = QStringLiteral("no headlines in the page (code %1)")
                            .arg(static_cast<int>(outcome.extraction.result));
    }
    m_page.clear();
    Q_EMIT finished(outcome);
}

void NewsDownload::fail(const QString& error) {
    m_page.clear();
    Q_EMIT finished({false, error, {}});
}

} // namespace kalventor::sources
