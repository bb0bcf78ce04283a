// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/groupoptions.h"

namespace kalventor::training {

namespace {
constexpr int callsignLength = 5;
}

void GroupOptions::setFixedLength(int length) {
    // An out-of-range length leaves everything unchanged, including random mode.
    if (length < minLength || length > maxLength) {
        return;
    }
    m_fixedLength = length;
    m_randomLength = false;
    // Only 5 keeps call signs: going from 5 to 6 clears them, and going back to 5 does not turn
    // them on again.
    if (length != callsignLength) {
        m_callsigns = false;
    }
}

void GroupOptions::setRandomLength() {
    // The fixed length is kept, so the next setFixedLength() or WORDS value returns to a fixed
    // length.
    m_randomLength = true;
    m_callsigns = false;
}

void GroupOptions::setNonMixed(bool on) {
    m_nonMixed = on;
    if (on) {
        m_callsigns = false;
    }
}

void GroupOptions::setCallsigns(bool on) {
    m_callsigns = on;
    if (on) {
        m_nonMixed = false;
    }
}

bool GroupOptions::callsignsAllowed(CharacterSet set) const {
    // All three must hold: letters + figures, fixed length and length 5.
    return set == CharacterSet::LettersFigures && !m_randomLength &&
           m_fixedLength == callsignLength;
}

void GroupOptions::followCharacterSet(CharacterSet set) {
    if (!callsignsAllowed(set)) {
        m_callsigns = false;
    }
}

int GroupOptions::wordsSetting() const {
    // Fixed lengths are 2..8, so 0 cannot be confused with a fixed length.
    return m_randomLength ? 0 : m_fixedLength;
}

void GroupOptions::applyWordsSetting(int value) {
    // A value of 1, 9 or a negative number reaches setFixedLength() and is ignored there.
    if (value == 0) {
        setRandomLength();
    } else {
        setFixedLength(value);
    }
}

} // namespace kalventor::training
