// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonhelpwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using kalventor::training::LessonHelpWindow;

// Checks that LessonHelpWindow, parented to a plain main window, carries its title and label text,
// that toggle shows it centred on the main window and hides it on the next call, and that its
// buttons emit moreHelpClicked or close it.
class LessonHelpWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void togglesAndCloses() {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 100, 600, 400);
        mainWindow.show();
        LessonHelpWindow help(&mainWindow);
        QCOMPARE(help.windowTitle(), QStringLiteral("Kalventor"));
        QCOMPARE(
            help.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
            QStringLiteral(
                "Alternatively, to change the set of lessons, use menu Tools/Lesson settings"));
        help.toggle(mainWindow);
        QVERIFY(help.isVisible());
        // The frame centres may differ by at most 4 pixels of summed horizontal and vertical
        // distance, leaving room for rounding and frame sizes.
        const QPoint offCentre =
            help.frameGeometry().center() - mainWindow.frameGeometry().center();
        QVERIFY(offCentre.manhattanLength() <= 4);
        help.toggle(mainWindow);
        QVERIFY(!help.isVisible());

        // Shown again so the button clicks act on a visible window: ButtonMoreHelp emits
        // moreHelpClicked and ButtonOK hides it.
        help.toggle(mainWindow);
        QSignalSpy more(&help, &LessonHelpWindow::moreHelpClicked);
        QTest::mouseClick(help.findChild<QPushButton*>(QStringLiteral("ButtonMoreHelp")),
                          Qt::LeftButton);
        QCOMPARE(more.count(), 1);
        QTest::mouseClick(help.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
        QVERIFY(!help.isVisible());
    }
};

QTEST_MAIN(LessonHelpWindowTest)
#include "lessonhelpwindowtest.moc"
