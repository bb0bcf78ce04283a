// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/randompool.h"
#include "training/seriesproducer.h"

#include <QString>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::training {

class WordList;

/// A text phase of the exam (the warm-up and the final text): "VVV", then on a new line
/// entries of the word list until about `count` characters that are not spaces have been
/// sent; the entry that reaches the count is followed by "+" (end of message) and a space.
class ExamTextPhase final : public SeriesProducer {
public:
    ExamTextPhase(const WordList& list, base::RandomGenerator& random, int count);

    void begin(RandomMemo& memo) override;
    SeriesStep step(RandomMemo& memo) override;
    bool characterEnded() override;
    [[nodiscard]] int charsRemaining() const override { return m_charsRemaining; }

private:
    const WordList& m_list;
    base::RandomGenerator& m_random;
    int m_count;
    int m_charsRemaining = 0;
    QString m_wordBuffer;
    QChar m_current = u' ';
    bool m_firstWord = false;
};

/// The group phase of the exam: "VVV", then on a new line groups of five, letters while
/// more than 31 characters remain and figures after them, the last character "+": 3 V,
/// 150 letters in 30 groups, 30 figures in 6 groups and "+", 184 characters in all.
class ExamGroupPhase final : public SeriesProducer {
public:
    static constexpr int count = 184;
    static constexpr int figuresFrom = 31; ///< remaining counts at which figures are drawn
    static constexpr int leadingVCount = 3;
    static constexpr int groupLength = 5;

    ExamGroupPhase(const RandomPool& pool, base::RandomGenerator& random);

    void begin(RandomMemo& memo) override;
    SeriesStep step(RandomMemo& memo) override;
    bool characterEnded() override;
    [[nodiscard]] int charsRemaining() const override { return m_charsRemaining; }

private:
    [[nodiscard]] QChar draw();

    const RandomPool& m_pool;
    base::RandomGenerator& m_random;
    int m_charsRemaining = 0;
    int m_vsSent = 0;
    int m_groupLength = leadingVCount;
    int m_groupPosition = 0;
};

} // namespace kalventor::training
