// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/maskedtext.h"

namespace kalventor::sources {

// Clears the inside state as well, so a passage opened under the old delimiters does not carry
// over to the new pair.
void MaskedText::setDelimiters(std::optional<QChar> start, std::optional<QChar> end) {
    m_start = start;
    m_end = end;
    m_inside = false;
}

// The start delimiter opens a passage and is itself skipped. Inside one, every character is
// skipped, the end delimiter too, which closes it; with no end delimiter it never closes.
bool MaskedText::skips(QChar c) {
    if (!m_inside && m_start && c == *m_start) {
        m_inside = true;
        return true;
    }
    if (!m_inside) {
        return false;
    }
    if (m_end && c == *m_end) {
        m_inside = false;
    }
    return true;
}

} // namespace kalventor::sources
