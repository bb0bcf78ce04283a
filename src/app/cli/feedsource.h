// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/textfeed.h"
#include "audio/playbacksource.h"
#include "audio/signalimpairments.h"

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

    /// Plays the text with these impairments, as the file player does with its buttons down.
    void setImpairments(audio::SignalImpairments* impairments, audio::ImpairmentSwitches on) {
        m_impairments = impairments;
        m_switches = on;
    }

    bool endOfPlay() override;
    [[nodiscard]] bool steadyPlay() const override { return true; }
    audio::Impairments impairmentsFor(bool character) override;

private:
    TextFeed& m_feed;
    audio::PlaybackEngine& m_engine;
    audio::SignalImpairments* m_impairments = nullptr;
    audio::ImpairmentSwitches m_switches;
};

} // namespace kalventor::app::cli
