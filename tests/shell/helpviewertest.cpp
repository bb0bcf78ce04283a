// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpviewer.h"

#include "shell/helpdispatcher.h"
#include "shell/helpwindow.h"
#include "shell/languagetranslator.h"

#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <memory>

using kalventor::shell::HelpDispatcher;
using kalventor::shell::HelpViewer;
using kalventor::shell::HelpWindow;
using kalventor::shell::LanguageTranslator;

class HelpViewerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts from English, no warnings and a fresh parent and dispatcher, with a viewer
    // that searches only the build's help folder.
    void init() {
        m_language = QChar(u'E');
        m_warnings.clear();
        m_parent = std::make_unique<QWidget>();
        m_dispatcher = std::make_unique<HelpDispatcher>();
        makeViewer({QStringLiteral(KALVENTOR_HELP_DIR)});
    }

    // The viewer is not deleted here; destroying its parent widget below takes it along, so the
    // pointer is only cleared.
    void cleanup() {
        m_viewer = nullptr;
        m_dispatcher.reset();
        m_parent.reset();
    }

    // F1 and the "?" buttons reach the dispatcher; the window opens there, in the language
    // checked at that moment.
    void aTopicOpensInTheCurrentLanguage() {
        // Topic 22 is the quiz page; this first request creates the window.
        m_dispatcher->openTopic(22);
        HelpWindow* window = m_viewer->window();
        QVERIFY(window != nullptr && window->isVisible());
        QVERIFY(window->loadedFile().endsWith(QStringLiteral("kalventor_en.qch")));
        QVERIFY(window->currentPage().path().endsWith(QStringLiteral("/en/quiz.html")));
        QVERIFY(window->browser().toPlainText().contains(QStringLiteral("Quiz")));

        m_language = QChar(u'D');
        m_dispatcher->openTopic(22);
        // The second request reuses the same window but reloads it from the German file, since the
        // language is asked for at each request, not when the window was made.
        QCOMPARE(m_viewer->window(), window);
        QVERIFY(window->loadedFile().endsWith(QStringLiteral("kalventor_de.qch")));
        QVERIFY(window->currentPage().path().endsWith(QStringLiteral("/de/quiz.html")));

        m_dispatcher->openContents();
        QVERIFY(window->currentPage().path().endsWith(QStringLiteral("/de/index.html")));
        // No step of a normal open may report a warning.
        QVERIFY(m_warnings.isEmpty());
    }

    // Topics 5 then 6 leave one page behind in the history and none ahead, so only Back starts
    // enabled.
    void backForwardAndTheContentsTree() {
        m_dispatcher->openTopic(5);
        m_dispatcher->openTopic(6);
        HelpWindow& window = *m_viewer->window();
        auto* back = window.findChild<QToolButton*>(QStringLiteral("HelpBack"));
        auto* forward = window.findChild<QToolButton*>(QStringLiteral("HelpForward"));
        QVERIFY(back->isEnabled() && !forward->isEnabled());
        back->click();
        QVERIFY(window.currentPage().path().endsWith(QStringLiteral("/speed.html")));
        QVERIFY(forward->isEnabled());
        forward->click();
        QVERIFY(window.currentPage().path().endsWith(QStringLiteral("/level.html")));
        // The Contents button goes to index.html, the contents page.
        window.findChild<QToolButton*>(QStringLiteral("HelpContents"))->click();
        QVERIFY(window.currentPage().path().endsWith(QStringLiteral("/index.html")));

        QHelpContentModel* contents = window.engine()->contentModel();
        // The contents model fills in the background; one root item with more than 20 children
        // under it shows the tree is complete.
        QTRY_VERIFY(!contents->isCreatingContents() && contents->rowCount() == 1);
        QVERIFY(contents->rowCount(contents->index(0, 0)) > 20);
        // the tree follows the page, and a click in the tree shows its page
        QHelpContentWidget* tree = window.engine()->contentWidget();
        m_dispatcher->openTopic(17);
        // The tree's selection also follows in the background, hence the retrying compare.
        QTRY_COMPARE(tree->currentIndex().data().toString(),
                     QStringLiteral("Keying a transmitter (Port)"));
        // Emitting linkActivated with the root item's URL acts as a click on that item and must
        // bring back the index page.
        Q_EMIT tree->linkActivated(contents->contentItemAt(contents->index(0, 0))->url());
        QVERIFY(window.currentPage().path().endsWith(QStringLiteral("/index.html")));
    }

    void theSearchFindsThePages() {
        m_dispatcher->openContents();
        QHelpSearchEngine* search = m_viewer->window()->engine()->searchEngine();
        QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
        // the index is built in the background when the file is loaded
        const auto finds = [&] {
            search->search(QStringLiteral("Koch"));
            return searched.wait(2000) && search->searchResultCount() > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(finds(), 10000);
    }

    // The files are beside the program or in the install's data folder; when neither holds
    // the language's file the user is told, and no empty window opens.
    // A language switch while the help is open redraws its own texts and Qt's.
    void theWindowFollowsALanguageSwitch() {
        // A real translator, so each install switches the application's texts and the open window
        // must redraw in the new language.
        LanguageTranslator translator;
        translator.install(QChar(u'E'));
        m_dispatcher->openContents();
        HelpWindow* window = m_viewer->window();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Kalventor help"));

        translator.install(QChar(u'D'));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kalventor-Hilfe"));
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("HelpBack"))->text(),
                 QString::fromUtf8("Zur\u00fcck"));
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("HelpForward"))->text(),
                 QStringLiteral("Vorw\u00e4rts"));
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("HelpContents"))->text(),
                 QStringLiteral("Inhalt"));
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("HelpTabs"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Inhalt"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Suchen"));
        // Qt's own search button is translated only when Qt's catalogues were found, so this check
        // is skipped on systems without them.
        if (!translator.qtCatalogues().isEmpty()) {
            QStringList buttons;
            const auto found =
                window->engine()->searchEngine()->queryWidget()->findChildren<QPushButton*>();
            for (const QPushButton* button : found) {
                buttons.append(button->text());
            }
            QVERIFY2(buttons.contains(QStringLiteral("Suche")), qPrintable(buttons.join(u',')));
        }

        // Switching back must restore the English texts, not just keep the German ones.
        translator.install(QChar(u'E'));
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("HelpBack"))->text(),
                 QStringLiteral("Back"));
    }

    void aMissingFileIsToldNotShown() {
        const QTemporaryDir empty;
        // Only an empty folder is searched, so the English file cannot be found.
        makeViewer({empty.path()});
        m_dispatcher->openTopic(15);
        // Nothing opens; instead exactly one warning names both the missing file and the folder
        // that was searched.
        QCOMPARE(m_viewer->window(), nullptr);
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY(m_warnings.first().contains(QStringLiteral("kalventor_en.qch")));
        QVERIFY(m_warnings.first().contains(empty.path()));

        // only the English file: Hungarian is still missing, and said so
        QVERIFY(QFile::copy(QStringLiteral(KALVENTOR_HELP_DIR "/kalventor_en.qch"),
                            empty.filePath(QStringLiteral("kalventor_en.qch"))));
        // M is Hungarian; its file is still absent although the English one now exists, so a
        // second warning names kalventor_hu.qch.
        m_language = QChar(u'M');
        m_dispatcher->openContents();
        QCOMPARE(m_warnings.size(), 2);
        QVERIFY(m_warnings.last().contains(QStringLiteral("kalventor_hu.qch")));
    }

    void aDamagedFileIsToldNotShown() {
        const QTemporaryDir folder;
        QFile damaged(folder.filePath(QStringLiteral("kalventor_fr.qch")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A file with the right name whose content is not compiled help.
        damaged.write("not a help file");
        damaged.close();
        makeViewer({folder.path()});
        m_language = QChar(u'F');
        m_dispatcher->openTopic(30);
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY(m_warnings.first().contains(QStringLiteral("kalventor_fr.qch")));
        // Either no window is made or one is made and left hidden; both pass, as long as the
        // damaged file is reported once.
        QVERIFY(m_viewer->window() == nullptr || !m_viewer->window()->isVisible());
    }

private:
    // Replaces any earlier viewer; its language and warning callbacks read and write this test's
    // fields, so a test changes the language just by setting m_language before a request.
    void makeViewer(const QStringList& folders) {
        delete m_viewer;
        m_viewer = new HelpViewer(*m_dispatcher,
                                  {folders, [this] { return m_language; },
                                   [this](const QString& text) { m_warnings.append(text); }},
                                  m_parent.get());
    }

    // Read through the viewer's callback at each request, so a change takes effect at the next
    // one.
    QChar m_language;
    // Collects every text the viewer reports to the user, in order.
    QStringList m_warnings;
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<HelpDispatcher> m_dispatcher;
    HelpViewer* m_viewer = nullptr; // a child of the dispatcher
};

QTEST_MAIN(HelpViewerTest)
#include "helpviewertest.moc"
