// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/newsdownload.h"

namespace kalventor::sources {

// The limits are set before any start, so every fetch runs within defaultLimits until setLimits
// replaces them.
NewsDownload::NewsDownload(base::Clock* clock, QObject* parent) : QObject(parent), m_fetch(clock) {
    m_fetch.setLimits(defaultLimits);
    connect(&m_fetch, &WebFetch::finished, this, &NewsDownload::fetched);
}

// The connection is cut before m_fetch, a member, is destroyed after this body, so no finished
// signal reaches fetched during teardown.
NewsDownload::~NewsDownload() {
    m_fetch.disconnect(this);
}

// A failed fetch reports its cleaned error with an empty extraction. A page that yields no
// headlines also counts as failed and carries the extraction's code; a page without a headline
// list gives code 6.
void NewsDownload::fetched(const WebFetch::Result& result) {
    if (!result.ok) {
        // an error can quote the server's own words
        Q_EMIT finished({false, withoutControlCharacters(result.error), {}});
        return;
    }
    Outcome outcome{true, {}, NewsExtraction::fromPage(result.body)};
    if (outcome.extraction.result != NewsExtraction::Result::Ok) {
        outcome.ok = false;
        outcome.error = QStringLiteral("no headlines in the page (code %1)")
                            .arg(static_cast<int>(outcome.extraction.result));
    }
    Q_EMIT finished(outcome);
}

} // namespace kalventor::sources
