// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/updown.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using kalventor::shell::UpDown;

class UpDownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepsWithinTheRange_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("to");
        // Range -15 to 0 with a step of 3: from -12 one click up gives -9 and one click down gives
        // -15.
        QTest::newRow("up") << -12 << true << -9;
        QTest::newRow("down") << -12 << false << -15;
        // A step past either end stops at it, as 0 + 3 stops at 0, and no positionChanged is sent
        // since nothing moved.
        QTest::newRow("up at the top") << 0 << true << 0;
        QTest::newRow("down at the bottom") << -15 << false << -15;
        // -14 - 3 = -17 lies below the range, so the result is the minimum, -15.
        QTest::newRow("off-step position is clamped") << -14 << false << -15;
    }
    void stepsWithinTheRange() {
        QFETCH(int, from);
        QFETCH(bool, up);
        QFETCH(int, to);
        UpDown arrows;
        arrows.setMinimum(-15);
        arrows.setMaximum(0);
        arrows.setIncrement(3);
        arrows.setPosition(from);
        QSignalSpy changed(&arrows, &UpDown::positionChanged);
        QSignalSpy clicked(&arrows, &UpDown::clicked);

        arrows.click(up ? UpDown::Button::Up : UpDown::Button::Down);

        QCOMPARE(arrows.position(), to);
        QCOMPARE(changed.count(), from == to ? 0 : 1);
        // the arrows' handler runs on every click, as the speed handler relies on
        QCOMPARE(clicked.count(), 1);
    }

    void buddyShowsAndTakesThePosition() {
        UpDown arrows;
        arrows.setMinimum(5);
        arrows.setMaximum(70);
        arrows.setPosition(12);
        QLineEdit edit;
        arrows.setBuddy(&edit);
        QCOMPARE(edit.text(), QStringLiteral("12"));

        edit.setText(QStringLiteral("25"));
        // Emitted by hand because setText alone does not emit editingFinished, which is when the
        // arrows take the typed value.
        Q_EMIT edit.editingFinished();
        QCOMPARE(arrows.position(), 25);

        edit.setText(QStringLiteral("99"));
        // 99 is above the maximum, so the position becomes 70 and the edit is rewritten to show
        // it.
        Q_EMIT edit.editingFinished();
        QCOMPARE(arrows.position(), 70);
        QCOMPARE(edit.text(), QStringLiteral("70"));

        edit.setText(QStringLiteral("fast"));
        // Text that is not a number leaves the position alone and puts the last position back into
        // the edit.
        Q_EMIT edit.editingFinished();
        QCOMPARE(arrows.position(), 70);
        QCOMPARE(edit.text(), QStringLiteral("70"));
    }

    void clickCountsFromATypedNumber() {
        UpDown arrows;
        arrows.setMinimum(5);
        arrows.setMaximum(70);
        QLineEdit edit;
        arrows.setBuddy(&edit);
        edit.setText(QStringLiteral("30"));
        // No editingFinished is sent, yet the click starts from the typed 30 and steps by the
        // default increment of 1 to 31.
        arrows.click(UpDown::Button::Up);
        QCOMPARE(arrows.position(), 31);
        QCOMPARE(edit.text(), QStringLiteral("31"));
    }

    void narrowingTheRangeMovesThePosition() {
        UpDown arrows;
        arrows.setPosition(50);
        arrows.setMaximum(20);
        QCOMPARE(arrows.position(), 20);
        // A minimum above the current maximum raises the maximum with it, so both ends and the
        // position meet at 30.
        arrows.setMinimum(30);
        QCOMPARE(arrows.position(), 30);
        QCOMPARE(arrows.maximum(), 30);
    }
};

QTEST_MAIN(UpDownTest)
#include "updowntest.moc"
