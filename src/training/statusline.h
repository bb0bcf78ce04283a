// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>

namespace kalventor::training {

/// The words of the random panel's status label; English unless the localization layer
/// gives others.
struct StatusLineTexts {
    QString wordLength = QStringLiteral("Word length= ");
    QString randomLength = QStringLiteral("Random");
    QString leadingVs = QStringLiteral("Leading Vs");
    QString noLeadingVs = QStringLiteral("No leading Vs");
    QString nonMixed = QStringLiteral("Non-mixed characters");
    QString callsigns = QStringLiteral("Callsigns");
    QString mixed = QStringLiteral("Mixed Characters");
    QString spacing = QStringLiteral("Spacing between characters");
    QString remaining = QStringLiteral("Characters remaining ");
};

/// What the random panel's status label (LabelWords) describes: the group options, the
/// spacing and real speed, and the characters still to come.
struct StatusLine {
    bool randomLength = false;
    int groupLength = 5;
    bool leadingV = false;
    bool nonMixed = false;
    bool callsigns = false;
    int spacing = 1;        ///< the character-spacing spin box (SpinEditEspace)
    QString realSpeed;      ///< the real-speed caption (LabelVitesseCorrigee)
    int charsRemaining = 0; ///< counting the character being sent
    /// The exam's groups: its fixed options replace the group options.
    bool examGroups = false;
    /// The vocabulary file (vocabulary series, the exam's final text alone) replaces the
    /// options and the speed; empty otherwise.
    QString fileName;

    [[nodiscard]] QString text(const StatusLineTexts& texts = {}) const;
};

} // namespace kalventor::training
