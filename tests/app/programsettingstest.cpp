// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The settings file as the whole program meets it, from start to quit.
#include "app/lifecycle.h"
#include "app/programwiring.h"
#include "app/quitsignals.h"
#include "app/randomwiring.h"
#include "app/settings/settingsfixture.h"
#include "audio/soundcontrols.h"
#include "audio/views/zoomwindow.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "shell/messagedialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

using kalventor::app::ProgramWiring;
using kalventor::app::SettingsFolders;
using kalventor::app::testing::contents;
using kalventor::app::testing::FileSizeLimit;
using kalventor::app::testing::putFile;
using kalventor::app::testing::readTestData;

namespace {

/// Notes the text of every warning the program shows and answers it with OK; the first
/// one, with `firstAnswer` when one is given.
class WarningWatcher {
public:
    // Polls on a zero-interval timer, so the check runs on each pass of whichever event loop is
    // turning, including the loop a modal dialog runs while it waits. Each pass scans the
    // top-level widgets for a visible MessageDialog, notes its text and answers it. Only the
    // dialog whose text becomes the first note gets `firstAnswer`; every later one is closed with
    // its OK button.
    explicit WarningWatcher(std::function<void()> firstAnswer = {}) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, firstAnswer] {
            for (auto* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<kalventor::shell::MessageDialog*>(widget);
                if (dialog == nullptr || !dialog->isVisible()) {
                    continue;
                }
                texts.append(dialog->DialogText());
                if (firstAnswer && texts.size() == 1) {
                    firstAnswer();
                } else {
                    dialog->findChild<QAbstractButton*>(QStringLiteral("ButtonOK"))->click();
                }
            }
        });
        m_timer.start(0);
    }
    // Dialog texts in the order they were seen, one entry per answer given.
    QStringList texts;

private:
    // Owned by the watcher, so the polling stops when the watcher goes out of scope.
    QTimer m_timer;
};

/// True when a strip of the window's top can be grabbed on the screen.
bool titleBarReachable(const QWidget& window) {
    // Reachable means the frame's top edge lies within the available rows and the frame overlaps
    // the available columns. For example, a frame whose left edge is at 100000 fails on a normal
    // screen because `frame.left() < screen.right()` is false.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    return frame.top() >= screen.top() && frame.top() < screen.bottom() &&
           frame.left() < screen.right() && frame.right() > screen.left();
}

} // namespace

// Each test slot starts from a fresh TestProgram made in init(). start() stops any running program
// before it applies the folders and the sound-card error and starts again. quit() ends a run
// through the Quit menu and then destroys the program, so the settings file can be read from disk
// between runs.
class ProgramSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_run = std::make_unique<kalventor::test::TestProgram>();
        QVERIFY(m_run->folder.isValid());
        m_ini = m_run->folder.filePath(QStringLiteral("kalventor.ini"));
        // Tests that set a sound-card error get it back to none here, so it cannot carry into the
        // next test.
        m_openError = 0;
    }
    void cleanup() { m_run.reset(); }

    // The "kept" child makes kalventor.ini a non-empty folder. The checks at the end show it
    // survives the run and that no kalventor.~in file is made beside it.
    void unreadableFileIsReportedAndNeverWrittenOver() {
        // a folder in the file's place cannot be read, not even by root
        QVERIFY(QDir(m_run->folder.path()).mkpath(QStringLiteral("kalventor.ini/kept")));
        // With the fake shell, warnings are collected in `shell.warnings` instead of shown, and
        // `warnings` is a live reference to that list.
        m_run->fakeShell = true;
        const QStringList& warnings = m_run->shell.warnings;
        start(m_run->folder.path());
        QCOMPARE(warnings,
                 QStringList{QStringLiteral("Can't read kalventor.ini !\n%1: Is a directory\n"
                                            "The default settings are used and will not be "
                                            "saved.")
                                 .arg(m_ini)});
        // 12 is the speed that comes from defaults, as in programwiringtest's quitQuestion "no"
        // row.
        QCOMPARE(m_run->program->controls().speed(), 12);
        quit();
        // The quit adds no save warning, because an unreadable file turns saving off.
        QCOMPARE(warnings.size(), 1); // nothing tried, so nothing failed
        QVERIFY(QFileInfo(m_ini + QStringLiteral("/kept")).isDir());
        QVERIFY(!QFile::exists(m_run->folder.filePath(QStringLiteral("kalventor.~in"))));
    }

    // The `false` makes the program folder count as read-only, as the expected warning shows. Run
    // 1 reads bin/kalventor.ini, warns and saves to the user folder. Run 2 finds the user file, so
    // it stays silent. The program's file must end byte for byte as it was written.
    void readOnlyInstallStartsFromItsFileAndSaysSoOnce() {
        const QString program = m_run->folder.filePath(QStringLiteral("bin"));
        const QString user = m_run->folder.filePath(QStringLiteral("config/kalventor"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(putFile(program + QStringLiteral("/kalventor.ini"), "SPEED=30\r\n"));
        const SettingsFolders folders(program, false, user);
        m_run->fakeShell = true;
        const QStringList& warnings = m_run->shell.warnings;
        for (int run = 1; run <= 2; ++run) {
            // The list is the same object across both runs, so it is emptied before each start.
            m_run->shell.warnings.clear();
            start(folders);
            QCOMPARE(m_run->program->controls().speed(), 30);
            const QStringList expected{
                QStringLiteral("The settings come from %1, whose folder is read-only.\n"
                               "They will be saved in %2.")
                    .arg(program + QStringLiteral("/kalventor.ini"),
                         user + QStringLiteral("/kalventor.ini"))};
            QCOMPARE(warnings, run == 1 ? expected : QStringList());
            quit();
        }
        QCOMPARE(contents(program + QStringLiteral("/kalventor.ini")), QByteArray("SPEED=30\r\n"));
        // The `\r\n` before SPEED means the saved file has at least one line before it, so SPEED
        // is not the file's first line.
        QVERIFY(contents(user + QStringLiteral("/kalventor.ini")).contains("\r\nSPEED=30\r\n"));
    }

    // the session may end while the first warning waits for its OK
    void quitWhileAStartWarningIsOpenKeepsEverySetting() {
        const QString program = m_run->folder.filePath(QStringLiteral("bin"));
        const QString user = m_run->folder.filePath(QStringLiteral("config/kalventor"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(putFile(program + QStringLiteral("/kalventor.ini"),
                        "LASTCHOICE=5\r\nZOOM=1\r\nZOOMPOS=90,20\r\n"));
        // The zero timer fires inside the read-only warning's own event loop while start() is
        // still showing it, so Quit is triggered in the middle of start.
        QTimer::singleShot(0, [this] { m_run->program->window().parts().menus.quit->trigger(); });
        start(SettingsFolders(program, false, user));
        // The values read from the program folder's file must reach the user file even though the
        // quit came before the warning was answered.
        const QByteArray saved = contents(user + QStringLiteral("/kalventor.ini"));
        QVERIFY(saved.contains("\r\nLASTCHOICE=5\r\n"));
        QVERIFY(saved.contains("\r\nZOOM=1\r\n"));
        QVERIFY(saved.contains("\r\nZOOMPOS=90,20\r\n"));
    }

    // The folder named kalventor.ini gives a read warning, and error -9996 from the fake card
    // gives a second warning. Quitting from the first answer must mean the second is never shown
    // and the lifecycle is ending.
    void quitDuringTheFirstStartWarningEndsThemAll() {
        QVERIFY(QDir(m_run->folder.path()).mkdir(QStringLiteral("kalventor.ini")));
        m_openError = -9996;
        WarningWatcher warnings([this] { m_run->program->window().parts().menus.quit->trigger(); });
        start(m_run->folder.path());
        QCOMPARE(warnings.texts.size(), 1);
        QVERIFY(!m_run->program->dialog().isVisible());
        QVERIFY(m_run->program->lifecycle().ending());
    }

    void failedSaveShowsTheFileAndTheReason() {
        m_run->fakeShell = true;
        start(m_run->folder.path());
        // Start-up warnings are dropped so only the save's warning is compared.
        m_run->shell.warnings.clear();
        const QStringList& warnings = m_run->shell.warnings;
        {
            // While `fullDisk` lives, the save fails with "File too large". The inner block ends
            // the limit before the check runs.
            const FileSizeLimit fullDisk(100);
            quit();
        }
        QCOMPARE(warnings, QStringList{QStringLiteral("Can't create kalventor.ini !\n"
                                                      "%1: File too large")
                                           .arg(m_ini)});
    }

    void windowsComeBackWithinReach_data() {
        QTest::addColumn<QByteArray>("file");
        // The rows cover positions far off screen and coordinates at both ends of int, which would
        // overflow if width or height were added to them.
        QTest::newRow("main window far off") << QByteArray("WINPOS=100000,100000\r\n");
        QTest::newRow("main window at int's ends")
            << QByteArray("WINPOS=2147483647,-2147483648\r\n");
        QTest::newRow("zoom window at int's end")
            << QByteArray("ZOOM=1\r\nZOOMPOS=2147483647,2147483647\r\n");
        QTest::newRow("zoom window far off above")
            << QByteArray("ZOOM=1\r\nZOOMPOS=-100000,-5\r\n");
    }
    void windowsComeBackWithinReach() {
        QFETCH(QByteArray, file);
        QVERIFY(putFile(m_ini, file));
        start(m_run->folder.path());
        // The main window's title bar must be reachable whatever position the file gave.
        QVERIFY(titleBarReachable(m_run->program->window()));
        if (file.contains("ZOOM=1")) {
            QVERIFY(m_run->program->zoom().isVisible());
            QVERIFY(titleBarReachable(m_run->program->zoom()));
        }
        const QPoint main = m_run->program->window().pos();
        quit();
        // WINPOS is saved as y then x, the order `arg(main.y()).arg(main.x())` builds, for example
        // `WINPOS=40,120` for a window at x 120, y 40.
        QVERIFY(contents(m_ini).contains(
            QStringLiteral("\r\nWINPOS=%1,%2\r\n").arg(main.y()).arg(main.x()).toLatin1()));
    }

    // a file the program wrote comes back the same at the next quit
    void writtenFileComesBackTheSame_data() {
        QTest::addColumn<QByteArray>("file");
        // With no file, the first run saves the defaults and the second run must read and save
        // them unchanged.
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("every key") << readTestData(QStringLiteral("allkeys.ini"));
        QTest::newRow("windows out of reach")
            << QByteArray("WINPOS=-9999,99999\r\nZOOM=1\r\nZOOMPOS=99999,-99999\r\n");
        QTest::newRow("lesson without characters") << QByteArray("LESSON= #5\r\n");
        // Unknown keys must be kept and written after the known ones in their first order, as the
        // end of the test checks.
        QTest::newRow("unknown keys") << QByteArray("FUTURE=1\r\nSPEED=20\r\nFUTURE=2\r\n");
    }
    void writtenFileComesBackTheSame() {
        QFETCH(QByteArray, file);
        if (!file.isEmpty()) {
            QVERIFY(putFile(m_ini, file));
        }
        // read, write, read, write
        QByteArrayList written;
        for (int run = 0; run < 2; ++run) {
            start(m_run->folder.path());
            quit();
            written.append(contents(m_ini));
        }
        // The first save may normalise the input. Only the second save is required to repeat the
        // first exactly.
        QCOMPARE(written.at(1), written.at(0));
        if (file.contains("FUTURE")) {
            QVERIFY(written.at(0).endsWith("\r\nFUTURE=1\r\nFUTURE=2\r\n"));
        }
    }

    // the characters applied are the ones saved, and so the ones applied at the next start
    void chosenCharactersAreSavedAsTheyWereApplied_data() {
        // The rows differ only in whether the box is emptied before typing.
        QTest::addColumn<bool>("cleared");
        // the file is Windows-1252: a character it cannot hold was not applied either
        QTest::newRow("typed into an emptied box") << true;
        // the box first holds the blank that stands for no choice
        QTest::newRow("typed beside the blank of no choice") << false;
    }
    void chosenCharactersAreSavedAsTheyWereApplied() {
        QFETCH(bool, cleared);
        start(m_run->folder.path());
        auto& window = m_run->program->window();
        // Index 6 of the random sets is saved as `RANDOM=7`, as the check after quit shows.
        window.parts().randomMenus.sets.at(6)->trigger(); // "&Chosen characters"
        auto* edit = window.findChild<QLineEdit*>(QStringLiteral("BoxCaracteresChoixEdit"));
        QVERIFY(edit != nullptr);
        if (cleared) {
            edit->clear();
        }
        // Moves the cursor to the end without selecting, so the typing goes after whatever the box
        // still holds.
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("a"));
        // a key the test's key table does not know, as an input method types it
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("ł"), {});
        QTest::keyClicks(edit, QStringLiteral("b"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The "ł" sent between "a" and "b" is not applied, so only "ab" remains.
        QCOMPARE(m_run->program->randomMode().pool().chosenCharacters(), std::string("ab"));
        quit();
        const QByteArray file = contents(m_ini);
        QVERIFY(file.contains("\r\nRANDOM=7\r\n"));
        // The slice starts after the `\r\n` and runs to the next `\r`. When the key is missing,
        // the check compares a readable message instead of a wrong slice.
        const auto line = file.indexOf("\r\nCHOSEN_CHAR=");
        QCOMPARE(line < 0 ? QByteArray("no CHOSEN_CHAR line")
                          : file.mid(line + 2, file.indexOf('\r', line + 2) - line - 2),
                 QByteArray("CHOSEN_CHAR=ab"));

        // A second start reads the saved line back into the pool.
        start(m_run->folder.path());
        QCOMPARE(m_run->program->randomMode().pool().chosenCharacters(), std::string("ab"));
    }

    void endOfSessionQuitsAndSavesAsTheCloseButtonDoes() {
        // The QuitSignals object must exist before SIGHUP is raised so the signal reaches the
        // program.
        kalventor::app::QuitSignals quitSignals;
        start(m_run->folder.path());
        connectAsTheProgramDoes(quitSignals);
        QSignalSpy finished(m_run->program.get(), &ProgramWiring::finished);
        // 33 differs from the default 12, so finding it in the file proves the save ran.
        m_run->program->controls().setSpeed(33);
        QCOMPARE(std::raise(SIGHUP), 0);
        // The quit runs later through the event loop, so the test waits up to five seconds for
        // `finished`.
        QVERIFY(finished.wait(5000));
        QVERIFY(contents(m_ini).contains("\r\nSPEED=33\r\n"));
    }

    // a kill finds nobody to answer a dialog: the program ends at once, and a failed save
    // is told on standard error and once at the next start
    void signalNeverWaitsOnAFailedSaveAndTheNextStartTells() {
        kalventor::app::QuitSignals quitSignals;
        start(m_run->folder.path());
        connectAsTheProgramDoes(quitSignals);
        // a folder where the new file goes fails the save, even for root
        const QString blocker = m_run->folder.filePath(QStringLiteral("kalventor.~in"));
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/keep")));
        {
            QSignalSpy finished(m_run->program.get(), &ProgramWiring::finished);
            WarningWatcher warnings; // answers a dialog that should not be there
            QCOMPARE(std::raise(SIGTERM), 0);
            QVERIFY(finished.wait(5000));
            // An empty list proves the signal path showed no dialog while it ended.
            QCOMPARE(warnings.texts, QStringList());
            m_run->program.reset();
        }

        // With the blocker gone, the next start can save again. Run 1 must report the earlier
        // failure once, and run 2 must report nothing.
        QVERIFY(QDir(blocker).removeRecursively());
        for (int run = 1; run <= 2; ++run) {
            WarningWatcher next;
            start(m_run->folder.path());
            const QStringList told{
                QStringLiteral("The settings were not saved when the program last ended.\n"
                               "%1: Is a directory")
                    .arg(m_ini)};
            QCOMPARE(next.texts, run == 1 ? told : QStringList());
            quit();
        }
    }

    // the user quits, the save fails, and the session ends while its warning waits
    void signalEndsAWaitingSaveWarning() {
        start(m_run->folder.path());
        // The blocker makes the save fail, so the quit shows its warning dialog.
        QVERIFY(QDir().mkpath(m_run->folder.filePath(QStringLiteral("kalventor.~in/keep"))));
        QSignalSpy finished(m_run->program.get(), &ProgramWiring::finished);
        bool warned = false;
        QTimer signal;
        // Captures by reference are valid because `trigger()` below does not return until the quit
        // has finished, while `signal` and `warned` still live.
        connect(&signal, &QTimer::timeout, this, [&] {
            if (m_run->program->dialog().isVisible()) {
                warned = true;
                // Stopped first so the signal is sent only once.
                signal.stop();
                m_run->program->quitBySignal();
            }
        });
        signal.start(0);
        m_run->program->window().parts().menus.quit->trigger();
        QVERIFY(warned);
        // The quit from the menu and the signal together must emit `finished` exactly once.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!m_run->program->dialog().isVisible());
    }

private:
    void connectAsTheProgramDoes(kalventor::app::QuitSignals& quitSignals) {
        // The lambda runs with the program as context, so the connection dies with that program.
        QObject::connect(&quitSignals, &kalventor::app::QuitSignals::received, m_run->program.get(),
                         [this] { m_run->program->quitBySignal(); });
    }
    void start(const SettingsFolders& folders) {
        // Any program still running is stopped first, because the folders and the card error are
        // only read at start.
        m_run->stop();
        m_run->settingsFolders = folders;
        m_run->card.openError = m_openError;
        m_run->start();
    }
    void quit() {
        // The spy is made before the trigger, and `finished` is expected synchronously, before
        // `trigger()` returns.
        QSignalSpy finished(m_run->program.get(), &ProgramWiring::finished);
        m_run->program->window().parts().menus.quit->trigger();
        QCOMPARE(finished.count(), 1);
        // The program is destroyed so the next start() begins a new run.
        m_run->program.reset();
    }

    // Sound-card open error handed to the fake card at each start; zero means the card opens.
    int m_openError = 0;
    // Full path of kalventor.ini in the test's folder.
    QString m_ini;
    std::unique_ptr<kalventor::test::TestProgram> m_run;
};

QTEST_MAIN(ProgramSettingsTest)
#include "programsettingstest.moc"
