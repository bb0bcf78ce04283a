// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/series/vocabularyseries.h"

#include "training/randommemo.h"
#include "training/series/wordlist.h"

#include <algorithm>

namespace kalventor::training {

int countNonSpaces(const QString& text) {
    // Only U+0020 counts as a space; tabs and other blanks are counted.
    return static_cast<int>(
        std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c != u' '; }));
}

VocabularySeries::VocabularySeries(const WordList& list, base::RandomGenerator& random, int count,
                                   bool leadingV)
    : m_list(list), m_random(random), m_count(count), m_leadingV(leadingV) {}

void VocabularySeries::begin(RandomMemo& memo) {
    m_charsRemaining = m_count;
    memo.startNewLineIfNeeded();
    // The five V's are not spaces, so they use up five of the count.
    m_wordBuffer = m_leadingV ? QString::fromUtf16(leadingVs) : QString();
}

SeriesStep VocabularySeries::step(RandomMemo& memo) {
    if (m_wordBuffer.isEmpty()) {
        m_wordBuffer = m_list.draw(m_random) + u' ';
        // Raising the count to the entry's length keeps the entry whole. With 3 remaining, "HELLO"
        // raises it to 5, and the first four letters lower it to 1. The end of the O then ends the
        // series before its space.
        m_charsRemaining = std::max(m_charsRemaining, countNonSpaces(m_wordBuffer));
    }
    m_current = m_wordBuffer.front();
    m_wordBuffer.remove(0, 1);
    memo.appendCharacter(m_current);
    return {m_current, false};
}

bool VocabularySeries::characterEnded() {
    if (m_charsRemaining < 2) {
        return false;
    }
    if (m_current != u' ') {
        --m_charsRemaining;
    }
    return true;
}

} // namespace kalventor::training
