// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QCoreApplication>
#include <QString>

namespace kalventor::training {

/// The words of the random panel's status label, in the language installed when they are
/// built (the message texts' own translations).
struct StatusLineTexts {
    QString wordLength = QCoreApplication::translate("LocalizedTexts", "Word length= ");
    QString randomLength = QCoreApplication::translate("LocalizedTexts", "Random");
    QString leadingVs = QCoreApplication::translate("LocalizedTexts", "Leading Vs");
    QString noLeadingVs = QCoreApplication::translate("LocalizedTexts", "No leading Vs");
    QString nonMixed = QCoreApplication::translate("LocalizedTexts", "Non-mixed characters");
    QString callsigns = QCoreApplication::translate("LocalizedTexts", "Callsigns");
    QString mixed = QCoreApplication::translate("LocalizedTexts", "Mixed Characters");
    QString spacing = QCoreApplication::translate("LocalizedTexts", "Spacing between characters");
    QString remaining = QCoreApplication::translate("LocalizedTexts", "Characters remaining ");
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
