// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"

#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kalventor::base {
class Clock;
}

namespace kalventor::app {

/// The sound card as the engine sees it before anything has played: nothing is opened at
/// start, so neither the window nor a start without a sound server waits for the sound
/// system. The first write asks for the sound system (which may take seconds to start, off
/// the window thread) and keeps what is written until it is ready; then the card opens,
/// takes what was kept in order, and every call goes to it from then on. A card that does
/// not open leaves the no-sound stand-in keeping time in its place, and `failed` hears the
/// error on the window thread.
class FirstPlayOutput final : public QObject, public audio::AudioOutput {
public:
    using Card = std::function<std::unique_ptr<audio::AudioOutput>()>;
    /// Starts the sound system if it has not started, and calls `ready` on the window thread
    /// once it has (at once, from inside the call, when it already has).
    using Prepare = std::function<void(std::function<void()> ready)>;

    struct Options {
        Card card;
        int deviceIndex = -1;
        Prepare prepare;
        std::function<void(int error)> failed;
    };

    FirstPlayOutput(Options options, base::Clock& clock);
    ~FirstPlayOutput() override;
    FirstPlayOutput(const FirstPlayOutput&) = delete;
    FirstPlayOutput& operator=(const FirstPlayOutput&) = delete;

    /// True once the card (or its stand-in) is open.
    [[nodiscard]] bool opened() const { return m_target != nullptr; }
    /// True while writes wait for the sound system.
    [[nodiscard]] bool waiting() const { return m_waiting; }

    /// Chooses the device the first write opens; nothing is opened here.
    int open(int deviceIndex) override;
    void close() override;
    int write(std::span<const std::int16_t> values, audio::BufferId id,
              audio::BufferKind kind) override;
    int reset() override;
    bool notifyPlayedOut(audio::BufferId id) override;
    void setPaused(bool paused) override;
    void setVolume(double volume) override;
    [[nodiscard]] double volume() const override { return m_volume; }
    [[nodiscard]] std::chrono::microseconds latency() const override;
    void setCompletionHandler(CompletionHandler handler) override;
    void setFailureHandler(const FailureHandler& handler) override;

private:
    struct Kept {
        std::vector<std::int16_t> values;
        audio::BufferId id;
        audio::BufferKind kind;
    };

    void soundSystemReady(unsigned request);
    void openTarget();
    void reportLater(std::vector<audio::BufferId> ids);

    Options m_options;
    base::Clock& m_clock;
    std::unique_ptr<audio::AudioOutput> m_target;
    std::deque<Kept> m_kept;
    std::optional<audio::BufferId> m_playedOut;
    CompletionHandler m_completion;
    FailureHandler m_failure;
    double m_volume = 1.0;
    bool m_paused = false;
    bool m_waiting = false;
    /// Counts the requests for the sound system: an answer to one dropped by a close is
    /// not taken.
    unsigned m_requests = 0;
};

} // namespace kalventor::app
