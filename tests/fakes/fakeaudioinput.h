// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/audioinput.h"

#include <vector>

namespace kalventor::test {

/// A sound-card input for tests: opening fails with `openError` when set; the test hands
/// over blocks and failures as the device would.
class FakeAudioInput final : public monitor::AudioInput {
public:
    int open(int deviceIndex) override {
        ++opens;
        lastDevice = deviceIndex;
        if (openError != 0) {
            return openError;
        }
        m_open = true;
        return 0;
    }
    void close() override { m_open = false; }
    [[nodiscard]] bool isOpen() const override { return m_open; }

    /// A block recorded (only while open, as a real device).
    void record(std::vector<std::uint8_t> block) {
        if (m_open) {
            deliver(block);
        }
    }
    /// The device failed while recording: closed, then reported.
    void breakDown(int error) {
        m_open = false;
        fail(error);
    }

    int openError = 0;
    int opens = 0;
    int lastDevice = -2;

private:
    bool m_open = false;
};

} // namespace kalventor::test
