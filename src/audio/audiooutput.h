// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

namespace kalventor::audio {

/// Identifies one written buffer in its completion notice.
using BufferId = std::uint64_t;

enum class BufferKind {
    Character, ///< a character or a silence: its completion drives the engine
    Filler,    ///< background noise after a character; cut by the next write
};

/// The sound device that plays the engine's buffers: 22050 Hz, 16-bit, stereo. Buffers play
/// back to back in the order written. All functions are called on the UI thread.
class AudioOutput {
public:
    using CompletionHandler = std::function<void(BufferId)>;
    using FailureHandler = std::function<void(int errorNumber)>;

    virtual ~AudioOutput() = default;

    /// Opens device `deviceIndex` (-1: the system's default). Returns 0 or an error number.
    virtual int open(int deviceIndex) = 0;
    /// Drops what is queued and closes the device; no completion arrives afterwards.
    virtual void close() = 0;
    /// Queues a copy of `values` (interleaved stereo samples) behind what is queued; a filler
    /// not yet played is dropped first. Returns 0 or an error number; after an error no
    /// completion arrives for `id`. Never calls the completion handler itself.
    virtual int write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) = 0;
    /// Drops every queued buffer; their completions still arrive. Returns 0 or an error number.
    virtual int reset() = 0;
    /// A character may be reported shortly before its last frame is heard, so that the next
    /// one can be written in time to follow it without a gap. At the end of a play, this asks
    /// for `id` to be reported once the last frame of the last character written has been
    /// played. Returns false, reporting nothing, when it already has (always, for an output
    /// that reports each character only once it has been played).
    virtual bool notifyPlayedOut(BufferId id) {
        (void)id;
        return false;
    }
    /// True while a long text plays straight through (a file): it may sit behind a deeper
    /// cushion that no load makes drop out, where typing wants its first sample heard at
    /// once. The device changes only between plays, once what it holds has been heard; one
    /// with a single latency ignores it.
    virtual void setSteadyPlay(bool steady) { (void)steady; }
    virtual void setPaused(bool paused) = 0;
    /// Output volume 0.0..1.0 applied on top of the samples.
    virtual void setVolume(double volume) = 0;
    [[nodiscard]] virtual double volume() const = 0;
    /// Delay between a sample leaving write() and reaching the speaker, as far as known.
    [[nodiscard]] virtual std::chrono::microseconds latency() const = 0;
    /// The handler is called once for every character buffer that played or was dropped
    /// (fillers may go unreported) and for every played-out request that returned true, on
    /// the UI thread, never from inside a call to this interface.
    virtual void setCompletionHandler(CompletionHandler handler) = 0;
    /// The handler is called once when the device stops playing on its own (the sound
    /// server went away), on the UI thread, never from inside a call to this interface. What
    /// was queued is dropped and reported as usual, and every later write fails with the same
    /// error until the device is opened again. A device that cannot fail that way ignores it.
    virtual void setFailureHandler(const FailureHandler& handler) { (void)handler; }
};

} // namespace kalventor::audio
