// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalventor::audio {

/// The 8-bit characters waiting to be played, appended at the back and taken from the front.
/// Taking from the front only moves a read position; the consumed part is cut away once it
/// outweighs what is left, so a queue of any length is played in linear time.
class PlayQueue {
public:
    /// What is still queued; valid until the queue is next changed.
    [[nodiscard]] std::string_view view() const { return std::string_view(m_bytes).substr(m_head); }
    [[nodiscard]] bool empty() const { return m_head == m_bytes.size(); }
    [[nodiscard]] std::size_t size() const { return m_bytes.size() - m_head; }
    [[nodiscard]] char front() const { return m_bytes[m_head]; }

    void append(std::string_view bytes) { m_bytes.append(bytes); }
    /// Puts `bytes` in front of what is queued: they are the next to be taken.
    void prepend(std::string_view bytes) { m_bytes.insert(m_head, bytes); }
    void clear() {
        m_bytes.clear();
        m_head = 0;
    }
    void popFront() {
        ++m_head;
        if (m_head == m_bytes.size()) {
            clear();
        } else if (m_head >= compactAfter && 2 * m_head >= m_bytes.size()) {
            m_bytes.erase(0, m_head);
            m_head = 0;
        }
    }
    void popBack() {
        m_bytes.pop_back();
        if (m_head == m_bytes.size()) {
            clear();
        }
    }

private:
    // a short queue keeps its consumed bytes until it empties
    static constexpr std::size_t compactAfter = 4096;

    std::string m_bytes;
    std::size_t m_head = 0;
};

} // namespace kalventor::audio
