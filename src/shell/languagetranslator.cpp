// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/languagetranslator.h"

#include <QCoreApplication>
#include <QEvent>

namespace kalventor::shell {

LanguageTranslator::~LanguageTranslator() {
    QCoreApplication::removeTranslator(&m_translator);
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

bool LanguageTranslator::install(QChar language) {
    QCoreApplication::removeTranslator(&m_translator);
    const bool loaded = m_translator.load(QStringLiteral(":/i18n/kalventor_") + code(language));
    if (loaded) {
        QCoreApplication::installTranslator(&m_translator);
    }
    m_installed = language;
    // the application posts the change to its windows; they are retranslated now, so that
    // whatever runs after the switch finds them in the new language
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return loaded;
}

} // namespace kalventor::shell
