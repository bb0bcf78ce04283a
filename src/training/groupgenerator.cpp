// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/groupgenerator.h"

#include "base/randomgenerator.h"

namespace kalventor::training {

namespace {

// Only the pool's own lower-case letters and figures count: local characters and stops
// are neither, whatever their case.
bool isLetter(std::uint8_t c) {
    // A plain ASCII range test on the byte.
    return c >= 'a' && c <= 'z';
}
bool isFigure(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

// In call-sign groups, positions 4 and later take letters only; positions 2 and 3 have rules of
// their own.
constexpr int callsignFirstFreePosition = 4;

} // namespace

GroupGenerator::GroupGenerator(base::RandomGenerator& random) : m_random(random) {}

void GroupGenerator::setOptions(const GroupOptions& options) {
    m_options = options;
    // A random length is not drawn here; it comes from the next beginSeries() or closeGroup().
    if (!options.randomLength()) {
        m_groupLength = options.fixedLength();
    }
}

int GroupGenerator::drawRandomLength() {
    // For lengths 2..8 this is 8 - 2 + 1 = 7 choices, offset by minLength.
    constexpr int lengths = GroupOptions::maxLength - GroupOptions::minLength + 1;
    return GroupOptions::minLength + m_random.uniform(lengths);
}

void GroupGenerator::beginSeries(bool replaying) {
    m_groupPosition = 0;
    // With leading V on and not replaying, the count starts at 0, so leadingVDue() holds until
    // groupLength V's are taken; a random length is pinned to 5 for that V group.
    if (!m_options.leadingV() || replaying) {
        m_leadingVCount = noLeadingV;
        if (m_options.randomLength()) {
            m_groupLength = drawRandomLength();
        }
    } else {
        m_leadingVCount = 0;
        if (m_options.randomLength()) {
            m_groupLength = GroupOptions::defaultLength;
        }
    }
}

std::uint8_t GroupGenerator::takeLeadingV() {
    ++m_leadingVCount;
    // Example: with length 5 the count goes from 1 to 5, then jumps to noLeadingV (10), which is
    // above every length up to 8, so no more V is due.
    if (m_leadingVCount >= m_groupLength) {
        m_leadingVCount = noLeadingV;
    }
    return 'v';
}

std::uint8_t GroupGenerator::draw(const RandomPool& pool, PoolWindow window) {
    // advancePosition() comes before draw(), so position 1 is the group's first character, and
    // each rejected draw there overwrites m_groupFirstChar. If all maxAttempts draws are rejected,
    // that first character is repeated.
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const std::uint8_t candidate = pool.entry(window.start + m_random.uniform(window.count));
        if (m_groupPosition < 2) {
            m_groupFirstChar = candidate;
        }
        if (accepts(candidate)) {
            return candidate;
        }
    }
    // A set that cannot satisfy the rules must never block the series.
    return m_groupFirstChar;
}

bool GroupGenerator::accepts(std::uint8_t candidate) {
    // From the second character on, non-mixed keeps the first character's kind: figures after a
    // figure, letters after a letter, and after a stop or local character neither letters nor
    // figures.
    if (m_groupPosition > 1 && m_options.nonMixed()) {
        if (isFigure(m_groupFirstChar)) {
            if (!isFigure(candidate)) {
                return false;
            }
        } else if (isLetter(m_groupFirstChar)) {
            if (!isLetter(candidate)) {
                return false;
            }
        } else {
            return !isLetter(candidate) && !isFigure(candidate);
        }
    }
    // The first character is always accepted, as is every character when call signs are off.
    if (m_groupPosition < 2 || !m_options.callsigns()) {
        return true;
    }
    return callsignAccepts(candidate);
}

bool GroupGenerator::callsignAccepts(std::uint8_t candidate) {
    // At position 2 a figure may not follow a figure; the accepted character is kept for the
    // position-3 rule.
    if (m_groupPosition == 2) {
        if (isFigure(m_groupFirstChar) && isFigure(candidate)) {
            return false;
        }
        m_groupSecondChar = candidate;
        return true;
    }
    // Position 3 may not put a letter after a letter in position 2; for example "wa1bc" passes
    // every rule.
    if (m_groupPosition < callsignFirstFreePosition) {
        return !(isLetter(m_groupSecondChar) && isLetter(candidate));
    }
    return isLetter(candidate);
}

void GroupGenerator::closeGroup() {
    m_groupPosition = 0;
    // a group length shortened during the V group must not leave V due for later groups
    m_leadingVCount = noLeadingV;
    // closeGroup() also draws the next group's random length here.
    if (m_options.randomLength()) {
        m_groupLength = drawRandomLength();
    }
}

} // namespace kalventor::training
