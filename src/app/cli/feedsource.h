// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/textfeed.h"
#include "audio/playbacksource.h"

namespace kalventor::audio {
class PlaybackEngine;
}

namespace kalventor::app::cli {

/// Plays a text feed through the engine piece by piece: each time the queue runs empty, the
/// end of play queues the next piece and starts again, so the queue never holds more than
/// one piece. Start the engine with an empty queue to queue the first.
class FeedSource final : public audio::PlaybackSource {
public:
    FeedSource(TextFeed& feed, audio::PlaybackEngine& engine) : m_feed(feed), m_engine(engine) {}

    bool endOfPlay() override;

private:
    TextFeed& m_feed;
    audio::PlaybackEngine& m_engine;
};

} // namespace kalventor::app::cli
