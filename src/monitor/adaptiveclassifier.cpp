// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/adaptiveclassifier.h"

#include "monitor/characterdecoder.h"
#include "morse/elementtiming.h"

#include <QString>

namespace kalventor::monitor {

namespace {

// Rounds half of a sum, turning two lengths into their mean.
int half(long double value) {
    return static_cast<int>(morse::roundHalfEven(value / 2.0L));
}

} // namespace

AdaptiveClassifier::AdaptiveClassifier(CharacterDecoder& decoder) : m_decoder(decoder) {}

void AdaptiveClassifier::resetEstimates() {
    m_p = m_t = m_i = unknown;
}

// Starting with m_toneOn true leaves a tone already sounding at reset unmeasured: its start stays
// unknown, so its end is ignored.
void AdaptiveClassifier::resetEdges() {
    m_toneStart = m_toneEnd = unknown;
    m_base = 0;
    m_lastTone = m_lastGap = unknown;
    m_toneOn = true;
    m_wordClosed = false;
}

void AdaptiveClassifier::beginBuffer() {
    // Positions are n plus m_base. The base grows by a buffer only while a tone start is held;
    // otherwise counting restarts at 0.
    m_base = m_toneStart == unknown ? 0 : m_base + bufferSamples;
}

void AdaptiveClassifier::sample(int n, bool aboveThreshold) {
    if (!aboveThreshold && m_toneOn) {
        toneEnd(n);
    } else if (aboveThreshold && !m_toneOn) {
        toneStart(n);
    } else {
        silenceCheck(n);
    }
}

void AdaptiveClassifier::discard() {
    m_decoder.discard();
    m_base = 0;
    m_toneStart = m_toneEnd = unknown;
}

void AdaptiveClassifier::toneEnd(int n) {
    m_toneOn = false;
    if (m_toneStart == unknown) {
        return;
    }
    m_toneEnd = n + m_base;
    m_lastTone = m_toneEnd - m_toneStart;
    // Tones shorter than glitchSamples are discarded as noise. Because m_toneEnd is cleared, the
    // next gap is not measured.
    if (m_lastTone < glitchSamples) {
        discard();
        return;
    }
    classify(static_cast<int>(m_lastTone));
    showEstimates();
    m_decoder.echoLastSign();
}

void AdaptiveClassifier::classify(int length) {
    char sign = '.';
    if (m_i == unknown && m_p == unknown) {
        // the very first element: taken for a dot until the sender shows otherwise
        m_p = length;
        m_i = length;
        m_t = 3 * length;
    } else if (length > 2 * m_p) {
        sign = '-';
        dashUpdate(length);
        // m_i is unknown on a character's first element, so it restarts at half this dash.
        if (m_i == unknown) {
            m_i = half(length);
        }
    } else {
        const bool firstOfCharacter = m_i == unknown;
        dotUpdate(length);
        if (firstOfCharacter) {
            m_i = m_p;
        }
    }
    m_decoder.appendSign(sign);
    m_wordClosed = false;
}

void AdaptiveClassifier::dashUpdate(int length) {
    m_t = m_t == unknown ? length : half(static_cast<long double>(m_t) + length);
    // Keeps the dot estimate at least a quarter of the dash: m_t 180 and a 220-sample dash give
    // m_t 200, which raises an m_p of 40 to 50.
    if (const int quarter = static_cast<int>(morse::roundHalfEven(m_t / 4.0L)); m_p < quarter) {
        m_p = quarter;
    }
}

void AdaptiveClassifier::dotUpdate(int length) {
    m_p = m_p == unknown ? length : half(static_cast<long double>(m_p) + length);
    if (const int triple = 3 * m_p; m_t < triple) {
        m_t = triple;
    }
}

void AdaptiveClassifier::toneStart(int n) {
    m_toneOn = true;
    m_toneStart = n + m_base;
    if (m_toneEnd == unknown || m_i == unknown) {
        showEstimates();
        return;
    }
    m_lastGap = m_toneStart - m_toneEnd;
    const long long gap = m_lastGap;
    // A gap shorter than glitchSamples is discarded, and the gap estimate restarts.
    if (gap < glitchSamples) {
        discard();
        m_i = unknown;
        return;
    }
    // With m_i 60, a gap over 120 closes the character, one under 30 means the sender sped up, and
    // any other gap updates m_i.
    if (gap > 2LL * m_i) {
        m_base = 0;
        m_toneStart = n;
        m_wordClosed = false;
        m_decoder.closeCharacter();
        m_toneEnd = unknown;
        m_i = unknown;
    } else if (static_cast<double>(gap) < m_i / 2.0) {
        // the sender is faster than the estimates: what looked like dots were dashes
        m_t = m_p;
        m_i = static_cast<int>(gap);
        m_p = static_cast<int>(gap);
        std::string signs = m_decoder.decodeBuffer();
        if (!signs.empty()) {
            signs.assign(signs.size(), '-');
            m_decoder.setDecodeBuffer(signs);
            m_decoder.rewriteDebugTail(QString::fromStdString(signs));
        }
    } else {
        m_i = half(static_cast<long double>(m_i) + static_cast<long double>(gap));
        if (m_i < m_p) {
            m_i = m_p;
        }
    }
    showEstimates();
}

void AdaptiveClassifier::silenceCheck(int n) {
    // There is nothing to close during a tone, after a closed word, with no pending signs, or
    // before a tone has ended.
    if (m_toneOn || m_wordClosed || m_decoder.decodeBuffer().empty() || m_toneEnd == unknown) {
        return;
    }
    // With m_i 60, 331 silent samples after the last tone end close the character and the word.
    // m_wordClosed blocks a repeat until the next element is classified.
    if (static_cast<long double>(n + m_base - m_toneEnd) > 5.5L * m_i) {
        m_wordClosed = true;
        m_decoder.closeCharacter();
        m_decoder.writeWordSpace();
        m_decoder.discard();
        m_base = 0;
        m_toneStart = m_toneEnd = unknown;
        m_i = unknown;
    }
}

void AdaptiveClassifier::showEstimates() {
    m_decoder.setDebugLabel(QStringLiteral(" p=%1  t=%2  i=%3  C=%4")
                                .arg(m_p)
                                .arg(m_t)
                                .arg(m_i)
                                .arg(QString::fromStdString(m_decoder.decodeBuffer())));
}

} // namespace kalventor::monitor
