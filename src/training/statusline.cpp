// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/statusline.h"

namespace kalventor::training {

QString StatusLine::text(const StatusLineTexts& texts) const {
    const QString separator = QStringLiteral(" / ");
    QString line;
    if (!fileName.isEmpty()) {
        // A file name replaces the options, the spacing and the speed; only the remaining count
        // may follow it.
        line = fileName;
    } else {
        if (examGroups) {
            // The exam's groups have fixed options: word length 5, leading Vs, non-mixed
            // characters.
            line = texts.wordLength + QStringLiteral("5  / ") + texts.leadingVs + separator +
                   texts.nonMixed;
        } else {
            // Example: groupLength 5, no leading V, mixed, spacing 1 gives "Word length= 5 / No
            // leading Vs / Mixed Characters / Spacing between characters=1 / " followed by the
            // speed.
            line = texts.wordLength +
                   (randomLength ? texts.randomLength : QString::number(groupLength)) + separator;
            line += (leadingV ? texts.leadingVs : texts.noLeadingVs) + separator;
            // Non-mixed wins over callsigns when both are set.
            if (nonMixed) {
                line += texts.nonMixed;
            } else {
                line += callsigns ? texts.callsigns : texts.mixed;
            }
        }
        line += separator + texts.spacing + QLatin1Char('=') + QString::number(spacing);
        line += separator + realSpeed;
    }
    // Example: charsRemaining 4 adds the line "Characters remaining = 3"; with 1 or less no line
    // is added.
    if (charsRemaining > 1) {
        // the character being sent is no longer "remaining"
        line += QLatin1Char('\n') + texts.remaining + QStringLiteral("= ") +
                QString::number(charsRemaining - 1);
    }
    return line;
}

} // namespace kalventor::training
