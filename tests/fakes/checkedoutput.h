// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"

#include <map>
#include <vector>

namespace kalventor::test {

/// Wraps a sound device to check what it reports: records every completion in order, the
/// kind each id was written with, and completions that arrive from inside a call to the
/// device, which the interface forbids.
class CheckedOutput final : public audio::AudioOutput {
public:
    explicit CheckedOutput(audio::AudioOutput& device);
    ~CheckedOutput() override;
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    int open(int deviceIndex) override;
    void close() override;
    int write(std::span<const std::int16_t> values, audio::BufferId id,
              audio::BufferKind kind) override;
    int reset() override;
    bool notifyPlayedOut(audio::BufferId id) override;
    void setSteadyPlay(bool steady) override { m_device.setSteadyPlay(steady); }
    void setPaused(bool paused) override;
    void setVolume(double volume) override;
    [[nodiscard]] double volume() const override;
    [[nodiscard]] std::chrono::microseconds latency() const override;
    /// The device's handler stays this wrapper's; `handler` is called after recording.
    void setCompletionHandler(CompletionHandler handler) override;
    /// A failure of the device goes straight to `handler`.
    void setFailureHandler(const FailureHandler& handler) override {
        m_device.setFailureHandler(handler);
    }

    /// Every completion so far, in the order reported.
    [[nodiscard]] const std::vector<audio::BufferId>& completions() const { return m_completed; }
    /// The completions of character buffers only (fillers may go unreported).
    [[nodiscard]] std::vector<audio::BufferId> characterCompletions() const;
    /// How often `id` was reported.
    [[nodiscard]] long reports(audio::BufferId id) const;
    [[nodiscard]] int completionsInsideCalls() const { return m_inside; }

private:
    class Call;
    void record(audio::BufferId id);

    audio::AudioOutput& m_device;
    CompletionHandler m_handler;
    std::map<audio::BufferId, audio::BufferKind> m_kinds; ///< what each id was written as
    std::vector<audio::BufferId> m_completed;
    int m_depth = 0;
    int m_inside = 0;
};

} // namespace kalventor::test
