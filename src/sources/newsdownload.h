// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "sources/newspage.h"
#include "sources/webfetch.h"

#include <QObject>
#include <QString>

namespace kalventor::sources {

/// Fetches a news page over HTTP(S) without blocking the window, within the limits of a
/// WebFetch, and extracts the page's headlines when it arrives. It can be cancelled. Given a
/// clock, the time limits run on that clock.
class NewsDownload : public QObject {
    Q_OBJECT
public:
    using Limits = WebFetch::Limits;
    /// The whole page within 30 s, however it trickles in, and no more than 5 MB of it.
    static constexpr Limits defaultLimits{std::chrono::milliseconds(30000), qint64{5} * 1024 * 1024,
                                          5, std::chrono::milliseconds(30000)};
    struct Outcome {
        bool ok = false;
        QString error; ///< why it failed, for logs and the command line
        NewsExtraction extraction;
    };

    explicit NewsDownload(base::Clock* clock = nullptr, QObject* parent = nullptr);
    ~NewsDownload() override;

    void setLimits(const Limits& limits) { m_fetch.setLimits(limits); }
    /// Starts fetching `address`; a download still running is cancelled first.
    void start(const QString& address) { m_fetch.start(address); }
    /// The download stops; finished() reports it as cancelled.
    void cancel() { m_fetch.cancel(); }
    [[nodiscard]] bool running() const { return m_fetch.running(); }

Q_SIGNALS:
    void finished(const kalventor::sources::NewsDownload::Outcome& outcome);

private:
    void fetched(const WebFetch::Result& result);

    WebFetch m_fetch;
};

} // namespace kalventor::sources
