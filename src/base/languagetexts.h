// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>

namespace kalventor::base {

/// One text in the program's seven languages, picked by the language letter of the
/// command line and the settings (E, F, D, I, S, P, M); English for any other letter.
struct LanguageTexts {
    const char* english;
    const char* french;
    const char* german;
    const char* italian;
    const char* spanish;
    const char* portuguese;
    const char* hungarian;

    [[nodiscard]] QString in(QChar language) const {
        switch (language.unicode()) {
        case u'F':
            return QString::fromUtf8(french);
        case u'D':
            return QString::fromUtf8(german);
        case u'I':
            return QString::fromUtf8(italian);
        case u'S':
            return QString::fromUtf8(spanish);
        case u'P':
            return QString::fromUtf8(portuguese);
        case u'M':
            return QString::fromUtf8(hungarian);
        default:
            return QString::fromUtf8(english);
        }
    }
};

} // namespace kalventor::base
