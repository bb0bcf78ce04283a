// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/messagedialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

using kalventor::shell::MessageDialog;

namespace {

/// Runs `step` from an ordinary timer once the dialog's waiting loop has turned a few times,
/// counting every tick so the test can see that the program kept running meanwhile.
class Ticker {
public:
    // The step runs once, when the count first equals ticksBeforeStep; the timer keeps firing and
    // counting afterwards, so a later Ticker in the same test function never re-runs an earlier
    // step.
    Ticker(int ticksBeforeStep, std::function<void()> step) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, ticksBeforeStep, step] {
            if (++m_ticks == ticksBeforeStep) {
                step();
            }
        });
        // An interval of 0 fires on each pass of whatever event loop is running, so the ticks only
        // advance while the dialog's call keeps processing events; the timer stops when the Ticker
        // goes out of scope.
        m_timer.start(0);
    }
    [[nodiscard]] int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    int m_ticks = 0;
};

} // namespace

class MessageDialogTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MessageDialog> m_dialog;

    // Looks a child up by its object name; every caller here expects the named control to exist.
    template <typename T = QWidget> T* control(const char* name) const {
        return m_dialog->findChild<T*>(QString::fromLatin1(name));
    }
    void click(const char* button) const { control<QPushButton>(button)->click(); }
    // Uses isHidden rather than isVisible so each control's own shown or hidden state is read even
    // while the dialog itself is not on screen, as in designState.
    [[nodiscard]] bool warningLook() const {
        return !control("ImageWarning")->isHidden() && !control("ButtonOK")->isHidden() &&
               control("Image1")->isHidden() && control("ButtonYes")->isHidden() &&
               control("ButtonNo")->isHidden();
    }
    // The question layout is the warning one turned over: the Image1 picture and Yes and No shown,
    // the warning picture and OK hidden.
    [[nodiscard]] bool questionLook() const {
        return control("ImageWarning")->isHidden() && control("ButtonOK")->isHidden() &&
               !control("Image1")->isHidden() && !control("ButtonYes")->isHidden() &&
               !control("ButtonNo")->isHidden();
    }

private Q_SLOTS:
    // Qt Test runs init before and cleanup after every test function, so each one gets a fresh
    // dialog and no zoom, anchor or captions carry over.
    void init() { m_dialog = std::make_unique<MessageDialog>(); }
    void cleanup() { m_dialog.reset(); }

    void designState() {
        QCOMPARE(m_dialog->objectName(), QStringLiteral("FormDialog"));
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("KALVENTOR"));
        QCOMPARE(m_dialog->size(), QSize(353, 142));
        QVERIFY(m_dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(m_dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(questionLook());
        QVERIFY(m_dialog->warningFileCheckBox()->isHidden());
        QCOMPARE(m_dialog->warningFileCheckBox()->text(),
                 QStringLiteral("Do not show this warning anymore"));
        QCOMPARE(control("ButtonYes")->geometry(), QRect(64, 72, 75, 25));
        QCOMPARE(control("ButtonNo")->geometry(), QRect(160, 72, 75, 25));
        QCOMPARE(control("ButtonOK")->geometry(), QRect(254, 72, 75, 25));
        QVERIFY(control("ButtonOK")->font().bold());
        QCOMPARE(control("LabelDialog")->font().pixelSize(), 13);
        // Before any question has been asked the answer is waiting.
        QCOMPARE(m_dialog->DialogAnswer(), MessageDialog::waiting);
    }

    void warningWaitsWhileTheProgramRuns() {
        bool seenWhileWaiting = false;
        Ticker ticker(5, [&] {
            seenWhileWaiting = m_dialog->isVisible() && warningLook() &&
                               control<QLabel>("LabelDialog")->text() == "Nothing to clear !" &&
                               m_dialog->DialogAnswer() == MessageDialog::waiting;
            click("ButtonOK");
        });

        // Message_Warning only returns once OK is clicked, and the five ticks counted by then show
        // that events kept running while it waited.
        m_dialog->Message_Warning(QStringLiteral("Nothing to clear !"));

        QVERIFY(seenWhileWaiting);
        QVERIFY(ticker.ticks() >= 5);
        QVERIFY(!m_dialog->isVisible());
        // A warning leaves the answer at waiting and keeps its text, while the layout goes back to
        // the question look.
        QCOMPARE(m_dialog->DialogAnswer(), MessageDialog::waiting);
        QCOMPARE(m_dialog->DialogText(), QStringLiteral("Nothing to clear !"));
        QVERIFY(questionLook());
    }

    // a success is not a problem: it shows the information picture, a warning its own
    void informationHasItsOwnPicture() {
        // Compares the shown pixmap with the style's standard icon drawn at the same size; both
        // are turned into images so that their pixels are compared.
        const auto picture = [this](QStyle::StandardPixmap which) {
            const QPixmap shown = control<QLabel>("ImageWarning")->pixmap();
            return m_dialog->style()->standardIcon(which).pixmap(shown.size()).toImage() ==
                   shown.toImage();
        };
        bool information = false;
        Ticker ticker(1, [&] {
            information = !control("ImageWarning")->isHidden() &&
                          !control("ButtonOK")->isHidden() && control("ButtonYes")->isHidden() &&
                          picture(QStyle::SP_MessageBoxInformation);
            click("ButtonOK");
        });
        m_dialog->inform(QStringLiteral("Saved as /tmp/QUIZ_202604290709.txt"));
        QVERIFY(information);

        bool warning = false;
        // The first Ticker is still running, but its count has passed 1, so it does not click
        // again during this warning.
        Ticker again(1, [&] {
            warning = picture(QStyle::SP_MessageBoxWarning);
            click("ButtonOK");
        });
        m_dialog->Message_Warning(QStringLiteral("Can't create Quiz file"));
        QVERIFY(warning);
    }

    void aLongWarningIsShownWhole() {
        const QString text = QStringLiteral(
            "Can't read kalventor.ini !\n/home/someone/.config/kalventor/kalventor.ini: "
            "Permission denied\nThe default settings are used and will not be saved.");
        bool whole = false;
        Ticker ticker(1, [&] {
            const auto* label = control<QLabel>("LabelDialog");
            const auto* ok = control<QPushButton>("ButtonOK");
            // The label must be at least as tall as its wrapped text needs at its width, sit above
            // OK, and both it and OK must stay inside the dialog.
            whole = label->height() >= label->heightForWidth(label->width()) &&
                    label->geometry().bottom() < ok->geometry().top() &&
                    ok->geometry().bottom() < m_dialog->height() &&
                    label->geometry().right() < m_dialog->width();
            click("ButtonOK");
        });
        m_dialog->Message_Warning(text);
        QVERIFY(whole);

        // a short one afterwards gets the design size back
        Ticker again(1, [&] { click("ButtonOK"); });
        m_dialog->Message_Warning(QStringLiteral("Nothing to clear !"));
        QCOMPARE(m_dialog->size(), QSize(353, 142));
    }

    void questionAnswers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        // Only Yes gives 1; No, closing by the title bar and Esc all give 0.
        QTest::newRow("Yes") << "ButtonYes" << 1;
        QTest::newRow("No") << "ButtonNo" << 0;
        QTest::newRow("title-bar close") << "close" << 0;
        QTest::newRow("Esc") << "escape" << 0;
    }
    void questionAnswers() {
        QFETCH(QString, how);
        QFETCH(int, answer);
        bool questionShown = false;
        Ticker ticker(3, [&] {
            questionShown = m_dialog->isVisible() && questionLook();
            if (how == QLatin1String("close")) {
                m_dialog->close();
            } else if (how == QLatin1String("escape")) {
                QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
            } else {
                // Any other value of how is the object name of the button to click.
                control<QPushButton>(qPrintable(how))->click();
            }
        });
        // The spy is set up before askYesNo so it catches the answer, which must be signalled
        // exactly once however the question was closed.
        QSignalSpy answered(m_dialog.get(), &MessageDialog::answered);

        QCOMPARE(m_dialog->askYesNo(QStringLiteral("You quit ! Are you sure ?")), answer);

        QVERIFY(questionShown);
        QCOMPARE(m_dialog->DialogAnswer(), answer);
        QCOMPARE(answered.count(), 1);
        QVERIFY(!m_dialog->isVisible());
    }

    void warningRaisedDuringAQuestionIsAnsweredFirst() {
        bool warningShown = false;
        bool questionBack = false;
        int ticks = 0;
        // A plain timer is used here because, at the second tick, the step must queue the OK click
        // first and then raise the warning, whose call only returns after that click.
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            if (ticks == 2) {
                // a handler that runs while the question waits raises a warning of its own
                timer.stop();
                // Queued with no delay, it runs inside the warning's waiting loop, checks the
                // warning look and closes it.
                QTimer::singleShot(0, [&] {
                    warningShown = warningLook();
                    click("ButtonOK");
                });
                m_dialog->Message_Warning(QStringLiteral("Write error"));
                // Once the warning is closed the question must be back, layout and text, and still
                // waiting for its answer, which the Yes click then gives.
                questionBack = m_dialog->isVisible() && questionLook() &&
                               control<QLabel>("LabelDialog")->text() == "Sure ?";
                click("ButtonYes");
            }
        });
        timer.start(0);

        QCOMPARE(m_dialog->askYesNo(QStringLiteral("Sure ?")), 1);
        QVERIFY(warningShown);
        QVERIFY(questionBack);
        QVERIFY(!m_dialog->isVisible());
    }

    void opensBesideTheMainWindow() {
        QWidget mainWindow;
        mainWindow.resize(300, 200);
        mainWindow.move(100, 50);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        m_dialog->setAnchorWindow(&mainWindow);
        QPoint shownAt;
        Ticker ticker(2, [&] {
            shownAt = m_dialog->pos();
            click("ButtonOK");
        });
        m_dialog->Message_Warning(QStringLiteral("x"));
        // The dialog is expected 20 px right of and 200 px below the main window's position, read
        // two ticks after the warning was shown.
        QCOMPARE(shownAt, mainWindow.pos() + QPoint(20, 200));
    }

    void scaledWhileShownOnly() {
        // The zoom is set before the question, but it is expected to take effect only while the
        // dialog is shown.
        m_dialog->setZoomPercent(150);
        QSize shownSize;
        QRect shownYes;
        int shownLabelPixels = 0;
        Ticker ticker(2, [&] {
            shownSize = m_dialog->size();
            shownYes = control("ButtonYes")->geometry();
            shownLabelPixels = control("LabelDialog")->font().pixelSize();
            click("ButtonNo");
        });
        m_dialog->askYesNo(QStringLiteral("x"));
        // At 150 %: 353 × 1.5 = 529.5 and 142 × 1.5 = 213, shown as 530 × 213; the Yes button's 75
        // × 25 becomes 112.5 × 37.5, rounded to 113 × 38, and the 13 px label font 19.5, rounded
        // to 20.
        QCOMPARE(shownSize, QSize(530, 213));
        QCOMPARE(shownYes, QRect(96, 108, 113, 38));
        QCOMPARE(shownLabelPixels, 20);
        // Once answered, size, geometry and fonts are back at their design values.
        QCOMPARE(m_dialog->size(), QSize(353, 142));
        QCOMPARE(control("ButtonYes")->geometry(), QRect(64, 72, 75, 25));
        QCOMPARE(control("LabelDialog")->font().pixelSize(), 13);
    }

    void aWarningOverAnEnlargedQuestionKeepsTheEnlargement() {
        m_dialog->setZoomPercent(150);
        QSize warningSize;
        QSize questionSize;
        QTimer timer;
        int ticks = 0;
        connect(&timer, &QTimer::timeout, [&] {
            if (++ticks != 2) {
                return;
            }
            timer.stop();
            QTimer::singleShot(0, [&] {
                warningSize = m_dialog->size();
                click("ButtonOK");
            });
            // The warning raised over the enlarged question keeps 530 × 213 while it is shown, and
            // the question that comes back keeps it too.
            m_dialog->Message_Warning(QStringLiteral("Write error"));
            questionSize = m_dialog->size();
            click("ButtonNo");
        });
        timer.start(0);
        m_dialog->askYesNo(QStringLiteral("x"));
        QCOMPARE(warningSize, QSize(530, 213));
        QCOMPARE(questionSize, QSize(530, 213));
        // Only the end of the question brings the design size back.
        QCOMPARE(m_dialog->size(), QSize(353, 142));
    }

    void captionsOfTheLanguage() {
        // Arguments are taken in the order Yes caption, No caption, check box text.
        m_dialog->setTexts(QStringLiteral("Oui"), QStringLiteral("Non"),
                           QStringLiteral("Ne plus afficher cet avertissement"));
        QCOMPARE(control<QPushButton>("ButtonYes")->text(), QStringLiteral("Oui"));
        QCOMPARE(control<QPushButton>("ButtonNo")->text(), QStringLiteral("Non"));
        QCOMPARE(m_dialog->warningFileCheckBox()->text(),
                 QStringLiteral("Ne plus afficher cet avertissement"));
    }

    void deletedWhileWaitingReleasesTheCaller() {
        // The raw pointer is kept because m_dialog is reset by the queued call while askYesNo is
        // still waiting.
        MessageDialog* waitingDialog = m_dialog.get();
        QTimer::singleShot(0, [this] { m_dialog.reset(); });
        // askYesNo is expected to return no when the dialog is deleted while it waits.
        QCOMPARE(waitingDialog->askYesNo(QStringLiteral("x")), MessageDialog::no);
        // cleanup then resets an already empty pointer, which does nothing.
        QVERIFY(!m_dialog);
    }
};

QTEST_MAIN(MessageDialogTest)
#include "messagedialogtest.moc"
