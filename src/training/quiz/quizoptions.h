// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::training {

/// What the quiz takes from the settings: the series length, the answer delay and the
/// options of the quiz panel and its menu items. The wiring fills it from the settings file
/// and reads the delay position back, since the variable delay moves it.
struct QuizOptions {
    static constexpr int minCount = 5;
    static constexpr int maxCount = 1000;
    static constexpr int countStep = 5;
    static constexpr int maxResumeDelaySeconds = 3;
    static constexpr int maxFirstCharacterDelaySeconds = 2;

    int count = 100;              ///< characters per series (SpinEditQuizNumber, QUIZ_COUNT)
    int delayPosition = 17;       ///< answer delay, 1..23 on the AnswerDelays table (DELAY)
    bool shortenDelay = false;    ///< "Shorten delay" (ABORTDELAY)
    bool variableSpeed = false;   ///< "Variable speed" (SPEED_ADJUST)
    bool variableDelay = false;   ///< "Variable delay", only with variable speed (DELAY_ADJUST)
    bool equalOccurrence = false; ///< each character once per block (QUIZPSEUDO)
    bool replayWrong = false;     ///< a missed character is asked again at once (QUIZERROR)
    int resumeDelaySeconds = 0;   ///< pause after a wrong answer, 0..3 (RESUMEDELAY)
    int firstCharacterDelaySeconds = 0; ///< wait before a series, 0..2 (QUIZOKDELAY)
    bool maskReport = false;            ///< hide the report group while a quiz runs (QUIZMASK)
    bool enterStops = false;            ///< Enter in the answer box stops the quiz (ENTERSTOP)
    bool closingSound = false;          ///< the closing sound when a series completes (STOPSOUND)

    bool operator==(const QuizOptions&) const = default;
};

} // namespace kalventor::training
