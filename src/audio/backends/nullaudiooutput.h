// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"
#include "base/clock.h"

#include <deque>
#include <memory>
#include <vector>

namespace kalventor::audio {

/// The no-sound mode's device: plays nothing but keeps time, completing every character
/// buffer half a second after it started, whatever its length; buffers written while one
/// is under way follow it in turn.
class NullAudioOutput final : public AudioOutput {
public:
    static constexpr std::chrono::milliseconds characterTime{500};

    explicit NullAudioOutput(base::Clock& clock);

    int open(int deviceIndex) override;
    void close() override;
    int write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) override;
    int reset() override;
    void setPaused(bool paused) override { (void)paused; }
    void setVolume(double volume) override { m_volume = volume; }
    [[nodiscard]] double volume() const override { return m_volume; }
    [[nodiscard]] std::chrono::microseconds latency() const override { return {}; }
    void setCompletionHandler(CompletionHandler handler) override;

private:
    void finish();

    std::unique_ptr<base::Timer> m_timer;
    CompletionHandler m_handler;
    std::deque<BufferId> m_pending;  ///< the first one is under way
    std::vector<BufferId> m_dropped; ///< reset: reported on the timer's next (immediate) tick
    double m_volume = 1.0;
};

} // namespace kalventor::audio
