// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/answerdelays.h"

#include <algorithm>
#include <array>

namespace kalventor::training {

namespace {

// Each position pairs the text shown and saved with the answer timer's interval in milliseconds.
struct Delay {
    const char* text;
    int ms;
};

// Position p sits at index p - 1; each text is its interval written in seconds, so position 17 is
// "3" and 3000 ms.
constexpr std::array<Delay, AnswerDelays::lastPosition> delays{{
    {"0.2", 200}, {"0.3", 300},   {"0.4", 400},  {"0.5", 500},   {"0.6", 600},  {"0.7", 700},
    {"0.8", 800}, {"0.9", 900},   {"1", 1000},   {"1.25", 1250}, {"1.5", 1500}, {"1.75", 1750},
    {"2", 2000},  {"2.25", 2250}, {"2.5", 2500}, {"2.75", 2750}, {"3", 3000},   {"4", 4000},
    {"5", 5000},  {"6", 6000},    {"7", 7000},   {"8", 8000},    {"9", 9000},
}};

// The position is clamped before indexing, so 0 reads as "0.2" and 30 as "9", and the at() call
// stays within the table.
const Delay& at(int position) {
    return delays.at(static_cast<std::size_t>(AnswerDelays::clamp(position) - 1));
}

} // namespace

int AnswerDelays::clamp(int position) {
    return std::clamp(position, firstPosition, lastPosition);
}

QString AnswerDelays::text(int position) {
    return QString::fromLatin1(at(position).text);
}

std::chrono::milliseconds AnswerDelays::interval(int position) {
    return std::chrono::milliseconds(at(position).ms);
}

// Only an exact text match counts, so "1.0" finds nothing; the 0 returned then lies below
// firstPosition, apart from every real position.
int AnswerDelays::positionOf(const QString& text) {
    for (int position = firstPosition; position <= lastPosition; ++position) {
        if (text == QLatin1String(at(position).text)) {
            return position;
        }
    }
    return 0;
}

} // namespace kalventor::training
