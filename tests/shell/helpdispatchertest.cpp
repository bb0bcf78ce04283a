// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpdispatcher.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using kalventor::shell::HelpDispatcher;

namespace {
// Counts the mouse presses that actually reach the widget, so a test can tell a press the
// dispatcher swallowed from one it let through.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};
} // namespace

class HelpDispatcherTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithNoTopic() {
        const HelpDispatcher help;
        QCOMPARE(help.lastTopic(), HelpDispatcher::noTopic);
    }

    void rightPressOpensTheTopicAndIsSwallowed() {
        HelpDispatcher help;
        PressCounter widget;
        help.addRightClick(&widget, 16);
        QSignalSpy requested(&help, &HelpDispatcher::topicRequested);

        QTest::mousePress(&widget, Qt::RightButton);
        QCOMPARE(help.lastTopic(), 16);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toInt(), 16);
        // A right press that opens a topic must not also reach the widget, so the widget's own
        // handler stays at zero.
        QCOMPARE(widget.presses, 0);

        // Any other button passes through to the widget and raises no second topic request.
        QTest::mousePress(&widget, Qt::LeftButton);
        QCOMPARE(widget.presses, 1);
        QCOMPARE(requested.count(), 1);
    }

    void buttonAndContents() {
        HelpDispatcher help;
        QPushButton button;
        help.addButton(&button, 27);
        // A click on a registered button counts as asking for its topic, with no right press
        // needed.
        button.click();
        QCOMPARE(help.lastTopic(), 27);

        QSignalSpy contents(&help, &HelpDispatcher::contentsRequested);
        help.openContents();
        QCOMPARE(contents.count(), 1);
        // Asking for the contents replaces the button's topic 27 as the last topic.
        QCOMPARE(help.lastTopic(), HelpDispatcher::contentsTopic);
    }
};

QTEST_MAIN(HelpDispatcherTest)
#include "helpdispatchertest.moc"
