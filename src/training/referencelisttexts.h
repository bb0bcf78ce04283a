// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <QStringList>
#include <map>

namespace kalventor::training {

/// The language-dependent lines of the three reference lists: the headers and comments of
/// the alphabet list by line number, the Q codes and the abbreviations, in the language of
/// the catalogue installed in the application (English without one).
struct ReferenceListTexts {
    std::map<int, QString> alphabetHeaders;
    QStringList qCodes;
    QStringList abbreviations;

    /// The lines as the installed catalogue translates them now; built anew on each call, so
    /// that a list refilled after a language switch is in the new language.
    [[nodiscard]] static ReferenceListTexts translated();
};

} // namespace kalventor::training
