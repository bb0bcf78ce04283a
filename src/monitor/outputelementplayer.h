// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"
#include "audio/charactersynthesizer.h"
#include "monitor/elementplayer.h"

#include <string>
#include <vector>

namespace kalventor::monitor {

/// Plays the keyer's elements on the sound card: each one is synthesized from the tone table
/// with its trailing silence (the keyer's shorter gap while a paddle is held) and written as
/// one buffer; the output's report of it ends the element. Takes the output's completion
/// handler while it lives. Runs on the window thread.
class OutputElementPlayer final : public ElementPlayer {
public:
    OutputElementPlayer(audio::AudioOutput& output, const audio::CharacterSynthesizer& synth,
                        const KeyerTiming& timing);
    ~OutputElementPlayer() override;
    OutputElementPlayer(const OutputElementPlayer&) = delete;
    OutputElementPlayer& operator=(const OutputElementPlayer&) = delete;

    void setTiming(const KeyerTiming& timing) { m_timing = timing; }
    void setListener(ElementListener* listener) override { m_listener = listener; }
    [[nodiscard]] bool queueEmpty() const override { return m_queue.empty(); }
    void enqueue(char element) override { m_queue.push_back(element); }
    void start() override;

    /// The output's error on the last write, 0 if none.
    [[nodiscard]] int lastError() const { return m_lastError; }

private:
    void completed(audio::BufferId id);
    void ended();

    audio::AudioOutput& m_output;
    const audio::CharacterSynthesizer& m_synth;
    KeyerTiming m_timing;
    ElementListener* m_listener = nullptr;
    std::string m_queue;
    std::vector<std::int16_t> m_buffer;
    audio::BufferId m_nextId = 1;
    audio::BufferId m_playing = 0;
    int m_keyerGapMs = 0;
    int m_lastError = 0;
};

} // namespace kalventor::monitor
