// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settings.h"

#include "app/settings/settingsvalues.h"
#include "training/lessonbook.h"

namespace kalventor::app {

namespace {

struct DelayStep {
    const char* text;
    int ms;
};

// Entry i is quiz delay step i + 1; its text is what delayStepText shows and delayStepFor matches,
// its ms what delayMs uses.
constexpr std::array<DelayStep, QuizSettings::delayStepCount> delaySteps{{
    {"0.2", 200}, {"0.3", 300},   {"0.4", 400},  {"0.5", 500},   {"0.6", 600},  {"0.7", 700},
    {"0.8", 800}, {"0.9", 900},   {"1", 1000},   {"1.25", 1250}, {"1.5", 1500}, {"1.75", 1750},
    {"2", 2000},  {"2.25", 2250}, {"2.5", 2500}, {"2.75", 2750}, {"3", 3000},   {"4", 4000},
    {"5", 5000},  {"6", 6000},    {"7", 7000},   {"8", 8000},    {"9", 9000},
}};

// Steps outside 1..23 are clamped, so at() never throws: 0 gives step 1 (200 ms), 99 gives step 23
// (9000 ms); the default step 17 is index 16, 3000 ms.
const DelayStep& stepAt(int step) {
    return delaySteps.at(
        static_cast<std::size_t>(qBound(1, step, QuizSettings::delayStepCount) - 1));
}

} // namespace

int QuizSettings::delayMs() const {
    return stepAt(delayStep).ms;
}

QString QuizSettings::delayStepText(int step) {
    return QString::fromLatin1(stepAt(step).text);
}

int QuizSettings::delayStepFor(const QString& text) {
    for (std::size_t i = 0; i < delaySteps.size(); ++i) {
        // Only an exact text matches: "3" gives 17, while "3.0" or "03" gives 0.
        if (text == QLatin1StringView(delaySteps.at(i).text)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int TransmitSettings::userLptAddress() const {
    // Text for which parseHex gives no value becomes address 0.
    return settingsvalues::parseHex(userLptAddressText).value_or(0);
}

std::array<QString, settingslimits::lessonCount> LessonSettings::defaultLessons() {
    std::array<QString, settingslimits::lessonCount> lessons;
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        // Lesson number n sits at index n - 1, so built-in lessons 1..60 fill indices 0..59.
        lessons.at(i) = training::LessonBook::builtInLesson(static_cast<int>(i) + 1);
    }
    return lessons;
}

} // namespace kalventor::app
