// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/releasewiring.h"

#include "app/settings/settings.h"
#include "fakes/fixturewebserver.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/infowindow.h"
#include "shell/mainwindow.h"
#include "shell/messagedialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using kalventor::test::control;
using kalventor::test::FixtureServer;
using kalventor::test::menuItem;

/// The release check and the info window in the whole program, against release lists served
/// from 127.0.0.1.
class ReleaseWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program is created but not started. Tests first write its settings file, whose VERHOST
    // names this server, and then call start.
    void init() {
        m_server = std::make_unique<FixtureServer>();
        m_program = std::make_unique<kalventor::test::TestProgram>();
    }
    // The program goes first, while the server it may still be talking to exists.
    void cleanup() {
        m_program.reset();
        m_server.reset();
    }

    // With VERSTART=1 the window is shown before any request. Advancing the fake clock by zero
    // fires what is already due, which starts the startup check. The new-release menu stays hidden
    // until the answer arrives; then it appears, and its item reads Version 5.1.0.
    void theStartupCheckAnnouncesANewerReleaseWhileTheWindowIsUsable() {
        m_server->page = "other=1.0\r\nkalventor=5.1.0\r\n";
        writeSettings(true);
        m_program->start();
        QVERIFY(mainWindow().isVisible());
        QCOMPARE(m_server->requests, 0); // nothing before the first idle moment
        m_program->clock.advance(std::chrono::milliseconds(0));
        QVERIFY(release().check().startupCheckPending());
        QVERIFY(!newReleaseMenu()->menuAction()->isVisible());
        QTRY_VERIFY(newReleaseMenu()->menuAction()->isVisible());
        QCOMPARE(menuItem(mainWindow(), QStringLiteral("MenuNumVersion"))->text(),
                 QStringLiteral("Version 5.1.0"));
        QCOMPARE(m_server->requests, 1);
    }

    void noCheckAtStartMeansNoNetwork() {
        writeSettings(false);
        m_program->start();
        m_program->clock.advance(std::chrono::milliseconds(0));
        // Queued events get a chance to run before checking that none of them started a fetch.
        QCoreApplication::processEvents();
        QVERIFY(!release().check().backgroundRunning());
        QVERIFY(!release().check().startupCheckPending());
        QCOMPARE(m_server->requests, 0);
        QVERIFY(!newReleaseMenu()->menuAction()->isVisible());
    }

    // About1 opens the info window. Its CheckBoxVersion and the MenuInfoVersion item mirror each
    // other both ways. Trace: both start unchecked; the box click checks the item; one item
    // trigger unchecks the box; a second trigger checks it again, and checkAtStart is set in the
    // current settings.
    void theInfoWindowShowsTheVersionAndMirrorsTheMenuItem() {
        m_program->start();
        menuItem(mainWindow(), QStringLiteral("About1"))->trigger();
        auto& info = release().infoWindow();
        QVERIFY(info.isVisible());
        QCOMPARE(control<QLabel>(info, QStringLiteral("LabelTitle"))->text(),
                 QStringLiteral("KALVENTOR 5.0.9[DX]"));
        auto* box = control<QCheckBox>(info, QStringLiteral("CheckBoxVersion"));
        QAction* item = menuItem(mainWindow(), QStringLiteral("MenuInfoVersion"));
        QVERIFY(!box->isChecked() && !item->isChecked());
        box->click();
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(!box->isChecked());
        item->trigger();
        QVERIFY(m_program->program->currentSettings().window.checkAtStart);
        control<QAbstractButton>(info, QStringLiteral("ButtonOK"))->click();
        QVERIFY(info.isHidden());
    }

    // Each row gives the list served, the start of the warning expected, and whether the
    // new-release menu is shown. For a newer release the whole warning is that text followed by
    // the site's root address.
    void theButtonTellsWhetherANewerReleaseExists_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("announced");
        QTest::newRow("newer") << QByteArray("kalventor=6.0.0\r\n")
                               << "A more recent release is available. See " << true;
        QTest::newRow("same") << QByteArray("kalventor=5.0.9\r\n")
                              << "You are using the latest release!" << false;
        QTest::newRow("older") << QByteArray("kalventor=5.0.10\r\n")
                               << "You are using the latest release!" << false;
    }
    void theButtonTellsWhetherANewerReleaseExists() {
        QFETCH(QByteArray, list);
        QFETCH(QString, warning);
        QFETCH(bool, announced);
        m_server->page = list;
        // Without the startup check, the button's fetch is the only request.
        writeSettings(false);
        m_program->start();
        const QStringList warnings = clickNewReleaseButton();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(warning), qPrintable(warnings.first()));
        if (announced) {
            QCOMPARE(warnings.first(), warning + m_server->address(QStringLiteral("/")));
        }
        QCOMPARE(newReleaseMenu()->menuAction()->isVisible(), announced);
        // Whatever the answer, the button is enabled again afterwards.
        QVERIFY(control<QAbstractButton>(release().infoWindow(), QStringLiteral("BitBtnNewRelease"))
                    ->isEnabled());
    }

    // An HTML body counts as a failed check. The /F argument switches the failure text to French.
    void aFailedCheckSaysSoInTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << QStringList() << "Internet failure !";
        QTest::newRow("French") << QStringList{QStringLiteral("/F")} << "Echec Internet !";
    }
    void aFailedCheckSaysSoInTheUsersLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        m_server->page = "<html>maintenance</html>";
        writeSettings(false);
        m_program->start(arguments);
        // A failure shows no message dialog; the info window shows its own warning box instead.
        QVERIFY(clickNewReleaseButton().isEmpty());
        QMessageBox* box = release().infoWindow().failureBox();
        QVERIFY(box != nullptr && box->isVisible());
        QCOMPARE(box->text(), text);
        QCOMPARE(box->icon(), QMessageBox::Warning);
    }

    // The page opened depends on the language: software.htm in English, logiciel.htm with /F.
    void theReleaseItemOpensTheSoftwarePage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("page");
        QTest::newRow("English") << QStringList() << "/software.htm";
        QTest::newRow("French") << QStringList{QStringLiteral("/F")} << "/logiciel.htm";
    }
    void theReleaseItemOpensTheSoftwarePage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, page);
        writeSettings(false);
        m_program->start(arguments);
        QList<QUrl> opened;
        // The opener is swapped for one that only collects URLs, so the test sees what the item
        // would open.
        release().setUrlOpener([&opened](const QUrl& url) { opened << url; });
        menuItem(mainWindow(), QStringLiteral("MenuNumVersion"))->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl(m_server->address(page))});
    }

private:
    kalventor::shell::MainWindow& mainWindow() { return m_program->program->window(); }
    kalventor::app::ReleaseWiring& release() { return m_program->program->release(); }
    // The menu found by its object name under the main window. The visibility of its menuAction is
    // what announces a newer release.
    QMenu* newReleaseMenu() {
        return kalventor::test::requireChild<QMenu>(&mainWindow(),
                                                    QStringLiteral("MenunewVersion"));
    }
    // The settings file has one section with VERSTART set to 1 or 0 and VERHOST set to the
    // server's root, with CR LF line ends. It must be written before start for the program to read
    // it.
    void writeSettings(bool checkAtStart) {
        QFile file(m_program->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[KALVENTOR V5.0.9 DX]\r\nVERSTART=" + QByteArray(checkAtStart ? "1" : "0") +
                   "\r\nVERHOST=" + m_server->address(QStringLiteral("/")).toLatin1() + "\r\n");
    }
    /// Opens the info window, clicks its button and waits for the answer; the warnings shown
    /// meanwhile are acknowledged and returned.
    QStringList clickNewReleaseButton() {
        menuItem(mainWindow(), QStringLiteral("About1"))->trigger();
        QStringList warnings;
        // Every 5 ms the program's message dialog, if shown, has its text recorded and is closed,
        // so a warning shown during the click does not hold up the wait.
        QTimer dismiss;
        connect(&dismiss, &QTimer::timeout, this, [this, &warnings] {
            auto& dialog = m_program->program->dialog();
            if (dialog.isVisible()) {
                warnings << dialog.DialogText();
                dialog.close();
            }
        });
        dismiss.start(5);
        const int before = m_server->requests;
        auto* button =
            control<QAbstractButton>(release().infoWindow(), QStringLiteral("BitBtnNewRelease"));
        button->click();
        // QVERIFY and its relatives end with a bare return on failure, so they are wrapped in
        // lambdas called on the spot to use them in a function that returns a list. A failure ends
        // only the lambda, but it is still recorded.
        [&] { QVERIFY2(!button->isEnabled(), "the button waits for the answer"); }();
        // The button is re-enabled once the answer, or the failure, has come.
        [&] { QTRY_VERIFY(button->isEnabled()); }();
        // Each click sends exactly one request.
        [&] { QCOMPARE(m_server->requests, before + 1); }();
        return warnings;
    }

    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<kalventor::test::TestProgram> m_program;
};

// The main window and dialogs need a full widget application.
QTEST_MAIN(ReleaseWiringTest)
#include "releasewiringtest.moc"
