// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace kalventor::monitor {

/// The sound-card input as the decoder sees it: 8-bit unsigned stereo at 11025 Hz in blocks
/// of 1110 sample pairs, whatever the device records, handed to the block handler on the
/// window thread in the order they were recorded. A device that fails while recording is
/// reported once through the failure handler, after which the input is closed.
class AudioInput {
public:
    using BlockHandler = std::function<void(std::span<std::uint8_t>)>;
    using FailureHandler = std::function<void(int error)>;

    virtual ~AudioInput() = default;

    /// Opens device `deviceIndex` (-1: the system's input) and starts recording. Returns 0 or
    /// the device's error number. Call on the window thread, as every other member.
    virtual int open(int deviceIndex) = 0;
    /// Stops recording; no block or failure is handed over afterwards.
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;

    void setBlockHandler(BlockHandler handler) { m_blocks = std::move(handler); }
    void setFailureHandler(FailureHandler handler) { m_failure = std::move(handler); }

protected:
    AudioInput() = default;
    AudioInput(const AudioInput&) = default;
    AudioInput& operator=(const AudioInput&) = default;

    void deliver(std::span<std::uint8_t> block) const {
        if (m_blocks) {
            m_blocks(block);
        }
    }
    void fail(int error) const {
        if (m_failure) {
            m_failure(error);
        }
    }

private:
    BlockHandler m_blocks;
    FailureHandler m_failure;
};

} // namespace kalventor::monitor
