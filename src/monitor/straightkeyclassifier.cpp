// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/straightkeyclassifier.h"

#include "monitor/characterdecoder.h"
#include "monitor/gaptimer.h"
#include "morse/elementtiming.h"

namespace kalventor::monitor {

namespace {

int roundedMs(KeyTime from, KeyTime to) {
    // Divides the span's count by 1000 into milliseconds and rounds through morse::roundHalfEven.
    // The long double keeps the fraction for the rounding.
    const long double us = static_cast<long double>((to - from).count());
    return static_cast<int>(morse::roundHalfEven(us / 1000.0L));
}

} // namespace

StraightKeyClassifier::StraightKeyClassifier(CharacterDecoder& decoder, GapTimer& gapTimer)
    : m_decoder(decoder), m_gapTimer(gapTimer) {
    // The thresholds are computed at construction, so classify has values before any setOptions
    // call.
    recomputeThresholds();
}

void StraightKeyClassifier::setOptions(const StraightKeyOptions& options) {
    m_options = options;
    recomputeThresholds();
}

void StraightKeyClassifier::recomputeThresholds() {
    m_thresholds = DecoderThresholds::compute(m_options.wpm, m_options.weight);
    m_decoder.setDebugLabel(QString::fromStdString(m_thresholds.label()));
}

void StraightKeyClassifier::resetTiming() {
    m_keyDown.reset();
    m_keyUp.reset();
}

void StraightKeyClassifier::resetLengths() {
    m_lastLengthMs = -1;
    m_lastGapMs = -1;
}

void StraightKeyClassifier::discardCharacter() {
    m_decoder.discard();
    resetTiming();
}

void StraightKeyClassifier::keyDown(KeyTime at) {
    // Stopping the gap timer keeps a pending character stage from closing the character while a
    // new element is keyed.
    m_gapTimer.stop();
    m_toneOn = true;
    m_keyDown = at;
    // The gap is measured only after a key-up that followed the last closed character.
    // characterClosed and resetTiming clear m_keyUp, so the first element after them has no gap.
    if (m_keyUp) {
        m_lastGapMs = roundedMs(*m_keyUp, at);
        // A gap under bounceMs, such as 12 ms, discards the character and resets both times. The
        // key-up that follows then measures nothing.
        if (m_lastGapMs < bounceMs) {
            // the element now starting is lost with the character
            discardCharacter();
        }
    }
}

char StraightKeyClassifier::classify(int lengthMs) const {
    const auto& t = m_thresholds;
    // A length of exactly tmin is not a dash. It falls through to the dot test: a dot below pmax,
    // otherwise "?". With the limit on, a dash must stay below tmax or it becomes "!".
    if (lengthMs > t.tmin) {
        if (m_options.dashLimitOff || lengthMs < t.tmax) {
            return '-';
        }
        return '!';
    }
    return lengthMs < t.pmax ? '.' : '?';
}

void StraightKeyClassifier::keyUp(KeyTime at) {
    m_decoder.clearLastSign();
    m_toneOn = false;
    // Without a recorded key-down, after a bounce or a reset, the release is not measured and
    // nothing is appended, but the state is still shown.
    if (m_keyDown) {
        m_keyUp = at;
        m_lastLengthMs = roundedMs(*m_keyDown, at);
        if (m_lastLengthMs < bounceMs) {
            discardCharacter();
        } else {
            m_decoder.appendSign(classify(m_lastLengthMs));
            // Each accepted element restarts the character stage with imax.
            m_gapTimer.startCharacterStage(m_thresholds.imax);
        }
    }
    showState();
}

void StraightKeyClassifier::showState() {
    m_decoder.echoLastSign();
    m_decoder.setDebugLabel(QString::fromStdString(m_thresholds.label()) +
                            QStringLiteral("  s:%1  i:%2").arg(m_lastLengthMs).arg(m_lastGapMs));
}

} // namespace kalventor::monitor
