// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/characterset.h"

namespace kalventor::training {

int settingValue(CharacterSet set) {
    return static_cast<int>(set);
}

// The range is checked against the first and last enumerators, 1..7, so 0, 8 (exam) and 9
// (vocabulary) give nothing; this relies on the values being contiguous.
std::optional<CharacterSet> characterSetFromSetting(int value) {
    if (value < settingValue(CharacterSet::Letters) || value > settingValue(CharacterSet::Chosen)) {
        return std::nullopt;
    }
    return static_cast<CharacterSet>(value);
}

QString menuCaption(CharacterSet set) {
    // Chosen breaks out of the switch, so the return after it covers Chosen and also any value
    // cast outside the enumerators.
    switch (set) {
    case CharacterSet::Letters:
        return QStringLiteral("&Letters");
    case CharacterSet::Figures:
        return QStringLiteral("&Figures");
    case CharacterSet::Stops:
        return QStringLiteral("&Stops");
    case CharacterSet::Local:
        return QStringLiteral("L&ocal");
    case CharacterSet::LettersFigures:
        return QStringLiteral("L&etters + Figures");
    case CharacterSet::All:
        return QStringLiteral("&All");
    case CharacterSet::Chosen:
        break;
    }
    return QStringLiteral("&Chosen characters");
}

QString withoutAccelerator(const QString& caption) {
    QString shown = caption;
    // Every '&' goes: "L&etters + Figures" becomes "Letters + Figures".
    shown.remove(QLatin1Char('&'));
    return shown;
}

} // namespace kalventor::training
