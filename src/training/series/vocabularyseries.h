// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/seriesproducer.h"

#include <QString>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::training {

class WordList;

/// A vocabulary series: entries drawn at random from the word list, each sent whole and
/// followed by a word gap. The count counts the characters that are not spaces; an entry
/// longer than what remains raises the count so that it is sent completely, and the series
/// ends with the last character of the entry that reaches the count.
class VocabularySeries final : public SeriesProducer {
public:
    static constexpr auto leadingVs = u"VVVVV ";

    /// `list` must have text (WordList::hasText) and outlive the series.
    VocabularySeries(const WordList& list, base::RandomGenerator& random, int count, bool leadingV);

    void begin(RandomMemo& memo) override;
    SeriesStep step(RandomMemo& memo) override;
    bool characterEnded() override;
    [[nodiscard]] int charsRemaining() const override { return m_charsRemaining; }

private:
    const WordList& m_list;
    base::RandomGenerator& m_random;
    int m_count;
    bool m_leadingV;
    int m_charsRemaining = 0;
    QString m_wordBuffer;
    QChar m_current = u' ';
};

/// The characters of `text` that are not spaces.
[[nodiscard]] int countNonSpaces(const QString& text);

} // namespace kalventor::training
