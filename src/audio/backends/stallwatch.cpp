// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/stallwatch.h"

namespace kalventor::audio {

void StallWatch::restart(TimePoint now) {
    m_progress = now;
}

bool StallWatch::stalled(const Look& look, TimePoint now) {
    if (!look.active && look.waiting) {
        return true;
    }
    // Idle time does not count: a stall is only heard, and only timed, while sound waits.
    if (look.calls != m_calls || !look.waiting) {
        m_calls = look.calls;
        m_progress = now;
        return false;
    }
    return now - m_progress >= m_limit;
}

} // namespace kalventor::audio
