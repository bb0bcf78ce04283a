// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/series/examsimulation.h"

#include "base/clock.h"
#include "base/localizedtexts.h"
#include "morse/elementtiming.h"
#include "training/randommemo.h"
#include "training/series/examphases.h"

namespace kalventor::training {

namespace {

// Each tick of the pause timer is one second of the countdown.
constexpr std::chrono::milliseconds pauseTick{1000};

} // namespace

QString examCaptionText(ExamCaption caption, const base::LocalizedTexts& texts) {
    switch (caption) {
    case ExamCaption::Complete:
        return texts.examComplete;
    case ExamCaption::Phase1:
        return texts.examPhase1;
    case ExamCaption::Phase2:
        return texts.examPhase2;
    case ExamCaption::Phase3:
        return texts.examPhase3;
    case ExamCaption::Phase2Only:
        return texts.examPhase2Only;
    case ExamCaption::Phase3Only:
        return texts.examPhase3Only;
    case ExamCaption::ThreePhases:
        // ThreePhases, and any value outside the enumeration, falls through to the text below.
        break;
    }
    return texts.examThreePhases;
}

ExamSimulation::ExamSimulation(const RandomPool& pool, base::RandomGenerator& random,
                               base::Clock& clock, QObject* parent)
    : QObject(parent), m_pool(pool), m_random(random), m_pauseTimer(clock.createTimer()) {
    // The timer repeats until the countdown ends, when tick() stops it through BitBtnIgnoreClick.
    m_pauseTimer->setSingleShot(false);
    m_pauseTimer->setCallback([this] { tick(); });
}

ExamSimulation::~ExamSimulation() = default;

void ExamSimulation::setType(ExamType type) {
    m_type = type;
    setCaption(typeCaption());
}

ExamCaption ExamSimulation::typeCaption() const {
    switch (m_type) {
    case ExamType::Phase2Only:
        return ExamCaption::Phase2Only;
    case ExamType::Phase3Only:
        return ExamCaption::Phase3Only;
    case ExamType::Complete:
        return ExamCaption::Complete;
    case ExamType::None:
        break;
    }
    return ExamCaption::ThreePhases;
}

int ExamSimulation::charsRemaining() const {
    return m_producer ? m_producer->charsRemaining() : 0;
}

ExamSimulation::PlayResult ExamSimulation::play(RandomMemo& memo) {
    if (m_wordList == nullptr) {
        return PlayResult::NoWordList;
    }
    // A finished phase leaves its producer at 1 remaining. Once the pause has advanced m_phase,
    // Play therefore goes on with that phase. A count above 1 means the phase was cut off.
    if (m_pauseShown || (m_phase != 0 && charsRemaining() > 1)) {
        // an interrupted exam starts again from its first phase
        hidePause();
        m_phase = 0;
        setCaption(ExamCaption::Complete);
    }
    if (m_phase == 0) {
        // Only a fresh exam clears memo, and later phases append to it. Type None starts like the
        // complete exam.
        memo.clear();
        switch (m_type) {
        case ExamType::Phase2Only:
            m_phase = 2;
            break;
        case ExamType::Phase3Only:
            m_phase = 3;
            break;
        case ExamType::Complete:
        case ExamType::None:
            m_phase = 1;
            setCaption(ExamCaption::Phase1);
            break;
        }
    }
    startProducer(memo);
    return PlayResult::Started;
}

void ExamSimulation::startProducer(RandomMemo& memo) {
    if (m_phase == 2) {
        // Phase 2 draws groups from the pool, and phases 1 and 3 draw from the word list with 123
        // and 183 characters. Assigning the new producer destroys the previous one.
        m_producer = std::make_unique<ExamGroupPhase>(m_pool, m_random);
    } else {
        m_producer = std::make_unique<ExamTextPhase>(*m_wordList, m_random,
                                                     m_phase == 1 ? warmUpCount : finalTextCount);
    }
    m_producer->begin(memo);
}

SeriesStep ExamSimulation::step(RandomMemo& memo) {
    if (!m_producer) {
        return {};
    }
    return m_producer->step(memo);
}

ExamSimulation::CharacterEnd ExamSimulation::characterEnded(bool quick) {
    // Without a producer the result is Continue, so a character end before Play never ends a
    // phase.
    if (!m_producer || m_producer->characterEnded()) {
        return CharacterEnd::Continue;
    }
    endOfPhase(quick);
    return CharacterEnd::PhaseOver;
}

void ExamSimulation::endOfPhase(bool quick) {
    m_toGroups = false;
    m_toText = false;
    // Only the complete exam, played normally, pauses after phases 1 and 2. In quick generation
    // the flags name the next phase for takeQuickPhase instead.
    if (!quick && m_type == ExamType::Complete && (m_phase == 1 || m_phase == 2)) {
        showPause();
    } else if (quick) {
        m_toGroups = m_phase == 1;
        m_toText = m_phase == 2;
    }
    // The exam is over after phase 3 or after phase 2 alone. The flags set just above are cleared
    // again, so takeQuickPhase returns false.
    if ((m_type == ExamType::Phase2Only && m_phase == 2) || m_phase == 3) {
        m_phase = 0;
        m_toGroups = false;
        m_toText = false;
        if (m_type == ExamType::Complete) {
            setCaption(ExamCaption::Complete);
        }
    }
}

bool ExamSimulation::takeQuickPhase() {
    if (m_toGroups) {
        m_phase = 2;
    } else if (m_toText) {
        m_phase = 3;
    } else {
        return false;
    }
    m_toGroups = false;
    m_toText = false;
    return true;
}

ExamSimulation::PlayResult ExamSimulation::generateQuickly(RandomMemo& memo) {
    if (play(memo) == PlayResult::NoWordList) {
        return PlayResult::NoWordList;
    }
    // The inner loop sends one phase to its end, and the outer loop starts the next phase while
    // takeQuickPhase names one. Play then finds a finished producer and a nonzero phase, so memo
    // is not cleared and the phases follow each other in it.
    do {
        do {
            (void)step(memo);
        } while (characterEnded(true) == CharacterEnd::Continue);
    } while (takeQuickPhase() && play(memo) == PlayResult::Started);
    return PlayResult::Started;
}

void ExamSimulation::stop() {
    hidePause();
    m_producer.reset();
    m_phase = 0;
    m_toGroups = false;
    m_toText = false;
    setCaption(typeCaption());
}

// Pause ------------------------------------------------------------------------------------

void ExamSimulation::showPause() {
    m_pauseTotal = m_phase == 1 ? pauseBeforeGroupsSeconds : pauseBeforeTextSeconds;
    m_pauseCounter = m_pauseTotal;
    m_gauge = 100;
    m_pauseShown = true;
    m_pauseTimer->start(pauseTick);
    Q_EMIT gaugeChanged(m_gauge);
    Q_EMIT pauseShownChanged(true);
}

void ExamSimulation::hidePause() {
    m_pauseTimer->stop();
    if (m_pauseShown) {
        m_pauseShown = false;
        Q_EMIT pauseShownChanged(false);
    }
}

void ExamSimulation::tick() {
    // Because of the post-decrement, before is the count shown until this tick. With 60 seconds,
    // the first tick gives divideHalfEven(59 × 100, 60), about 98.3. The tick that finds 1 ends
    // the pause instead.
    const int before = m_pauseCounter--;
    if (before != 1) {
        m_gauge = static_cast<int>(morse::divideHalfEven(before * 100 - 100, m_pauseTotal));
        Q_EMIT gaugeChanged(m_gauge);
        return;
    }
    BitBtnIgnoreClick();
}

void ExamSimulation::BitBtnIgnoreClick() {
    m_pauseTimer->stop();
    // Phases other than 1 and 2 leave m_phase unchanged and request nothing.
    int next = 0;
    if (m_phase == 1) {
        next = 2;
        setCaption(ExamCaption::Phase2);
    } else if (m_phase == 2) {
        next = 3;
        setCaption(ExamCaption::Phase3);
    }
    m_phase = next != 0 ? next : m_phase;
    // The pause must be closed before the signal. Play restarts the exam while m_pauseShown is
    // set, so the Play pressed for the next phase would otherwise start over.
    hidePause();
    if (next != 0) {
        Q_EMIT nextPhaseRequested(next);
    }
}

void ExamSimulation::BitBtnCancelClick() {
    m_phase = 0;
    m_toGroups = false;
    m_toText = false;
    m_producer.reset();
    // Abort shows the design caption, not the one for the selected type.
    setCaption(ExamCaption::ThreePhases);
    hidePause();
}

void ExamSimulation::setCaption(ExamCaption caption) {
    if (caption != m_caption) {
        m_caption = caption;
        Q_EMIT captionChanged(caption);
    }
}

} // namespace kalventor::training
