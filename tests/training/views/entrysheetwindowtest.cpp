// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/entrysheetwindow.h"

#include <QPlainTextEdit>
#include <QTest>

using kalventor::training::EntrySheetWindow;

// Checks that EntrySheetWindow is a separate top-level window whose first showSheet places it at a
// fixed offset from the main window's frame, while later calls leave a position the user chose
// alone. A second test checks its title, object name and the always-on vertical scroll bar of its
// MemoSaisie edit.
class EntrySheetWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensBesideTheMainWindowOnlyTheFirstTime() {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 60, 400, 300);
        mainWindow.show();
        EntrySheetWindow sheet(&mainWindow);
        QVERIFY(sheet.isWindow());
        sheet.showSheet(mainWindow);
        QVERIFY(sheet.isVisible());
        // With the main window at (100, 60), the first show puts the sheet 245 right and 170 down
        // from the frame's top left.
        QCOMPARE(sheet.pos(), mainWindow.frameGeometry().topLeft() + QPoint(245, 170));

        sheet.move(20, 30);
        sheet.hide();
        mainWindow.move(300, 200);
        // Though the main window has moved, showing the sheet again keeps the position it was
        // moved to while hidden.
        sheet.showSheet(mainWindow);
        QCOMPARE(sheet.pos(), QPoint(20, 30));
    }

    void isANamedSheetWithItsScrollBar() {
        QWidget mainWindow;
        EntrySheetWindow sheet(&mainWindow);
        sheet.showSheet(mainWindow);
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Entry sheet"));
        QCOMPARE(sheet.objectName(), QStringLiteral("FormSaisie"));
        auto* memo = sheet.findChild<QPlainTextEdit*>(QStringLiteral("MemoSaisie"));
        QVERIFY(memo != nullptr);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
};

QTEST_MAIN(EntrySheetWindowTest)
#include "entrysheetwindowtest.moc"
