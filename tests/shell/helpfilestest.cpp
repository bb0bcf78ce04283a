// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpfiles.h"

#include "shell/languagetranslator.h"

#include <QCoreApplication>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <array>

using namespace kalventor::shell;

namespace {

// every place in the program that opens help asks for one of these
constexpr int programTopics[] = {1,  3,  5,  6,  9,  12, 13, 14, 15, 16, 17,
                                 19, 22, 25, 26, 27, 29, 30, 31, 32, 33, 34};

/// The compiled help of one language, registered in a collection of its own.
class LanguageHelp {
public:
    // Registers the language's file in a fresh collection inside its own temporary folder, so no
    // two languages or test runs share one; a failure at any step (file not found, setup,
    // registration) leaves ready() false instead of stopping the test here. The namespace is read
    // from the file so pages() lists only this file's documents.
    explicit LanguageHelp(QChar language)
        : m_engine(m_folder.filePath(QStringLiteral("test.qhc"))) {
        // Registering documentation writes to the collection, which the engine refuses while it is
        // read-only.
        m_engine.setReadOnly(false);
        const QString path =
            helpfiles::find(helpfiles::fileName(language), {QStringLiteral(KALVENTOR_HELP_DIR)});
        // The order matters: an empty path short-circuits, so setup and registration are not even
        // tried.
        m_ready = !path.isEmpty() && m_engine.setupData() && m_engine.registerDocumentation(path);
        m_namespace = QHelpEngineCore::namespaceName(path);
    }
    [[nodiscard]] bool ready() const { return m_ready; }
    // Looks up the page bound to the topic's identifier and returns the text of its first title
    // element; with no page, or no title in it, the result is an empty string, and with several
    // pages only the first is read.
    [[nodiscard]] QString title(int topic) const {
        const QList<QHelpLink> pages = m_engine.documentsForIdentifier(helpfiles::topicId(topic));
        if (pages.isEmpty()) {
            return {};
        }
        // Static so the pattern is compiled once for all calls; the title text cannot contain a
        // '<'.
        static const QRegularExpression tag(QStringLiteral("<title>([^<]*)</title>"));
        return tag.match(QString::fromUtf8(m_engine.fileData(pages.first().url))).captured(1);
    }
    // Lists every html file in this language's namespace, with no filter name, and returns their
    // raw text in the engine's order.
    [[nodiscard]] QStringList pages() {
        QStringList texts;
        const auto urls = m_engine.files(m_namespace, QString(), QStringLiteral("html"));
        for (const QUrl& url : urls) {
            texts.append(QString::fromUtf8(m_engine.fileData(url)));
        }
        return texts;
    }

private:
    // Must stay declared before m_engine: the engine's collection path is taken from this folder
    // in the constructor's initialiser, and members are built in declaration order.
    QTemporaryDir m_folder;
    QHelpEngineCore m_engine;
    QString m_namespace;
    bool m_ready = false;
};

} // namespace

class HelpFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The letter is the program's language code, so D is German and M Hungarian; a letter outside
    // the list falls back to the English file.
    void eachLanguageHasItsFile_data() {
        QTest::addColumn<QChar>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << QChar(u'E') << "kalventor_en.qch";
        QTest::newRow("French") << QChar(u'F') << "kalventor_fr.qch";
        QTest::newRow("German") << QChar(u'D') << "kalventor_de.qch";
        QTest::newRow("Italian") << QChar(u'I') << "kalventor_it.qch";
        QTest::newRow("Portuguese") << QChar(u'P') << "kalventor_pt.qch";
        QTest::newRow("Spanish") << QChar(u'S') << "kalventor_es.qch";
        QTest::newRow("Hungarian") << QChar(u'M') << "kalventor_hu.qch";
        QTest::newRow("unknown letter is English") << QChar(u'X') << "kalventor_en.qch";
    }

    // The compiled help of the language holds a real page for every topic the program asks.
    void eachLanguageHasItsFile() {
        QFETCH(QChar, language);
        QFETCH(QString, file);
        QCOMPARE(helpfiles::fileName(language), file);
        // Only the build's help folder is searched, so an empty path means this language's file
        // was not produced by the build.
        const QString path = helpfiles::find(file, {QStringLiteral(KALVENTOR_HELP_DIR)});
        QVERIFY2(!path.isEmpty(), qPrintable(file + " was not built"));

        const QTemporaryDir folder;
        // A throwaway collection per row keeps the registrations of different languages apart.
        QHelpEngineCore engine(folder.filePath(QStringLiteral("test.qhc")));
        engine.setReadOnly(false);
        QVERIFY(engine.setupData());
        QVERIFY2(engine.registerDocumentation(path), qPrintable(engine.error()));
        // The contents page is checked along with every program topic.
        QStringList ids{helpfiles::contentsId()};
        for (const int topic : programTopics) {
            ids.append(helpfiles::topicId(topic));
        }
        for (const QString& id : ids) {
            const QList<QHelpLink> pages = engine.documentsForIdentifier(id);
            // Exactly one page per identifier: none leaves the topic without a page, two would
            // make the page that opens ambiguous.
            QVERIFY2(pages.size() == 1, qPrintable(file + ": no single page for " + id));
            const QByteArray page = engine.fileData(pages.first().url);
            // A real page, not a stub or a cut-off file, has a heading and closes its html.
            QVERIFY2(page.contains("<h1>") && page.contains("</html>"),
                     qPrintable(file + ": " + id + " is not a page"));
        }
    }

    // The help names each mode as its button does, in every language.
    void modePagesCarryTheButtonsNames_data() {
        QTest::addColumn<QChar>("language");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("button");
        // Each mode's topic with its button text as written in the source, mnemonic ampersand
        // included, so the same text can be looked up in the catalogue.
        const std::array<std::pair<int, const char*>, 7> modes{{{12, "&Alphabet"},
                                                                {13, "Q &Codes"},
                                                                {14, "A&bbreviations"},
                                                                {15, "&Random"},
                                                                {16, "&File"},
                                                                {22, "&Quiz"},
                                                                {30, "Mo&nitoring"}}};
        // Seven languages, English included, times seven modes give 49 rows, named like "E topic
        // 12".
        for (const char letter : {'E', 'F', 'D', 'I', 'P', 'S', 'M'}) {
            for (const auto& [topic, button] : modes) {
                QTest::addRow("%c topic %d", letter, topic)
                    << QChar::fromLatin1(letter) << topic << QString::fromLatin1(button);
            }
        }
    }
    void modePagesCarryTheButtonsNames() {
        QFETCH(QChar, language);
        QFETCH(int, topic);
        QFETCH(QString, button);
        LanguageTranslator translator;
        translator.install(language);
        // Translating the source text in the MainWindow context yields the button's caption in
        // this language; the ampersand is then dropped so it can match the plain title, e.g.
        // "&Quiz" gives "Quiz" in English.
        const QString name =
            QCoreApplication::translate("MainWindow", qPrintable(button)).remove(u'&');
        const LanguageHelp help(language);
        QVERIFY(help.ready());
        const QString title = help.title(topic);
        // Case is ignored and the name may stand anywhere in the title.
        QVERIFY2(title.contains(name, Qt::CaseInsensitive), qPrintable(title + " / " + name));
    }

    // Outside English the help never falls back on the English name of the monitoring mode,
    // and the instructor's window is named as the menu item that opens it.
    void oneNamePerConcept_data() {
        QTest::addColumn<QChar>("language");
        // English is left out because there the English name of the mode is the right one.
        for (const char letter : {'F', 'D', 'I', 'P', 'S', 'M'}) {
            QTest::addRow("%c", letter) << QChar::fromLatin1(letter);
        }
    }
    void oneNamePerConcept() {
        QFETCH(QChar, language);
        LanguageTranslator translator;
        translator.install(language);
        // The same source text must translate alike in the window's context and the main window's,
        // so the window and the menu item carry one name.
        QCOMPARE(QCoreApplication::translate("InstructorWindow", "Instructor limitations"),
                 QCoreApplication::translate("MainWindow", "Instructor limitations"));
        LanguageHelp help(language);
        QVERIFY(help.ready());
        const QStringList pages = help.pages();
        // More than 20 pages keeps the loop below from passing on an empty or partial listing.
        QVERIFY(pages.size() > 20);
        for (QString page : pages) {
            // The monitoring page's own file name may be linked from any page, so it is removed
            // before the word is searched for.
            page.remove(QStringLiteral("monitoring.html"));
            QVERIFY2(!page.contains(QStringLiteral("monitoring"), Qt::CaseInsensitive),
                     qPrintable(page.left(200)));
        }
    }

    void theFirstFolderThatHoldsTheFileWins() {
        const QTemporaryDir empty;
        const QTemporaryDir first;
        const QTemporaryDir second;
        // Both folders get an empty file of the same name; only its existence counts, not its
        // content.
        for (const QTemporaryDir* folder : {&first, &second}) {
            QFile file(folder->filePath(QStringLiteral("kalventor_de.qch")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The empty folder string and the folder without the file are skipped, and the search
        // stops at the first match, so the copy in the second folder is never returned.
        QCOMPARE(helpfiles::find(QStringLiteral("kalventor_de.qch"),
                                 {QString(), empty.path(), first.path(), second.path()}),
                 first.filePath(QStringLiteral("kalventor_de.qch")));
        // A file found in no folder gives an empty string.
        QVERIFY(helpfiles::find(QStringLiteral("kalventor_it.qch"), {first.path()}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(HelpFilesTest)
#include "helpfilestest.moc"
