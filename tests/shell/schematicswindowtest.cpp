// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/schematicswindow.h"

#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>

using kalventor::shell::SchematicsWindow;

class SchematicsWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // the drawing is built into the program, so "Schematics" always has something to show
    void theDrawingIsShown() {
        SchematicsWindow window;
        auto* drawing = window.findChild<QSvgWidget*>(QStringLiteral("SchematicsDrawing"));
        QVERIFY(drawing != nullptr);
        QVERIFY(drawing->renderer()->isValid());
        QVERIFY(drawing->renderer()->defaultSize().width() > 400);
        window.MenuSchematicsClick();
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(SchematicsWindowTest)
#include "schematicswindowtest.moc"
