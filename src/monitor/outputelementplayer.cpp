// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/outputelementplayer.h"

namespace kalventor::monitor {

OutputElementPlayer::OutputElementPlayer(audio::AudioOutput& output,
                                         const audio::CharacterSynthesizer& synth,
                                         const KeyerTiming& timing)
    : m_output(output), m_synth(synth), m_timing(timing) {
    // The output reports each written buffer by id; the destructor clears this handler so no
    // report reaches a destroyed player.
    m_output.setCompletionHandler([this](audio::BufferId id) { completed(id); });
}

OutputElementPlayer::~OutputElementPlayer() {
    m_output.setCompletionHandler({});
}

void OutputElementPlayer::start() {
    // Only one element is written at a time; the next starts from ended once the output reports
    // this one.
    if (m_playing != 0 || m_queue.empty()) {
        return;
    }
    const char element = m_queue.front();
    const bool held = m_listener != nullptr && m_listener->paddleHeld();
    // The gap is taken when the element starts, so ended reports the gap that fits the paddle
    // state at that moment.
    m_keyerGapMs = m_timing.keyerGapMs(held);
    // Element 't' is a dash; every other character plays as a dot.
    const audio::CharacterRequest request{element == 't' ? "-" : ".",
                                          m_timing.lengths.dashFrames,
                                          m_timing.lengths.dotFrames,
                                          m_timing.silenceFrames(held),
                                          0,
                                          {}};
    const auto frames = static_cast<std::size_t>(m_timing.elementFrames(element)) +
                        static_cast<std::size_t>(m_timing.silenceFrames(held));
    // Room for twice the element's frames plus its silence; the synthesizer returns how many
    // values it filled.
    m_buffer.resize(2 * frames);
    const std::size_t values = m_synth.synthesize(request, m_buffer);
    const audio::BufferId id = m_nextId++;
    m_lastError =
        m_output.write(std::span(m_buffer.data(), values), id, audio::BufferKind::Character);
    if (m_lastError != 0) {
        // nothing can sound: the keyer falls idle rather than wait for a report
        m_queue.clear();
        if (m_listener != nullptr) {
            m_listener->playEnded(0);
        }
        return;
    }
    m_playing = id;
}

void OutputElementPlayer::completed(audio::BufferId id) {
    // Reports for any other buffer, such as one from before a restart, are ignored.
    if (id == m_playing) {
        ended();
    }
}

void OutputElementPlayer::ended() {
    if (m_listener != nullptr) {
        m_listener->elementEnding();
    }
    if (!m_queue.empty()) {
        // The finished element is dropped only now, so start always plays the queue's front.
        m_queue.erase(0, 1);
    }
    m_playing = 0;
    if (!m_queue.empty()) {
        start();
    } else if (m_listener != nullptr) {
        m_listener->playEnded(m_keyerGapMs);
    }
}

} // namespace kalventor::monitor
