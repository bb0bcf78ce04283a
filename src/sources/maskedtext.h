// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <optional>

namespace kalventor::sources {

/// The passages of a played file between a start and an end delimiter, which are skipped.
/// Without delimiters nothing is masked; with only a start delimiter everything after the
/// first one is.
class MaskedText {
public:
    void setDelimiters(std::optional<QChar> start, std::optional<QChar> end);
    [[nodiscard]] std::optional<QChar> start() const { return m_start; }
    [[nodiscard]] std::optional<QChar> end() const { return m_end; }
    /// Leaves any masked passage (end of a play, a new pass, new delimiters).
    void reset() { m_inside = false; }
    [[nodiscard]] bool inside() const { return m_inside; }

    /// Whether the character at the head of the queue is skipped unplayed.
    [[nodiscard]] bool skips(QChar c);

private:
    std::optional<QChar> m_start;
    std::optional<QChar> m_end;
    bool m_inside = false;
};

} // namespace kalventor::sources
