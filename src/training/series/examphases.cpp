// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/series/examphases.h"

#include "base/randomgenerator.h"
#include "training/ansitext.h"
#include "training/randommemo.h"
#include "training/series/vocabularyseries.h"
#include "training/series/wordlist.h"

namespace kalventor::training {

ExamTextPhase::ExamTextPhase(const WordList& list, base::RandomGenerator& random, int count)
    : m_list(list), m_random(random), m_count(count) {}

void ExamTextPhase::begin(RandomMemo& memo) {
    // The three V's count toward the count, since characterEnded lowers it for every character
    // that is not a space.
    m_charsRemaining = m_count;
    memo.startNewLineIfNeeded();
    m_wordBuffer = QStringLiteral("VVV ");
    m_firstWord = true;
}

SeriesStep ExamTextPhase::step(RandomMemo& memo) {
    if (m_wordBuffer.isEmpty()) {
        if (m_firstWord) {
            // This runs only before the first entry, so the entries start on a new line after "VVV
            // ".
            memo.startNewLineIfNeeded();
            m_firstWord = false;
        }
        m_wordBuffer = m_list.draw(m_random) + u' ';
        const int k = countNonSpaces(m_wordBuffer);
        // The entry that reaches the count gets "+ " and a count that ends the phase after it.
        // Remaining 4 and "CQ DX " (k 4) give "CQ DX + " and 6. C and Q leave 4, D and X leave 2,
        // the space keeps 2, "+" leaves 1, and the final space ends the phase.
        if (k >= m_charsRemaining) {
            m_wordBuffer += QStringLiteral("+ ");
            m_charsRemaining = k + 2;
        }
    }
    m_current = m_wordBuffer.front();
    m_wordBuffer.remove(0, 1);
    memo.appendCharacter(m_current);
    return {m_current, false};
}

bool ExamTextPhase::characterEnded() {
    if (m_charsRemaining < 2) {
        return false;
    }
    if (m_current != u' ') {
        --m_charsRemaining;
    }
    return true;
}

ExamGroupPhase::ExamGroupPhase(const RandomPool& pool, base::RandomGenerator& random)
    : m_pool(pool), m_random(random) {}

void ExamGroupPhase::begin(RandomMemo& memo) {
    m_charsRemaining = count;
    m_vsSent = 0;
    m_groupLength = leadingVCount;
    m_groupPosition = 0;
    memo.startNewLineIfNeeded();
}

QChar ExamGroupPhase::draw() {
    // After the three V's, 181 remain. Letters are drawn from 181 down to 32 (150 of them) and
    // figures from 31 down to 2 (30 of them). At 1 an entry is still drawn, but "+" is sent.
    const PoolWindow window = m_charsRemaining > figuresFrom
                                  ? PoolWindow{RandomPool::lettersStart, RandomPool::letterCount}
                                  : PoolWindow{RandomPool::figuresStart, RandomPool::figureCount};
    const std::uint8_t code = m_pool.entry(window.start + m_random.uniform(window.count));
    return m_charsRemaining == 1 ? QChar(u'+') : fromAnsi(code);
}

SeriesStep ExamGroupPhase::step(RandomMemo& memo) {
    ++m_groupPosition;
    bool newLineAfter = false;
    QChar c;
    if (m_vsSent < leadingVCount) {
        c = u'v';
        if (++m_vsSent == leadingVCount) {
            // the V group ends here and the groups start on a new line
            m_groupLength = groupLength;
            // Setting the position to the normal length makes endsGroup true on the third V. A
            // space and a new line then close the V group, and the groups of five count from 0.
            m_groupPosition = groupLength;
            newLineAfter = true;
        }
    } else {
        c = draw();
    }
    memo.appendCharacter(c);
    const bool endsGroup = m_groupPosition == m_groupLength;
    if (endsGroup) {
        memo.appendCharacter(u' ');
        if (newLineAfter) {
            memo.startNewLineIfNeeded();
        }
        m_groupPosition = 0;
    }
    return {c, endsGroup};
}

bool ExamGroupPhase::characterEnded() {
    if (m_charsRemaining < 2) {
        return false;
    }
    --m_charsRemaining;
    return true;
}

} // namespace kalventor::training
