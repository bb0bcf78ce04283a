// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/filewiring.h"
#include "app/newsfetch.h"
#include "app/programwiring.h"
#include "app/settings/settings.h"
#include "app/settings/settingsfile.h"
#include "audio/playbackengine.h"
#include "fakes/dialoganswer.h"
#include "fakes/fixturewebserver.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "sources/fileplayer.h"
#include "sources/views/demowindow.h"
#include "sources/views/filepanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using kalventor::app::ProgramWiring;
using kalventor::shell::ModeChoice;

class FileModeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program is started for every test; a test that needs other options stops it and calls
    // startProgram again.
    void init() {
        m_run = std::make_unique<kalventor::test::TestProgram>();
        startProgram();
    }
    void cleanup() { m_run.reset(); }

    void choosingAFileShowsAndPlaysIt() {
        m_chosen = writeFile("a.txt", "ab\r\ncd\r\n");
        chooseFileMode();
        QVERIFY(!window().modePanel(ModeChoice::File)->isHidden());
        // CR LF line ends show as plain line breaks, with no trailing empty line.
        QCOMPARE(panel().boxText(), QStringLiteral("ab\ncd"));
        QVERIFY(button("ButtonPlayFile")->isEnabled());

        // While playing, Stop is shown and the character box and the mode buttons are disabled;
        // once the fake output has finished everything, they come back.
        button("ButtonPlayFile")->click();
        QVERIFY(!button("ButtonStop")->isHidden());
        QVERIFY(!box()->isEnabled());
        QVERIFY(!window().modeButton(ModeChoice::Random)->isEnabled());
        m_run->card.current->completeAll();
        // Only the letters are heard, the line breaks of the file make no character.
        QCOMPARE(m_heard, QStringLiteral("abcd"));
        QVERIFY(button("ButtonStop")->isHidden());
        QVERIFY(box()->isEnabled());
        QVERIFY(window().modeButton(ModeChoice::Random)->isEnabled());
    }

    void stopAndResumeFromTheButtons() {
        m_chosen = writeFile("a.txt", "abcdef");
        chooseFileMode();
        button("ButtonPlayFile")->click();
        // One character completes and Stop comes while the second is under way; that one still
        // plays, so "ab" is marked as played and Continue resumes at "c".
        m_run->card.current->completeNext();
        button("ButtonStop")->click();
        m_run->card.current->completeAll();
        QVERIFY(button("ButtonPlayFile")->isHidden());
        QVERIFY(!button("ButtonContinueFile")->isHidden());
        QCOMPARE(panel().box().textCursor().selectedText(), QStringLiteral("ab"));
        button("ButtonContinueFile")->click();
        m_run->card.current->completeAll();
        QCOMPARE(m_heard, QStringLiteral("abcdef"));
        QVERIFY(!button("ButtonPlayFile")->isHidden());
    }

    void cancellingWithoutAFileGoesBack() {
        // The chooser returns an empty path, which stands for Cancel; with no file loaded, the
        // mode goes back to Random, the one chosen before.
        m_chosen.clear();
        window().modeButton(ModeChoice::Random)->click();
        chooseFileMode();
        QVERIFY(window().modePanel(ModeChoice::File)->isHidden());
        QVERIFY(window().modeButton(ModeChoice::Random)->isChecked());
    }

    // the loaded file is on screen while the dialog asks; Cancel keeps it, a choice replaces it
    void choosingFileAgainShowsTheLoadedFileThenAsks() {
        m_chosen = writeFile("a.txt", "abc");
        chooseFileMode();
        window().modeButton(ModeChoice::Alphabet)->click();
        QString shownWhileAsking;
        // This chooser records what the File panel shows at the moment the dialog is asked for.
        m_run->program->fileMode().setFileChooser([&](const QString&, const QString&) {
            if (!window().modePanel(ModeChoice::File)->isHidden()) {
                shownWhileAsking = panel().boxText();
            }
            return m_chosen;
        });

        // Cancel this time: the loaded "abc" stays in the panel and in the player.
        m_chosen.clear();
        chooseFileMode();
        QCOMPARE(shownWhileAsking, QStringLiteral("abc"));
        QVERIFY(!window().modePanel(ModeChoice::File)->isHidden());
        QCOMPARE(panel().boxText(), QStringLiteral("abc"));
        QVERIFY(m_run->program->fileMode().player().hasFile());

        window().modeButton(ModeChoice::Alphabet)->click();
        shownWhileAsking.clear();
        m_chosen = writeFile("b.txt", "xyz");
        chooseFileMode();
        QCOMPARE(shownWhileAsking, QStringLiteral("abc"));
        QCOMPARE(panel().boxText(), QStringLiteral("xyz"));
    }

    void tooLongAFileIsRefused() {
        QByteArray lines;
        // 10001 lines, as i runs from 0 to 10000 inclusive; the file is refused, the panel stays
        // hidden and no file is loaded.
        for (int i = 0; i <= 10000; ++i) {
            lines += "x\n";
        }
        m_chosen = writeFile("long.txt", lines);
        answerDialog();
        chooseFileMode();
        QVERIFY(window().modePanel(ModeChoice::File)->isHidden());
        QVERIFY(!m_run->program->fileMode().player().hasFile());
    }

    void optionsAndTheFolderAreSaved() {
        m_chosen = writeFile("a.txt", "abc");
        chooseFileMode();
        // These items set the space at line end and the start position by click, and Quit saves
        // them with the folder the file came from.
        kalventor::test::menuItem(window(), QStringLiteral("menuspacefile"))->trigger();
        kalventor::test::menuItem(window(), QStringLiteral("MenuPosFile"))->trigger();
        kalventor::test::menuItem(window(), QStringLiteral("MenuOutilsQuit"))->trigger();
        const auto saved = kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
        QVERIFY(saved.filePlayer.spaceAtLineEnd);
        QVERIFY(saved.filePlayer.startPositionByClick);
        QCOMPARE(saved.window.lastFileFolder, m_run->folder.path());
    }

    void maskedPassagesAreSkippedInFilesOnly() {
        kalventor::test::menuItem(window(), QStringLiteral("MenuMaskedtext"))->trigger();
        QVERIFY(!window().parts().frames.maskedText->isHidden());
        QTest::keyClicks(field("EditMaskStart"), QStringLiteral("["));
        QTest::keyClicks(field("EditMaskEnd"), QStringLiteral("]"));
        button("ButtonMaskOK")->click();
        QVERIFY(window().parts().frames.maskedText->isHidden());
        QVERIFY(kalventor::test::menuItem(window(), QStringLiteral("MenuMaskedtext"))->isChecked());

        // The delimiters and the text between them are not played; the spaces on either side are,
        // hence two spaces in "ab  e".
        m_chosen = writeFile("a.txt", "ab [cd] e");
        chooseFileMode();
        button("ButtonPlayFile")->click();
        m_run->card.current->completeAll();
        QCOMPARE(m_heard, QStringLiteral("ab  e"));

        kalventor::test::menuItem(window(), QStringLiteral("MenuOutilsQuit"))->trigger();
        const auto saved = kalventor::app::SettingsFile(m_run->folder.path()).read().settings;
        QCOMPARE(saved.textEntry.maskStart, QChar(u'['));
        QCOMPARE(saved.textEntry.maskEnd, QChar(u']'));
    }

    void equalDelimitersAreRefused() {
        kalventor::test::menuItem(window(), QStringLiteral("MenuMaskedtext"))->trigger();
        // The start field turns X to x, so the two delimiters are equal and OK refuses them: the
        // panel stays open and no start delimiter is set.
        QTest::keyClicks(field("EditMaskStart"), QStringLiteral("X"));
        QTest::keyClicks(field("EditMaskEnd"), QStringLiteral("x"));
        QCOMPARE(field("EditMaskStart")->text(), QStringLiteral("x")); // forced to lower case
        answerDialog();
        button("ButtonMaskOK")->click();
        QVERIFY(!window().parts().frames.maskedText->isHidden());
        QVERIFY(!m_run->program->fileMode().player().masked().start());
        button("ButtonStop")->click(); // Stop closes the panel as Cancel does
        QVERIFY(window().parts().frames.maskedText->isHidden());
    }

    void newsFileNameFetchesTheHeadlines() {
        kalventor::test::FixtureServer server;
        useNewsFrom(server);
        // The file does not exist; the name alone makes the file mode start the download at once,
        // and QTRY waits until it has ended.
        m_chosen = m_run->folder.filePath(QStringLiteral("AFP_News_EN.txt")); // no such file
        chooseFileMode();
        QVERIFY(m_run->program->fileMode().news().running());
        QTRY_VERIFY(!m_run->program->fileMode().news().running());
        QCOMPARE(panel().boxText(), QStringLiteral("One. \n \nTwo. \n \n\n "));
        QVERIFY(!window().modePanel(ModeChoice::File)->isHidden());
    }

    void failedNewsFallBackToTheLocalFile() {
        // Restarted with the fake shell so that warnings are recorded in shell.warnings rather
        // than shown.
        m_run->stop();
        m_run->fakeShell = true;
        startProgram();
        kalventor::test::FixtureServer server;
        // The server answers Not Found; the warning is recorded and the local file of the same
        // name is shown in place of the headlines.
        server.answerWith = kalventor::test::FixtureServer::Answer::NotFound;
        useNewsFrom(server);
        m_chosen = writeFile("AFP_News_FR.txt", "local text\r\n");
        chooseFileMode();
        QTRY_VERIFY(!m_run->program->fileMode().news().running());
        QTRY_COMPARE(m_run->shell.warnings.value(0), QStringLiteral("WEB or file error"));
        QCOMPARE(panel().boxText(), QStringLiteral("local text"));
    }

    void demoWindowMirrorsThePlayedPart() {
        m_chosen = writeFile("d.txt", "abc\r\nde\r\n");
        chooseFileMode();
        auto& demo = m_run->program->fileMode().demo();
        button("ButtonDemo")->click();
        QVERIFY(demo.isVisible());
        // The demo window uses a larger font than the file box.
        QVERIFY(demo.fontSize() > panel().box().font().pointSize());
        kalventor::test::control<QAbstractButton>(demo, QStringLiteral("ButtonDemoPlay"))->click();
        QVERIFY(!button("ButtonStop")->isHidden());
        m_run->card.current->completeNext();
        m_run->card.current->completeNext();
        // After two completions the demo window selects "abc", the same part the file box selects.
        QCOMPARE(demo.selectedText(), QStringLiteral("abc")); // as the file box shows it
        QCOMPARE(panel().box().textCursor().selectedText(), demo.selectedText());
        // Stop from the demo window ends playback as the main Stop does, and Continue becomes
        // visible.
        kalventor::test::control<QAbstractButton>(demo, QStringLiteral("ButtonDemoStop"))->click();
        m_run->card.current->completeAll(); // the character under way plays to its end
        QVERIFY(button("ButtonStop")->isHidden());
        QVERIFY(!button("ButtonContinueFile")->isHidden());
        kalventor::test::control<QAbstractButton>(demo, QStringLiteral("ButtonDemoPlay"))->click();
        m_run->card.current->completeAll(); // Resume plays the rest; the end hides the window
        QVERIFY(!demo.isVisible());
    }

private:
    void startProgram() {
        m_run->start();
        // Called again after every restart, so the chooser and the listener below belong to the
        // program now running; the chooser records the folder it is asked in and returns m_chosen.
        m_run->program->fileMode().setFileChooser([this](const QString& folder, const QString&) {
            m_askedIn = folder;
            return m_chosen;
        });
        m_heard.clear();
        // Each character the engine starts is added to m_heard, as the QChar with that byte's
        // code.
        connect(&m_run->program->engine(), &kalventor::audio::PlaybackEngine::characterStarted,
                this, [this](std::uint8_t c, const QString&) { m_heard += QChar(c); });
    }
    void useNewsFrom(const kalventor::test::FixtureServer& server) {
        // Only the file mode gets these settings: news download on, and its host pointed at the
        // local fixture server.
        kalventor::app::Settings settings = m_run->program->currentSettings();
        settings.news.download = true;
        settings.news.host = server.address(QString());
        m_run->program->fileMode().applySettings(settings);
    }
    QLineEdit* field(const char* name) {
        return kalventor::test::control<QLineEdit>(window(), QString::fromLatin1(name));
    }
    // The path is returned whether or not the file could be written.
    QString writeFile(const char* name, const QByteArray& bytes) {
        const QString path = m_run->folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
        return path;
    }
    void chooseFileMode() { window().modeButton(ModeChoice::File)->click(); }
    static void answerDialog() { kalventor::test::answerDialog(); }
    kalventor::shell::MainWindow& window() { return m_run->program->window(); }
    kalventor::sources::FilePanel& panel() { return m_run->program->fileMode().panel(); }
    QAbstractButton* button(const char* name) {
        return kalventor::test::control<QAbstractButton>(window(), QString::fromLatin1(name));
    }
    QLineEdit* box() {
        return kalventor::test::control<QLineEdit>(window(), QStringLiteral("Editcaractere"));
    }
    std::unique_ptr<kalventor::test::TestProgram> m_run;
    // What the fake chooser returns; empty stands for Cancel.
    QString m_chosen;
    // The folder the chooser was last asked to open in.
    QString m_askedIn;
    // Characters played since the last start, in order.
    QString m_heard;
};

QTEST_MAIN(FileModeTest)
#include "filemodetest.moc"
