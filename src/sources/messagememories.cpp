// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/messagememories.h"

namespace kalventor::sources {

// Memory numbers start at 1, so number 3 reads index 2. Any number outside 1..6 gives an empty
// text, which isEmpty then reports as no message.
QString MessageMemories::text(int number) const {
    return valid(number) ? m_texts.at(static_cast<std::size_t>(number - 1)) : QString();
}

// A number outside 1..6 changes nothing.
void MessageMemories::setText(int number, const QString& text) {
    if (valid(number)) {
        m_texts.at(static_cast<std::size_t>(number - 1)) = text;
    }
}

} // namespace kalventor::sources
