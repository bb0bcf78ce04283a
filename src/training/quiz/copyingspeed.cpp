// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/copyingspeed.h"

#include <algorithm>

namespace kalventor::training {

namespace {
/// A dot at 1 wpm: PARIS is 50 dots, sent once a minute.
constexpr double dotAtOneWpmMs = 1200.0;
} // namespace

int CopyingSpeed::lengthUnits(std::string_view code) {
    int units = 0;
    for (const char sign : code) {
        units += sign == '-' ? 3 : 1;
    }
    // one dot's silence between two elements
    return code.empty() ? 0 : units + static_cast<int>(code.size()) - 1;
}

std::chrono::duration<double, std::milli> CopyingSpeed::duration(int units, int wpm) {
    return std::chrono::duration<double, std::milli>(units * dotAtOneWpmMs / std::max(wpm, 1));
}

void CopyingSpeed::addAnswer(int units, int wpm, std::chrono::milliseconds sinceStart) {
    if (units <= 0) {
        return;
    }
    const auto length = duration(units, wpm);
    // the length itself, and the hesitation after its end
    m_time += std::max(length, std::chrono::duration<double, std::milli>(sinceStart));
    m_units += units;
}

double CopyingSpeed::wpm() const {
    if (m_units <= 0 || m_time.count() <= 0.0) {
        return 0.0;
    }
    return dotAtOneWpmMs * static_cast<double>(m_units) / m_time.count();
}

} // namespace kalventor::training
