// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"

#include <QTimer>
#include <chrono>
#include <deque>

namespace kalventor::app::cli {

/// A silent sound card that keeps the real one's time: each character buffer "plays" for
/// its own length, back to back from the first, and is reported a little before its end
/// so that the next is written in time, as the real card does. Its latency is what is
/// still to play ahead of a buffer written now, so a transmitter keyed with it follows the
/// sound that would have been heard.
class PacedAudioOutput final : public audio::AudioOutput {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    /// Ahead of a buffer's end its report leaves the next one this long to be written in time;
    /// under the silence that ends any character, even at the highest speed.
    static constexpr std::chrono::milliseconds reportLead{25};

    PacedAudioOutput();

    int open(int deviceIndex) override;
    void close() override;
    int write(std::span<const std::int16_t> values, audio::BufferId id,
              audio::BufferKind kind) override;
    int reset() override;
    bool notifyPlayedOut(audio::BufferId id) override;
    void setPaused(bool paused) override { (void)paused; }
    void setVolume(double volume) override { m_volume = volume; }
    [[nodiscard]] double volume() const override { return m_volume; }
    [[nodiscard]] std::chrono::microseconds latency() const override;
    void setCompletionHandler(CompletionHandler handler) override;

    /// When the last character written starts to sound.
    [[nodiscard]] TimePoint lastStart() const { return m_lastStart; }

private:
    struct Report {
        TimePoint at;
        audio::BufferId id;
    };
    void armNext();
    void reportDue();

    QTimer m_timer;
    std::deque<Report> m_reports;
    CompletionHandler m_handler;
    TimePoint m_end{};       ///< when everything written has been played
    TimePoint m_lastStart{}; ///< when the last character written starts
    double m_volume = 1.0;
    bool m_open = false;
};

} // namespace kalventor::app::cli
