// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"
#include "app/quizwiring.h"
#include "app/randomwiring.h"
#include "app/wordserieswiring.h"
#include "audio/playbackengine.h"
#include "fakes/dialoganswer.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "shell/messagedialog.h"
#include "training/quiz/views/quizpanel.h"
#include "training/quiz/views/quizreportwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>

using namespace std::chrono_literals;
using kalventor::app::ProgramWiring;
using kalventor::app::Settings;
using kalventor::shell::ModeChoice;
using kalventor::test::requireChild;

// Drives quiz mode through a whole TestProgram, started fresh in init and destroyed in cleanup, so
// no state passes from one test to the next. Sound moves on only when a test completes the current
// card's queued output, and time moves on only when it advances the program's fake clock, which
// lets answers be typed at exact moments. The private helpers look up widgets, actions and the
// quiz session by object name, so each test reads as a sequence of user clicks, key presses and
// menu triggers. Each sequence is followed by checks on scores, the report window, saved files and
// stored settings.
class QuizModeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test begins from a program already switched to quiz mode and asking five characters,
    // so the loops and scores below can count on a series of exactly five.
    void init() {
        m_run = std::make_unique<kalventor::test::TestProgram>();
        m_run->screenDpi = 96; // the density at which windows may be enlarged
        m_run->start();
        m_run->program->window().modeButton(ModeChoice::Quiz)->click();
        requireChild<QSpinBox>(&panel(), "SpinEditQuizNumber")->setValue(5);
        requireChild<QSpinBox>(&panel(), "UpDownDelay")->setValue(oneSecond);
    }
    void cleanup() { m_run.reset(); }

    void aShortQuizIsScoredShownAndReported() {
        QVERIFY(!window().modePanel(ModeChoice::Quiz)->isHidden());
        // Starting the quiz hides OK, shows both stop buttons and locks the other mode buttons
        // until the quiz ends.
        button("ButtonQuizOK")->click();
        QVERIFY(!button("ButtonQuizStop")->isHidden());
        QVERIFY(!button("ButtonStop")->isHidden());
        QVERIFY(!window().modeButton(ModeChoice::Random)->isEnabled());

        QString asked;
        // Each pass lets the sound of one character finish, reads which character was asked, types
        // its answer and then moves the clock on by one second.
        for (int i = 0; i < 5; ++i) {
            m_run->card.current->completeAll();
            const QChar c = quiz().askedCharacter();
            asked += c;
            // the last answer is wrong
            const QString answer = i < 4 ? QString(c).toUpper() : QString(c == u'e' ? u't' : u'e');
            // Upper case is accepted for the first four answers. The wrong fifth answer is 't'
            // unless 'e' was asked, so it always differs from the asked character.
            QTest::keyClicks(line("EditReponseQuiz"), answer);
            m_run->clock.advance(1000ms);
        }
        m_run->clock.advance(500ms); // the end of the series
        m_run->card.current->completeAll();

        // Four right answers out of five give 4/5, with the percentage 4 × 100 / 5 = 80%.
        QCOMPARE(line("EditMark")->text(), QStringLiteral("4/5 = 80%"));
        QVERIFY(!button("ButtonQuizOK")->isHidden());
        QVERIFY(button("ButtonQuizStop")->isHidden());
        QVERIFY(window().modeButton(ModeChoice::Random)->isEnabled());
        QVERIFY(!m_run->program->quizMode().busy());
        // The one character answered wrong, which was the last one asked, is offered for revision.
        QVERIFY(line("EditRevise")->text().contains(asked.back()));

        button("ButtonDetailedReport")->click();
        auto& report = m_run->program->quizMode().report();
        QVERIFY(report.isVisible());
        const auto* grid = requireChild<QTableWidget>(&report, "StringGridReport");
        // In each row, column 2 holds how often a character was played and column 3 how often it
        // was missed. Summed over all rows they must give the five characters asked and the one
        // error.
        int played = 0;
        int errors = 0;
        for (int row = 0; row < grid->rowCount(); ++row) { // a header row counts 0
            if (grid->item(row, 2) != nullptr) {
                played += grid->item(row, 2)->text().toInt();
                errors += grid->item(row, 3)->text().toInt();
            }
        }
        QCOMPARE(played, 5);
        QCOMPARE(errors, 1);
        // the answers came the moment each character ended, at the speed box's 12 wpm
        QVERIFY(!requireChild<QLabel>(&report, "StaticTextQuizVitesse")->text().isEmpty());
        auto* copying = requireChild<QLabel>(&report, "StaticTextCopySpeed");
        // The copy speed is worked out from the answer times and is not read from the speed box,
        // so it shows 12.0 only because each answer came as its character ended.
        QCOMPARE(copying->text(),
                 QStringLiteral("From your answer times you copy at about 12.0 wpm"));

        // Resetting hides the report and empties both the mark box and the copy speed label read
        // above.
        button("ButtonResetReport")->click();
        QVERIFY(!report.isVisible());
        QVERIFY(line("EditMark")->text().isEmpty());
        QVERIFY(copying->text().isEmpty());
    }

    // whole on the screen, above the main window, every column's header readable and
    // nothing to scroll sideways, at every enlargement
    void reportOpensWholeWithEveryColumnReadable_data() {
        // There is one row for each enlargement from 100% to 200%, in steps of 25.
        QTest::addColumn<int>("zoom");
        for (const int zoom : {100, 125, 150, 175, 200}) {
            QTest::addRow("%d%%", zoom) << zoom;
        }
    }
    void reportOpensWholeWithEveryColumnReadable() {
        QFETCH(int, zoom);
        // At 100% no menu item is triggered. Otherwise the item is found by its number, so a zoom
        // of 150 triggers MenuAgrandir150.
        if (zoom != 100) {
            action(qPrintable(QStringLiteral("MenuAgrandir%1").arg(zoom)))->trigger();
        }
        (void)quiz().statistics().record(u'a', ".-", false);
        (void)quiz().statistics().record(u'5', ".....", true);
        // The two characters recorded just above, one right and one wrong, give the grid rows to
        // lay out before the report opens.
        button("ButtonDetailedReport")->click();
        auto& report = m_run->program->quizMode().report();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        // Pending events are handled so that the geometry and column widths checked below are
        // final.
        QCoreApplication::processEvents();

        // The report must be a child of the main window, and its frame must fit inside the
        // screen's available area. On failure, the message prints both the report's frame and the
        // screen's size.
        QCOMPARE(report.parentWidget(), &window());
        const QRect screen = window().screen()->availableGeometry();
        QVERIFY2(screen.contains(report.frameGeometry()),
                 qPrintable(QStringLiteral("report at %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(report.frameGeometry().x())
                                .arg(report.frameGeometry().y())
                                .arg(report.frameGeometry().width())
                                .arg(report.frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        auto* grid = requireChild<QTableWidget>(&report, "StringGridReport");
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        // Column 0 is not checked. Every other column must be at least as wide as its header text
        // and as its listed width scaled by the zoom; for example, a listed 40 at 150% must reach
        // 40 × 150 / 100 = 60.
        for (int c = 1; c < grid->columnCount(); ++c) {
            const QString header = grid->horizontalHeaderItem(c)->text();
            QVERIFY2(grid->columnWidth(c) >=
                         grid->horizontalHeader()->fontMetrics().horizontalAdvance(header),
                     qPrintable(header));
            QVERIFY(grid->columnWidth(c) >= kalventor::training::QuizReportWindow::columnWidths.at(
                                                static_cast<std::size_t>(c)) *
                                                zoom / 100);
        }
    }

    // a saved report is good news, told with the information picture
    void savedReportIsToldAsInformation() {
        (void)quiz().statistics().record(u'a', ".-", false);
        button("ButtonDetailedReport")->click();
        auto& report = m_run->program->quizMode().report();
        QStringList seen;
        bool information = false;
        // This check is queued before Save is clicked, so it runs from the event loop while the
        // save message is being handled. It passes only if the dialog is visible and its picture
        // matches the style's information icon drawn at the same size.
        QTimer::singleShot(0, [&] {
            auto* dialog = &m_run->program->dialog();
            const QPixmap shown = requireChild<QLabel>(dialog, "ImageWarning")->pixmap();
            information =
                dialog->isVisible() && dialog->style()
                                               ->standardIcon(QStyle::SP_MessageBoxInformation)
                                               .pixmap(shown.size())
                                               .toImage() == shown.toImage();
        });
        kalventor::test::answerDialog(&seen);
        requireChild<QAbstractButton>(&report, "SpeedButtonSave")->click();
        QVERIFY(information);
        QVERIFY(seen.join(u'\n').contains(QStringLiteral("Saved as ")));
    }

    // the report is named after the minute it is saved at, on the program's clock
    void savedReportIsNamedAfterTheClock() {
        (void)quiz().statistics().record(u'a', ".-", false);
        // The wall time set here plus the 90 s advance gives 07:10:00, so the file name carries
        // minute 10 and not the 08 that was set.
        m_run->clock.setWallTime(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 30)));
        m_run->clock.advance(90s);
        button("ButtonDetailedReport")->click();
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        requireChild<QAbstractButton>(&m_run->program->quizMode().report(), "SpeedButtonSave")
            ->click();
        QVERIFY2(seen.join(u'\n').contains(QStringLiteral("/QUIZ_202705060710.txt")),
                 qPrintable(seen.join(u'\n')));
    }

    // the report goes to a folder of the user's: a portable copy's own folder, and for an
    // installed program the documents folder, never the program's folder
    void savedReportGoesToAFolderOfTheUsers() {
        // HOME and XDG_CONFIG_HOME point into a temporary folder that holds Documents, so the
        // documents folder the program resolves lies where the test can list it.
        const QTemporaryDir home;
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        const QString installed = m_run->folder.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(installed));
        // The program restarts with settings folders built on the installed folder, which is the
        // installed-program case described in the comment above.
        m_run->stop();
        m_run->settingsFolders =
            kalventor::app::SettingsFolders(installed, false, m_run->folder.filePath("config"));
        m_run->start();
        (void)quiz().statistics().record(u'a', ".-", false);
        m_run->program->quizMode().report().show();
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        requireChild<QAbstractButton>(&m_run->program->quizMode().report(), "SpeedButtonSave")
            ->click();
        // The environment is put back before any check runs, so a failing check, which returns
        // early, cannot leave HOME pointing at a temporary folder.
        qputenv("HOME", previousHome);
        qunsetenv("XDG_CONFIG_HOME");

        // Exactly one report must land in Documents, the message must name that very file, and the
        // program's own folder must hold no report.
        const QStringList saved =
            QDir(documents).entryList({QStringLiteral("QUIZ_*.txt")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        QVERIFY(seen.join(u'\n').contains(QStringLiteral("Saved as ") + documents + u'/' +
                                          saved.first()));
        QVERIFY(QDir(QCoreApplication::applicationDirPath())
                    .entryList({QStringLiteral("QUIZ_*.txt")}, QDir::Files)
                    .isEmpty());
    }

    void stopTakesBackTheUnansweredCharacter() {
        button("ButtonQuizOK")->click();
        m_run->card.current->completeAll();
        QTest::keyClicks(line("EditReponseQuiz"), QString(quiz().askedCharacter()));
        m_run->clock.advance(1000ms);
        QVERIFY(quiz().isRunning());
        button("ButtonQuizStop")->click();
        m_run->card.current->completeAll();
        QVERIFY(!quiz().isRunning());
        // The character sent after the answered one got no answer, so stopping drops it from the
        // count: one asked, one right, 1/1 = 100%.
        QCOMPARE(quiz().asked(), 1);
        QCOMPARE(line("EditMark")->text(), QStringLiteral("1/1 = 100%"));
        QVERIFY(!button("ButtonQuizOK")->isHidden());
        QVERIFY(line("Editcaractere")->isEnabled());
        // typing without a quiz is cleared
        QTest::keyClicks(line("EditReponseQuiz"), QStringLiteral("a"));
        QVERIFY(line("EditReponseQuiz")->text().isEmpty());
    }

    void leavingTheModeStopsTheQuiz() {
        button("ButtonQuizOK")->click();
        // Stopping the engine, letting the queued sound finish and then choosing another mode must
        // end the quiz: the panel hides and the mode no longer reports busy.
        QVERIFY(m_run->program->quizMode().busy());
        m_run->program->engine().ButtonStopClick();
        m_run->card.current->completeAll();
        window().modeButton(ModeChoice::Alphabet)->click();
        QVERIFY(window().modePanel(ModeChoice::Quiz)->isHidden());
        QVERIFY(!m_run->program->quizMode().busy());
    }

    void quizSettingsMakeTheRoundTrip() {
        // Every quiz field is changed, the settings are applied and then read back equal, and the
        // spin box, delay box and menu items must show the new values.
        Settings settings = m_run->program->currentSettings();
        auto& q = settings.quiz;
        q.count = 35;
        q.delayStep = 3;
        q.variableSpeed = true;
        q.variableDelay = true;
        q.shortenDelay = true;
        q.resumeDelaySeconds = 2;
        q.replayWrongCharacter = true;
        q.equalOccurrence = true;
        q.okDelaySeconds = 1;
        q.hideReport = true;
        m_run->program->quizMode().applySettings(settings);
        QCOMPARE(m_run->program->currentSettings().quiz, q);
        QCOMPARE(requireChild<QSpinBox>(&panel(), "SpinEditQuizNumber")->value(), 35);
        QCOMPARE(line("EditDelay")->text(), QStringLiteral("0.4"));
        QVERIFY(action("MenuReprise2s")->isChecked());
        QVERIFY(action("menuQUIZdelaiOK10")->isChecked());
        QVERIFY(action("MenuQuizPseudorandom")->isChecked());

        // the menu items and the panel write back
        action("MenuReprise0s")->trigger();
        action("MenuQuizErreur")->trigger();
        action("MenuDelaiUp")->trigger();
        requireChild<QAbstractButton>(&panel(), "CheckBoxVitMod")->click();
        // Each of the four changes reaches the stored settings at once: the resume delay goes from
        // 2 to 0, wrong-character replay turns off, the delay step goes from 3 up to 4, and
        // variable speed turns off once its box is clicked.
        const auto stored = m_run->program->currentSettings().quiz;
        QCOMPARE(stored.resumeDelaySeconds, 0);
        QVERIFY(!stored.replayWrongCharacter);
        QCOMPARE(stored.delayStep, 4);
        QVERIFY(!stored.variableSpeed);
    }

    void vocabularyMakesTheQuizAskForCharacters() {
        // A chooser that returns no path keeps a real dialog from opening. Entering quiz mode with
        // vocabulary chosen then opens the character chooser.
        window().modeButton(ModeChoice::Random)->click();
        m_run->program->randomMode().wordSeries().setOpenFileChooser(
            [](const QString&) { return QString(); });
        action("MenuListWords")->trigger();
        window().modeButton(ModeChoice::Quiz)->click();
        QWidget* choice = requireChild<QWidget>(&window(), "PanelChoixRandom");
        QVERIFY(!choice->isHidden());
        // While the quiz needs characters, Cancel and the word list item are disabled, and Escape
        // leaves the chooser open.
        QVERIFY(!button("ButtonCancelChoix")->isEnabled());
        QVERIFY(!action("MenuListWords")->isEnabled());
        QTest::keyClick(line("BoxCaracteresChoixEdit"), Qt::Key_Escape); // Cancel is gone
        QVERIFY(!choice->isHidden());
        line("BoxCaracteresChoixEdit")->clear();
        QTest::keyClicks(line("BoxCaracteresChoixEdit"), QStringLiteral("kmr"));
        // Accepting kmr closes the chooser, enables Cancel again and checks the chosen-characters
        // item.
        button("ButtonChoixCaractereOK")->click();
        QVERIFY(choice->isHidden());
        QVERIFY(button("ButtonCancelChoix")->isEnabled());
        QVERIFY(action("MenuChoixCaracteres")->isChecked());
    }

    void aClickOnTheLessonBoxOpensTheChosenCharacters() {
        button("ButtonQuizOK")->click();
        // After OK, the quiz runs. A click on the lesson box stops it and opens the chooser, and
        // the card's queued sound is finished before the check.
        QVERIFY(quiz().controlsRunning());
        QWidget* choice = requireChild<QWidget>(&window(), "PanelChoixRandom");
        QTest::mouseClick(line("EditCaractersQuiz"), Qt::LeftButton);
        m_run->card.current->completeAll();
        QVERIFY(!quiz().controlsRunning()); // the running quiz stops
        QVERIFY(!choice->isHidden());
        // OK stays disabled until characters are accepted. After kmr is accepted, the next quiz
        // asks only from those three characters.
        QVERIFY(!button("ButtonQuizOK")->isEnabled());

        line("BoxCaracteresChoixEdit")->clear();
        QTest::keyClicks(line("BoxCaracteresChoixEdit"), QStringLiteral("kmr"));
        button("ButtonChoixCaractereOK")->click();
        QVERIFY(choice->isHidden());
        QVERIFY(button("ButtonQuizOK")->isEnabled());
        QVERIFY(action("MenuChoixCaracteres")->isChecked());
        button("ButtonQuizOK")->click();
        QVERIFY(QStringLiteral("kmr").contains(quiz().askedCharacter()));
    }

private:
    // Given to the UpDownDelay box in init.
    static constexpr int oneSecond = 9;

    kalventor::shell::MainWindow& window() { return m_run->program->window(); }
    kalventor::training::QuizSession& quiz() { return m_run->program->quizMode().quiz(); }
    QWidget& panel() { return m_run->program->quizMode().panel(); }
    // Every lookup is done by object name through requireChild, under the main window, the quiz
    // panel or the report it is given.
    QAbstractButton* button(const char* name) {
        return requireChild<QAbstractButton>(&window(), name);
    }
    QLineEdit* line(const char* name) { return requireChild<QLineEdit>(&window(), name); }
    QAction* action(const char* name) { return requireChild<QAction>(&window(), name); }
    // Owns the running program; it is replaced in init and released in cleanup.
    std::unique_ptr<kalventor::test::TestProgram> m_run;
};

QTEST_MAIN(QuizModeTest)
#include "quizmodetest.moc"
