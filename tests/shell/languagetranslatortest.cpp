// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/languagetranslator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using kalventor::shell::LanguageTranslator;

namespace {

// Looks the text up in whatever translators are installed on the application at this moment.
QString qtText(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// The French qtbase catalogue in the default folder is taken as the sign that Qt's catalogues are
// installed at all.
bool qtCataloguesInstalled() {
    return QFileInfo::exists(LanguageTranslator::defaultQtFolder() +
                             QStringLiteral("/qtbase_fr.qm"));
}

} // namespace

class LanguageTranslatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt's own texts (standard buttons, dialogs, the help viewer's search) follow the
    // program's language, Portuguese through the closest catalogue Qt has.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QChar>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("qtbaseFile");
        QTest::newRow("French") << QChar(u'F') << "Annuler"
                                << "Recherche"
                                << "qtbase_fr.qm";
        QTest::newRow("German") << QChar(u'D') << "Abbrechen"
                                << "Suche"
                                << "qtbase_de.qm";
        QTest::newRow("Italian") << QChar(u'I') << "Annulla"
                                 << "Ricerca"
                                 << "qtbase_it.qm";
        QTest::newRow("Portuguese") << QChar(u'P') << "Cancelar"
                                    << "Pesquisar"
                                    << "qtbase_pt_BR.qm";
        QTest::newRow("Spanish") << QChar(u'S') << "Cancelar"
                                 << "Buscar"
                                 << "qtbase_es.qm";
        QTest::newRow("Hungarian") << QChar(u'M') << QString::fromUtf8("M\u00e9gse")
                                   << QString::fromUtf8("Keres\u00e9s") << "qtbase_hu.qm";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(QChar, language);
        QFETCH(QString, cancel);
        QFETCH(QString, search);
        QFETCH(QString, qtbaseFile);
        if (!qtCataloguesInstalled()) {
            QSKIP("Qt's catalogues are not installed (qt6-translations-l10n)");
        }
        LanguageTranslator translator;
        // install reports success; the checks below need both the program's catalogue and Qt's in
        // place.
        QVERIFY(translator.install(language));
        QCOMPARE(qtText("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(qtText("QHelpSearchQueryWidget", "Search"), search);
        // Two Qt catalogues are loaded per language, with qtbase first.
        QCOMPARE(translator.qtCatalogues().size(), 2);
        QCOMPARE(QFileInfo(translator.qtCatalogues().constFirst()).fileName(), qtbaseFile);
    }

    void englishLeavesQtsTextsBuiltIn() {
        LanguageTranslator translator;
        // French first, then English: English must remove the Qt catalogues left by the earlier
        // language, not merely add none.
        translator.install(QChar(u'F'));
        translator.install(QChar(u'E'));
        QVERIFY(translator.qtCatalogues().isEmpty());
        QCOMPARE(qtText("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // A help viewer text, so English leaves Qt Help built in too, not only the base widgets.
        QCOMPARE(qtText("QHelpSearchResultWidget", "0 - 0 of 0 Hits"),
                 QStringLiteral("0 - 0 of 0 Hits"));
    }

    // Without Qt's catalogues the program still speaks the language and Qt stays English.
    void missingQtCataloguesFallBackToEnglish() {
        const QTemporaryDir empty;
        // The argument replaces the folder Qt's catalogues are read from; an empty one holds none.
        LanguageTranslator translator(empty.path());
        // install still succeeds, since the program's own German texts do not depend on Qt's
        // catalogues.
        QVERIFY(translator.install(QChar(u'D')));
        QVERIFY(translator.qtCatalogues().isEmpty());
        QCOMPARE(qtText("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // The program's own catalogue still translates its window.
        QCOMPARE(qtText("kalventor::shell::HelpWindow", "Back"), QString::fromUtf8("Zur\u00fcck"));
    }

    // The program's own texts win where Qt has a text of the same name.
    void theProgramsTextsComeFirst() {
        LanguageTranslator translator;
        translator.install(QChar(u'D'));
        // Qt's search widget says "Suche" in German, as the German row above shows; the program's
        // help window must keep its own word, "Suchen".
        QCOMPARE(qtText("kalventor::shell::HelpWindow", "Search"), QStringLiteral("Suchen"));
    }
};

QTEST_GUILESS_MAIN(LanguageTranslatorTest)
#include "languagetranslatortest.moc"
