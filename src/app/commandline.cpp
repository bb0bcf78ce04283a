// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/commandline.h"

#include <algorithm>

namespace kalventor::app {

namespace {
// Only the first three arguments are looked at; within them a later language or speed replaces an
// earlier one.
constexpr int argumentsRead = 3;
const QString languageLetters = QStringLiteral("EFDIPSM");
constexpr int minSpeed = 5;
constexpr int maxSpeed = 70;
} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine result;
    for (const QString& raw : arguments.mid(0, argumentsRead)) {
        // Upper case makes "/e" match "/E" in languageLetters.
        const QString argument = raw.toUpper();
        if (argument.size() == 2 && argument[0] == QLatin1Char('/') &&
            languageLetters.contains(argument[1])) {
            result.language = argument[1];
        }
        // Any first character is accepted before '=': "x=25" and "S=25" both set the speed. "x=99"
        // becomes 70, "x=2" becomes 5, and "x=ab" is ignored.
        if (argument.size() >= 3 && argument[1] == QLatin1Char('=')) {
            bool ok = false;
            const int speed = argument.mid(2).toInt(&ok);
            // the speed arrows hold the value within their range
            if (ok) {
                result.speed = std::clamp(speed, minSpeed, maxSpeed);
            }
        }
    }
    return result;
}

} // namespace kalventor::app
