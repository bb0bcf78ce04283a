// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>
#include <QTranslator>

namespace kalventor::shell {

/// The program's translation of one language, installed in the application: the compiled
/// catalogue of the language letter (E, F, D, I, P, S, M) built into the program. Installing
/// another language retranslates every open window before `install` returns.
class LanguageTranslator {
public:
    LanguageTranslator() = default;
    ~LanguageTranslator();
    LanguageTranslator(const LanguageTranslator&) = delete;
    LanguageTranslator& operator=(const LanguageTranslator&) = delete;

    /// The catalogue's language code of a language letter ("fr" for F); English for any
    /// letter that is not one of the seven.
    [[nodiscard]] static QString code(QChar language);
    /// Installs the language's catalogue in place of the previous one; false when the
    /// catalogue is missing (the texts then stay English).
    bool install(QChar language);
    /// The letter last installed; a null character before the first install.
    [[nodiscard]] QChar installed() const { return m_installed; }

private:
    QTranslator m_translator;
    QChar m_installed;
};

} // namespace kalventor::shell
