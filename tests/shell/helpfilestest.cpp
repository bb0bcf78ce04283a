// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpfiles.h"

#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>
#include <QTest>

using namespace kalventor::shell;

namespace {

// every place in the program that opens help asks for one of these
constexpr int programTopics[] = {1,  3,  5,  6,  9,  12, 13, 14, 15, 16, 17,
                                 19, 22, 25, 26, 27, 29, 30, 31, 32, 33, 34};

} // namespace

class HelpFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        const QString path = helpfiles::find(file, {QStringLiteral(KALVENTOR_HELP_DIR)});
        QVERIFY2(!path.isEmpty(), qPrintable(file + " was not built"));

        const QTemporaryDir folder;
        QHelpEngineCore engine(folder.filePath(QStringLiteral("test.qhc")));
        engine.setReadOnly(false);
        QVERIFY(engine.setupData());
        QVERIFY2(engine.registerDocumentation(path), qPrintable(engine.error()));
        QStringList ids{helpfiles::contentsId()};
        for (const int topic : programTopics) {
            ids.append(helpfiles::topicId(topic));
        }
        for (const QString& id : ids) {
            const QList<QHelpLink> pages = engine.documentsForIdentifier(id);
            QVERIFY2(pages.size() == 1, qPrintable(file + ": no single page for " + id));
            const QByteArray page = engine.fileData(pages.first().url);
            QVERIFY2(page.contains("<h1>") && page.contains("</html>"),
                     qPrintable(file + ": " + id + " is not a page"));
        }
    }

    void theFirstFolderThatHoldsTheFileWins() {
        const QTemporaryDir empty;
        const QTemporaryDir first;
        const QTemporaryDir second;
        for (const QTemporaryDir* folder : {&first, &second}) {
            QFile file(folder->filePath(QStringLiteral("kalventor_de.qch")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(helpfiles::find(QStringLiteral("kalventor_de.qch"),
                                 {QString(), empty.path(), first.path(), second.path()}),
                 first.filePath(QStringLiteral("kalventor_de.qch")));
        QVERIFY(helpfiles::find(QStringLiteral("kalventor_it.qch"), {first.path()}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(HelpFilesTest)
#include "helpfilestest.moc"
