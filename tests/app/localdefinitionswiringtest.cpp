// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"
#include "audio/playbackengine.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using kalventor::app::ProgramWiring;

/// The reference lists, the local-character panel and the shortcut panel in the main window.
class LocalDefinitionsWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new TestProgram, so settings files and panel states never carry over; some
    // tests set fakeShell or write the settings file before start().
    void init() { m_run = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() { m_run.reset(); }

    void clickOrEnterOnALineQueuesExactlyItsText() {
        start();
        QListWidget* alphabet = list("ListAlphabet");
        click(alphabet, 2);  // A
        click(alphabet, 64); // kn, one sign
        click(alphabet, 0);  // a title plays nothing
        // The title row queued nothing, so the queue holds only the letter and the one sign.
        QCOMPARE(engine().playQueue(), std::string("A\x03"));
        // the other modes wait for the end of play; the list's own mode does not
        QVERIFY(!modeButton("RadioButtonCodeQ")->isEnabled());
        QVERIFY(modeButton("RadioButtonAlphabet")->isEnabled());
        // Finishing all play on the current card is what enables the other mode buttons again.
        m_run->card.current->completeAll();
        QVERIFY(modeButton("RadioButtonCodeQ")->isEnabled());

        modeButton("RadioButtonCodeQ")->click();
        QListWidget* codes = list("ListCodeQ");
        // This row is picked by keyboard: Return queues the line as a click would.
        codes->setCurrentRow(22);
        QTest::keyClick(codes, Qt::Key_Return);
        // Only the code and a trailing space are queued, not the explanation shown on the line.
        QCOMPARE(engine().playQueue(), std::string("QSL "));
        m_run->card.current->completeAll();

        modeButton("RadioButtonAbrev")->click();
        click(list("ListAbreviations"), 37);
        // The abbreviation line likewise queues its letters, not its explanation.
        QCOMPARE(engine().playQueue(), std::string("RPT AA "));
    }

    // a language picked from the menu refills the three lists, the open one too, which keeps
    // its line
    void theListsFollowTheLanguage_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("qrt");
        QTest::addColumn<QString>("abt");
        QTest::newRow("French") << QByteArray("Francais1") << "       LETTRES"
                                << "QRT = Cesser la transmission"
                                << " ABT : environ";
        QTest::newRow("German") << QByteArray("Deutsch1") << "       BUCHSTABEN"
                                << "QRT = Senden einstellen"
                                << " ABT : ungefähr";
        QTest::newRow("Hungarian") << QByteArray("Magyar1") << "       BETŰK"
                                   << "QRT = Adás befejezése"
                                   << " ABT : körülbelül";
    }
    void theListsFollowTheLanguage() {
        QFETCH(QByteArray, item);
        QFETCH(QString, letters);
        QFETCH(QString, qrt);
        QFETCH(QString, abt);
        start();
        modeButton("RadioButtonAlphabet")->click();
        QListWidget* alphabet = list("ListAlphabet");
        // Row 50 is selected before switching, to check that refilling the open list keeps its
        // current row.
        alphabet->setCurrentRow(50);
        const auto shows = [this, alphabet](const QString& title, const QString& q,
                                            const QString& a) {
            QCOMPARE(alphabet->item(0)->text(), title);
            // This sign line reads the same in every language, so it shows the row kept its
            // content across the refill.
            QCOMPARE(alphabet->item(50)->text(), QStringLiteral(" .  .-.-.- Di dah di dah di dah"));
            QCOMPARE(alphabet->currentRow(), 50);
            QCOMPARE(list("ListCodeQ")->item(13)->text(), q);
            QCOMPARE(list("ListAbreviations")->item(4)->text(), a);
        };
        // Switch to the row's language and back to English, checking all three lists after each
        // switch.
        menu(item.constData())->trigger();
        shows(letters, qrt, abt);
        menu("English1")->trigger();
        shows(QStringLiteral("       LETTERS"), QStringLiteral("QRT = to Stop sending"),
              QStringLiteral(" ABT : about"));
    }

    void aLocalCharacterFromThePanelPlaysAndIsSaved() {
        start();
        menu("MenuLocalCharacters")->trigger();
        QVERIFY(!frame("PanelLocalCharacters")->isHidden());
        QTest::keyClicks(edit("EditLocalChar"), QStringLiteral("É")); // forced to lower case
        QCOMPARE(edit("EditLocalChar")->text(), QStringLiteral("é"));
        // Typing a character that has no definition yet puts the panel in create mode.
        QVERIFY(control<QRadioButton>("RadioButtonLocalCreate")->isChecked());
        // The code field drops anything but dots and dashes, here the x.
        QTest::keyClicks(edit("EditLocalCode"), QStringLiteral("..x-.."));
        QCOMPARE(edit("EditLocalCode")->text(), QStringLiteral("..-.."));
        QTest::keyClicks(edit("EditLocalComment"), QStringLiteral("e acute"));
        control<QAbstractButton>("ButtonLocalEnter")->click();
        // After Enter the character is defined, so the panel turns to modify mode.
        QVERIFY(control<QRadioButton>("RadioButtonLocalModify")->isChecked());
        // The new definition appears in the alphabet list as character, code and comment.
        QCOMPARE(list("ListAlphabet")->item(97)->text(), QStringLiteral(" é  ..-..  e acute"));
        control<QAbstractButton>("ButtonLocalExit")->click();
        QVERIFY(frame("PanelLocalCharacters")->isHidden());

        // Typing the upper-case letter in the text box plays the new definition; the queue holds a
        // single byte for it, not its UTF-8 form.
        QTest::keyClicks(box(), QStringLiteral("É"));
        QCOMPARE(engine().playQueue(), std::string("\xC9"));
        m_run->card.current->completeAll();
        // quitAndReadIni quits through the menu, which saves, and returns the raw bytes, so this
        // checks the line stored in Windows-1252 with CRLF.
        QVERIFY(quitAndReadIni().contains("\r\nLOCAL_CHAR= \xE9  ..-..  e acute\r\n"));
    }

    // the settings file is Windows-1252: a character outside it is refused with its reason
    void aCharacterTheSettingsCannotHoldIsRefusedAndNamed() {
        // Set before start so the program collects warnings in shell.warnings instead of showing
        // them.
        m_run->fakeShell = true;
        start();
        menu("MenuLocalCharacters")->trigger();
        const QStringList& warnings = m_run->shell.warnings;
        // a key the test's key table does not know, as an input method types it
        QTest::sendKeyEvent(QTest::Click, edit("EditLocalChar"), Qt::Key_unknown,
                            QStringLiteral("Ł"), {});
        QCOMPARE(warnings,
                 QStringList{QStringLiteral("The character \"ł\" cannot be stored: only the "
                                            "characters of the Windows-1252 code page can be "
                                            "stored.")});
        // The refused character leaves the field empty and create mode off.
        QVERIFY(edit("EditLocalChar")->text().isEmpty());
        QVERIFY(!control<QRadioButton>("RadioButtonLocalCreate")->isChecked());
        // a character of the code page goes on as before
        QTest::sendKeyEvent(QTest::Click, edit("EditLocalChar"), Qt::Key_unknown,
                            QStringLiteral("ñ"), {});
        QCOMPARE(edit("EditLocalChar")->text(), QStringLiteral("ñ"));
        QVERIFY(control<QRadioButton>("RadioButtonLocalCreate")->isChecked());
        // Still one warning: the accepted character added none.
        QCOMPARE(warnings.size(), 1);
    }

    void aShortcutFromThePanelExpandsWhenTypedAndInTheList() {
        start();
        menu("MenuLocalShortcuts")->trigger();
        // The key field takes #; the # typed at the end of the text is dropped from the text, as
        // the next check shows.
        QTest::keyClicks(edit("EditShortcutKey"), QStringLiteral("#"));
        QTest::keyClicks(edit("EditShortcutText"), QStringLiteral("cq cq de#"));
        QCOMPARE(edit("EditShortcutText")->text(), QStringLiteral("cq cq de"));
        control<QAbstractButton>("ButtonShortcutEnter")->click();
        control<QAbstractButton>("ButtonShortcutExit")->click();

        // Typing the key in the text box replaces it with the expansion and queues the whole text.
        QTest::keyClicks(box(), QStringLiteral("#"));
        QCOMPARE(box()->text(), QStringLiteral("cq cq de"));
        QCOMPARE(engine().playQueue(), std::string("cq cq de"));
        m_run->card.current->completeAll();
        QListWidget* alphabet = list("ListAlphabet");
        // Shortcuts are listed in the alphabet list as key = text; clicking the line queues the
        // text as typing the key did.
        QCOMPARE(alphabet->item(128)->text(), QStringLiteral(" # = cq cq de"));
        click(alphabet, 128);
        QCOMPARE(engine().playQueue(), std::string("cq cq de"));
        m_run->card.current->completeAll();
        // another button on the line opens the panel with its key
        click(alphabet, 128, Qt::RightButton);
        QVERIFY(!frame("PanelLocalShortcut")->isHidden());
        QCOMPARE(edit("EditShortcutText")->text(), QStringLiteral("cq cq de"));
        // Saved as SHORTCUT= followed at once by the key and the text, with no separator.
        QVERIFY(quitAndReadIni().contains("\r\nSHORTCUT=#cq cq de\r\n"));
    }

    // the file's Windows-1252 bytes come back unchanged; a damaged line is told and dropped
    void settingsRoundTripWithWindows1252() {
        // The second LOCAL_CHAR line is the damaged one: it causes the single warning and is
        // missing from both the list and the saved file.
        writeIni("LOCAL_CHAR= \xE9  ..-..  e acute\r\n"
                 "LOCAL_CHAR= \xFC  ................\r\n"
                 "LOCAL_CHAR= \xF1  --.--  \xF1 as in Espa\xF1"
                 "a\r\n"
                 "SHORTCUT=\xA7"
                 "73 de \xE9l\xE8ve\r\n");
        m_run->fakeShell = true;
        start();
        QCOMPARE(m_run->shell.warnings.size(), 1);
        // With the damaged line dropped, the next definition takes the row just after the first
        // one.
        QCOMPARE(list("ListAlphabet")->item(98)->text(),
                 QStringLiteral(" ñ  --.--  ñ as in España"));
        QTest::keyClicks(box(), QStringLiteral("§"));
        // è has no code of its own here: it stays silent
        QCOMPARE(engine().playQueue(), std::string("73 de \xE9lve"));
        m_run->card.current->completeAll();
        // Read after quitting, so the checks see exactly what the save wrote.
        const QByteArray ini = quitAndReadIni();
        QVERIFY(ini.contains("\r\nLOCAL_CHAR= \xE9  ..-..  e acute\r\n"
                             "LOCAL_CHAR= \xF1  --.--  \xF1 as in Espa\xF1"
                             "a\r\n"));
        QVERIFY(!ini.contains("\xFC"));
        QVERIFY(ini.contains("\r\nSHORTCUT=\xA7"
                             "73 de \xE9l\xE8ve\r\n"));
    }

private:
    void start() { m_run->start(); }
    // Prepends the [kalventor] section header and writes the bytes as given, with no text
    // conversion, so each test controls the exact encoding.
    void writeIni(const QByteArray& lines) {
        QFile file(m_run->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[kalventor]\r\n") + lines);
    }
    // Quitting through the menu saves the settings; a file that cannot be opened gives an empty
    // array, which fails every contains check.
    QByteArray quitAndReadIni() {
        menu("MenuOutilsQuit")->trigger();
        QFile file(m_run->folder.filePath(QStringLiteral("kalventor.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    template <typename T> T* control(const char* name) {
        return kalventor::test::control<T>(m_run->program->window(), QString::fromLatin1(name));
    }
    QListWidget* list(const char* name) { return control<QListWidget>(name); }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    QWidget* frame(const char* name) { return control<QWidget>(name); }
    QLineEdit* box() { return edit("Editcaractere"); }
    QRadioButton* modeButton(const char* name) { return control<QRadioButton>(name); }
    QAction* menu(const char* name) {
        return kalventor::test::menuItem(m_run->program->window(), QString::fromLatin1(name));
    }
    // Scrolls the row into view first, since its visual rectangle only lies in the viewport once
    // shown, then clicks its centre on the viewport, which receives the list's mouse events.
    static void click(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(item).center());
    }
    kalventor::audio::PlaybackEngine& engine() { return m_run->program->engine(); }
    std::unique_ptr<kalventor::test::TestProgram> m_run;
};

QTEST_MAIN(LocalDefinitionsWiringTest)
#include "localdefinitionswiringtest.moc"
