// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/soundcontrols.h"

#include <QLocale>
#include <cmath>

namespace kalventor::audio {

namespace {

struct Range {
    int low;
    int high;
    [[nodiscard]] bool contains(int v) const { return v >= low && v <= high; }
};

// Leading has no case of its own and takes the {0, 10} after the switch.
Range rangeOf(SpacingBox box) {
    switch (box) {
    case SpacingBox::Characters:
        return {1, 30};
    case SpacingBox::Words:
        return {1, 20};
    case SpacingBox::WordsFine:
        return {0, 6};
    case SpacingBox::Leading:
        break;
    }
    return {0, 10};
}

} // namespace

// Sends the default timing and tone so the engine matches the controls before any change.
SoundControls::SoundControls(PlaybackEngine& engine, QObject* parent)
    : QObject(parent), m_engine(engine) {
    pushTiming();
    pushTone();
    updateRealSpeed(false, SpacingBox::Characters);
}

// The real speed is updated before the timing is pushed, so a character spacing it backs off
// reaches the engine too. spacingChanged fires only when that happened.
void SoundControls::setSpeed(int wpm) {
    if (wpm < minWpm || wpm > maxWpm) {
        return;
    }
    m_wpm = wpm;
    const SpacingChoice before = m_spacing;
    updateRealSpeed(false, SpacingBox::Characters);
    pushTiming();
    if (m_spacing != before) {
        Q_EMIT spacingChanged(m_spacing);
    }
    Q_EMIT speedChanged(m_wpm);
}

// The keyboard stops at 50, although setSpeed accepts values up to 70.
void SoundControls::speedUp() {
    if (m_wpm < keyboardMaxWpm) {
        setSpeed(m_wpm + 1);
    }
}

void SoundControls::speedDown() {
    if (m_wpm > minWpm) {
        setSpeed(m_wpm - 1);
    }
}

void SoundControls::setLevel(int levelDb) {
    if (levelDb < minLevelDb || levelDb > maxLevelDb) {
        return;
    }
    m_levelDb = levelDb;
    pushTone();
    Q_EMIT levelChanged(m_levelDb);
}

// Steps of 3 dB are clamped to the range: -12 goes to -9, -2 goes to 0, and at 0 nothing happens.
void SoundControls::levelUp() {
    if (m_levelDb < maxLevelDb) {
        setLevel(std::min(maxLevelDb, m_levelDb + levelStepDb));
    }
}

// -12 goes to -15, -14 is clamped to -15, and at -15 nothing happens.
void SoundControls::levelDown() {
    if (m_levelDb >= minLevelDb + 1) {
        setLevel(std::max(minLevelDb, m_levelDb - levelStepDb));
    }
}

void SoundControls::setWeight(int weight) {
    if (weight < 3 || weight > 5) {
        return;
    }
    m_weight = weight;
    pushTiming();
    Q_EMIT weightChanged(m_weight);
}

void SoundControls::setSpacingBox(SpacingBox box, int value) {
    if (!rangeOf(box).contains(value)) {
        return;
    }
    switch (box) {
    case SpacingBox::Characters:
        m_spacing.characters = value;
        break;
    case SpacingBox::Words:
        m_spacing.words = value;
        m_spacing.wordsFine = 0; // a new word spacing starts without fine adjustment
        break;
    case SpacingBox::WordsFine:
        m_spacing.wordsFine = value;
        break;
    case SpacingBox::Leading:
        m_spacing.leading = value;
        break;
    }
    // A change to either word box backs off the word spacing if the real speed falls below 1.
    // Characters and leading back off the character spacing.
    const bool wordBox = box == SpacingBox::Words || box == SpacingBox::WordsFine;
    updateRealSpeed(true, wordBox ? SpacingBox::Words : SpacingBox::Characters);
    pushTiming();
    Q_EMIT spacingChanged(m_spacing);
}

void SoundControls::setSpacing(const SpacingChoice& spacing) {
    // Each out-of-range field falls back to its box's lowest value; the rest of the choice is
    // still taken.
    const auto keepIfValid = [](int value, SpacingBox box, int fallback) {
        return rangeOf(box).contains(value) ? value : fallback;
    };
    m_spacing.characters = keepIfValid(spacing.characters, SpacingBox::Characters, 1);
    m_spacing.words = keepIfValid(spacing.words, SpacingBox::Words, 1);
    m_spacing.wordsFine = keepIfValid(spacing.wordsFine, SpacingBox::WordsFine, 0);
    m_spacing.leading = keepIfValid(spacing.leading, SpacingBox::Leading, 0);
    pushTiming();
    updateRealSpeed(true, SpacingBox::Characters);
    Q_EMIT spacingChanged(m_spacing);
}

void SoundControls::setTone(long double pitchHz, bool harmonic) {
    m_pitchHz = pitchHz;
    m_harmonic = harmonic;
    pushTone();
}

void SoundControls::pushTiming() {
    TimingSettings timing;
    timing.wpm = m_wpm;
    timing.weight = m_weight;
    // The character box goes through espacementFor; the word, fine and leading values are passed
    // as set.
    timing.spacing.espacement = morse::Spacing::espacementFor(m_spacing.characters);
    timing.spacing.espacemot = m_spacing.words;
    timing.spacing.espacemotFin = m_spacing.wordsFine;
    timing.spacing.leadingSpaces = m_spacing.leading;
    m_engine.setTiming(timing);
}

void SoundControls::pushTone() {
    m_engine.setToneSettings({m_pitchHz, m_harmonic, m_levelDb});
}

// Leading spaces count only when asked for, at 15 per space. At 12 wpm with spacing 1, 1, 0 and no
// leading: 12 * 49 / (15 + 7 + 0 + 27) = 12, so the default spacing shows the set speed.
double SoundControls::realSpeedOf(bool withLeading) const {
    const int leading = withLeading ? 15 * m_spacing.leading : 0;
    return m_wpm * 49.0 /
           (15 * m_spacing.characters + 7 * m_spacing.words + m_spacing.wordsFine + leading + 27);
}

void SoundControls::updateRealSpeed(bool withLeading, SpacingBox fallback) {
    double r = realSpeedOf(withLeading);
    if (r < 1.0) {
        // the box just pushed too far gives back one step
        if (fallback == SpacingBox::Words) {
            m_spacing.words = std::max(1, m_spacing.words - 1);
            m_spacing.wordsFine = 0;
        } else {
            m_spacing.characters = std::max(1, m_spacing.characters - 1);
        }
        r = realSpeedOf(withLeading);
    }
    // realSpeedChanged is emitted on every call, even when the value has not changed.
    m_realSpeed = r;
    Q_EMIT realSpeedChanged(r);
}

} // namespace kalventor::audio
