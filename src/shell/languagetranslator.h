// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace kalventor::shell {

/// The translation of one language, installed in the application: the program's compiled
/// catalogue of the language letter (E, F, D, I, P, S, M) built into the program, and Qt's
/// own catalogues of that language (the standard buttons and dialogs, the help viewer's
/// search) from Qt's translations folder. Installing another language retranslates every open
/// window before `install` returns.
class LanguageTranslator {
public:
    /// `qtFolder` is where Qt's catalogues are looked for; by default Qt's own folder.
    explicit LanguageTranslator(QString qtFolder = defaultQtFolder());
    ~LanguageTranslator();
    LanguageTranslator(const LanguageTranslator&) = delete;
    LanguageTranslator& operator=(const LanguageTranslator&) = delete;

    /// The catalogue's language code of a language letter ("fr" for F); English for any
    /// letter that is not one of the seven.
    [[nodiscard]] static QString code(QChar language);
    /// The names Qt's catalogues of a language may carry, the closest first: Portuguese is
    /// European Portuguese, then Brazilian where Qt has only that. Empty for English, whose
    /// texts Qt has built in.
    [[nodiscard]] static QStringList qtLocaleNames(QChar language);
    [[nodiscard]] static QString defaultQtFolder();
    /// Installs the language's catalogues in place of the previous ones; false when the
    /// program's catalogue is missing (the texts then stay English). A missing Qt catalogue
    /// leaves Qt's texts in English.
    bool install(QChar language);
    /// The letter last installed; a null character before the first install.
    [[nodiscard]] QChar installed() const { return m_installed; }
    /// The files of Qt's catalogues installed now, for those that were found.
    [[nodiscard]] QStringList qtCatalogues() const;

private:
    void removeAll();
    void installQtCatalogues(QChar language);

    QString m_qtFolder;
    QTranslator m_translator;
    /// the Qt catalogues found for the language installed
    std::vector<std::unique_ptr<QTranslator>> m_qtTranslators;
    QChar m_installed;
};

} // namespace kalventor::shell
