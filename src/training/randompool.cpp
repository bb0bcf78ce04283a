// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/randompool.h"

#include <algorithm>

namespace kalventor::training {

namespace {

// Nine codes, one per stop entry, written into the stop region in this order.
constexpr std::string_view stops = ".,?/+'-=\"";
// The extra region holds 21 entries; these eight fill its start and the rest stay 0.
constexpr std::string_view extras = "!():;<>@";

// Writes exactly `capacity` entries from `start`: codes beyond that are ignored and missing ones
// become 0, which clears what an earlier, longer write left. The caller must keep start + capacity
// within the table.
void writeRegion(std::array<std::uint8_t, RandomPool::size>& entries, int start, int capacity,
                 std::string_view codes) {
    for (int i = 0; i < capacity; ++i) {
        const auto index = static_cast<std::size_t>(start) + static_cast<std::size_t>(i);
        entries[index] = i < static_cast<int>(codes.size())
                             ? static_cast<std::uint8_t>(codes[static_cast<std::size_t>(i)])
                             : 0;
    }
}

// Reads `count` entries as they stand, without stopping at a 0.
std::string readRegion(const std::array<std::uint8_t, RandomPool::size>& entries, int start,
                       int count) {
    std::string codes;
    for (int i = 0; i < count; ++i) {
        codes.push_back(static_cast<char>(
            entries[static_cast<std::size_t>(start) + static_cast<std::size_t>(i)]));
    }
    return codes;
}

} // namespace

// Letters go to 0..25 as 'a'..'z' and figures to 26..35 as '0'..'9'. The local and chosen regions
// start as all 0 from the member initializer. Entry 71, between them, is never written.
RandomPool::RandomPool() {
    for (int i = 0; i < letterCount; ++i) {
        m_entries[static_cast<std::size_t>(lettersStart) + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>('a' + i);
    }
    for (int i = 0; i < figureCount; ++i) {
        m_entries[static_cast<std::size_t>(figuresStart) + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>('0' + i);
    }
    writeRegion(m_entries, stopsStart, stopCount, stops);
    writeRegion(m_entries, extraStart, extraEnd - extraStart + 1, extras);
}

std::uint8_t RandomPool::entry(int index) const {
    // Out-of-range indices read as 0, the same as an empty entry, so callers need not check
    // bounds.
    if (index < 0 || index >= size) {
        return 0;
    }
    return m_entries[static_cast<std::size_t>(index)];
}

void RandomPool::setLocalCharacters(std::string_view codes) {
    // Codes past the 26th are dropped before writing; all 26 entries are rewritten, so a shorter
    // list clears the old tail.
    const auto kept = codes.substr(0, maxLocalCount);
    writeRegion(m_entries, localStart, maxLocalCount, kept);
    m_localCount = static_cast<int>(kept.size());
}

std::string RandomPool::localCharacters() const {
    return readRegion(m_entries, localStart, m_localCount);
}

bool RandomPool::isChoosable(std::uint8_t code) const {
    // 0 marks empty entries, so it is never choosable, even though unused extra entries hold it.
    if (code == 0) {
        return false;
    }
    const auto begin = m_entries.begin();
    // One run from index 0 to the end of the used local entries covers letters, figures, stops and
    // local characters; with 2 local characters that is indices 0..46. Chosen entries are not
    // searched.
    const auto known = begin + localStart + m_localCount;
    return std::find(begin, known, code) != known ||
           std::find(begin + extraStart, begin + extraEnd + 1, code) != begin + extraEnd + 1;
}

int RandomPool::applyChosenCharacters(std::string_view text) {
    std::string kept;
    for (const char ch : text) {
        auto code = static_cast<std::uint8_t>(ch);
        // Only ASCII capitals are folded; any other code is checked as it is.
        if (code >= 'A' && code <= 'Z') {
            code = static_cast<std::uint8_t>(code - 'A' + 'a');
        }
        // Unknown codes and those past the 70th are skipped, but repeats stay: "Aa?" keeps "aa?"
        // and returns 3.
        if (isChoosable(code) && static_cast<int>(kept.size()) < maxChosenCount) {
            kept.push_back(static_cast<char>(code));
        }
    }
    writeRegion(m_entries, chosenStart, maxChosenCount, kept);
    m_chosenCount = static_cast<int>(kept.size());
    return m_chosenCount;
}

std::string RandomPool::chosenCharacters() const {
    return readRegion(m_entries, chosenStart, m_chosenCount);
}

PoolWindow RandomPool::window(CharacterSet set) const {
    switch (set) {
    case CharacterSet::Letters:
        return {lettersStart, letterCount};
    case CharacterSet::Figures:
        return {figuresStart, figureCount};
    case CharacterSet::Stops:
        return {stopsStart, stopCount};
    case CharacterSet::Local:
        return {localStart, m_localCount};
    case CharacterSet::LettersFigures:
        return {lettersStart, letterCount + figureCount};
    case CharacterSet::All:
        // Spans from the first letter to the last used local entry, with chosen and extra entries
        // excluded; with 3 local characters it is {0, 48}.
        return {lettersStart, localStart + m_localCount};
    case CharacterSet::Chosen:
        // Chosen, and any value the switch does not list, gets the chosen region after the switch.
        break;
    }
    return {chosenStart, m_chosenCount};
}

} // namespace kalventor::training
