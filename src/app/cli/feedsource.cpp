// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/feedsource.h"

#include "audio/playbackengine.h"

namespace kalventor::app::cli {

bool FeedSource::endOfPlay() {
    // Queues at most one piece and restarts the engine. It returns true even when the feed is
    // exhausted and nothing was queued.
    if (const auto piece = m_feed.next()) {
        m_engine.enqueue(*piece);
        m_engine.StartClick();
    }
    return true;
}

audio::Impairments FeedSource::impairmentsFor(bool character) {
    if (m_impairments == nullptr) {
        return {};
    }
    // Without impairments the piece plays clean. Otherwise the engine's current speed goes with
    // each request.
    return m_impairments->next(m_switches, character, m_engine.timing().wpm);
}

} // namespace kalventor::app::cli
