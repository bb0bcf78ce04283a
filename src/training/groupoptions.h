// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/characterset.h"

#include <QString>

namespace kalventor::training {

/// The shape of random groups as the Random characters menu sets it: group length,
/// non-mixed or call-sign content and the leading V group. The setters follow the menu's
/// rules, so that non-mixed and call-sign groups exclude each other and call-sign groups
/// only survive with letters + figures in groups of five. The settings layer reads and
/// writes the WORDS, MIXED and VVVVV values through the *Setting functions.
class GroupOptions {
public:
    static constexpr int minLength = 2;
    static constexpr int maxLength = 8;
    static constexpr int defaultLength = 5;

    [[nodiscard]] int fixedLength() const { return m_fixedLength; }
    [[nodiscard]] bool randomLength() const { return m_randomLength; }
    /// MenuFixedWords2..8; a length outside 2..8 is ignored. Any length but 5 takes the
    /// call-sign shape away.
    void setFixedLength(int length);
    /// MenuRandomWords: a new length in 2..8 for every group; no call-sign groups.
    void setRandomLength();

    [[nodiscard]] bool nonMixed() const { return m_nonMixed; }
    /// MenuWordContent; checking it unchecks call signs.
    void setNonMixed(bool on);
    [[nodiscard]] bool callsigns() const { return m_callsigns; }
    /// menuCallsigns; checking it clears non-mixed.
    void setCallsigns(bool on);
    [[nodiscard]] bool leadingV() const { return m_leadingV; }
    /// MenuAddV: a group of V opens every series.
    void setLeadingV(bool on) { m_leadingV = on; }

    /// Whether menuCallsigns is enabled with `set` chosen.
    [[nodiscard]] bool callsignsAllowed(CharacterSet set) const;
    /// A character set was chosen: call signs are unchecked unless they are allowed with it.
    void followCharacterSet(CharacterSet set);

    /// WORDS: 0 for random length, else the fixed length.
    [[nodiscard]] int wordsSetting() const;
    /// Applies a WORDS value as a click on its menu item; other values are ignored.
    void applyWordsSetting(int value);

    bool operator==(const GroupOptions&) const = default;

private:
    int m_fixedLength = defaultLength;
    bool m_randomLength = false;
    bool m_nonMixed = false;
    bool m_callsigns = false;
    bool m_leadingV = false;
};

} // namespace kalventor::training
