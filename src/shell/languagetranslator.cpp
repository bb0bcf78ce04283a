// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/languagetranslator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <array>
#include <utility>

namespace kalventor::shell {

namespace {

// the standard buttons and the file and font dialogs; the help viewer's search
constexpr std::array<const char*, 2> qtModules{"qtbase", "qt_help"};

} // namespace

LanguageTranslator::LanguageTranslator(QString qtFolder) : m_qtFolder(std::move(qtFolder)) {}

LanguageTranslator::~LanguageTranslator() {
    removeAll();
}

QString LanguageTranslator::defaultQtFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString LanguageTranslator::code(QChar language) {
    switch (language.unicode()) {
    case u'F':
        return QStringLiteral("fr");
    case u'D':
        return QStringLiteral("de");
    case u'I':
        return QStringLiteral("it");
    case u'P':
        return QStringLiteral("pt");
    case u'S':
        return QStringLiteral("es");
    case u'M':
        return QStringLiteral("hu");
    default:
        return QStringLiteral("en");
    }
}

QStringList LanguageTranslator::qtLocaleNames(QChar language) {
    const QString name = code(language);
    if (name == QLatin1String("en")) {
        return {};
    }
    if (name == QLatin1String("pt")) {
        return {QStringLiteral("pt_PT"), name, QStringLiteral("pt_BR")};
    }
    return {name};
}

void LanguageTranslator::removeAll() {
    QCoreApplication::removeTranslator(&m_translator);
    for (const auto& translator : m_qtTranslators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    m_qtTranslators.clear();
}

void LanguageTranslator::installQtCatalogues(QChar language) {
    const QStringList names = qtLocaleNames(language);
    for (const char* module : qtModules) {
        auto translator = std::make_unique<QTranslator>();
        for (const QString& name : names) {
            if (translator->load(QLatin1String(module) + u'_' + name, m_qtFolder)) {
                QCoreApplication::installTranslator(translator.get());
                m_qtTranslators.push_back(std::move(translator));
                break;
            }
        }
    }
}

bool LanguageTranslator::install(QChar language) {
    removeAll();
    installQtCatalogues(language);
    const bool loaded = m_translator.load(QStringLiteral(":/i18n/kalventor_") + code(language));
    if (loaded) {
        // installed last, so that the program's own texts win over Qt's
        QCoreApplication::installTranslator(&m_translator);
    }
    m_installed = language;
    // the application posts the change to its windows; they are retranslated now, so that
    // whatever runs after the switch finds them in the new language
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return loaded;
}

QStringList LanguageTranslator::qtCatalogues() const {
    QStringList files;
    for (const auto& translator : m_qtTranslators) {
        files.append(translator->filePath());
    }
    return files;
}

} // namespace kalventor::shell
