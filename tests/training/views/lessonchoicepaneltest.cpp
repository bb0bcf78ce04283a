// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonchoicepanel.h"

#include "fakes/requirechild.h"
#include "training/lessonbook.h"
#include "training/lessonchooser.h"
#include "training/randompool.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace kalventor::training;

// Builds a LessonChoicePanel over a LessonChooser and a fresh LessonBook and RandomPool, and
// checks how it pages through lessons twenty at a time. startAt sets the chooser's page and
// selected row, then refreshes the panel so it shows them. Tests send key clicks, wheel events and
// mouse clicks, then read back the list, the edit field, the number column in Label3 and the
// panel's signals. firstNumber gives the number of a page's first lesson, such as "#21" for page
// 2, which tells a test which page is shown.
class LessonChoicePanelTest : public QObject {
    Q_OBJECT

private:
    // Children are looked up by object name under the panel through requireChild.
    template <typename T = QWidget> T* find(const QString& name) const {
        return kalventor::test::requireChild<T>(m_panel.get(), name);
    }
    [[nodiscard]] QLineEdit* edit() const { return find<QLineEdit>("BoxCaracteresChoixEdit"); }
    [[nodiscard]] QListWidget* list() const { return find<QListWidget>("BoxCaracteresChoixList"); }
    [[nodiscard]] QString firstNumber() const {
        // Label3 holds one lesson number per line, so its first line identifies the page.
        return find<QLabel>("Label3")->text().section(QLatin1Char('\n'), 0, 0);
    }
    void startAt(int page, int row) {
        m_chooser->setPage(page);
        m_chooser->selectItem(row);
        // The refresh comes after both chooser changes so the panel shows the new page and row
        // together.
        m_panel->refresh();
    }
    void wheel(int delta) {
        // The event sits at (5, 5) in the viewport with only a vertical angle delta; 120 is one
        // standard wheel notch, positive turning forward.
        QWheelEvent turn(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, which receives the list's wheel events.
        QApplication::sendEvent(list()->viewport(), &turn);
    }

    LessonBook m_book;
    RandomPool m_pool;
    std::unique_ptr<LessonChooser> m_chooser;
    std::unique_ptr<LessonChoicePanel> m_panel;

private Q_SLOTS:
    void init() {
        // Book and pool are replaced so a change made by one test, such as switching to the Koch
        // set, does not carry into the next.
        m_book = LessonBook();
        m_pool = RandomPool();
        m_chooser = std::make_unique<LessonChooser>(m_book, m_pool);
        m_panel = std::make_unique<LessonChoicePanel>(*m_chooser, m_book);
    }
    void cleanup() {
        // The panel goes before the chooser it was built on.
        m_panel.reset();
        m_chooser.reset();
    }

    void showsTwentyLessonsOfAPage() {
        // Page 1 has twenty rows starting with "endx0"; its minus button is disabled and its plus
        // button enabled.
        QCOMPARE(list()->count(), 20);
        QCOMPARE(list()->item(0)->text(), QStringLiteral("endx0"));
        QCOMPARE(find<QLabel>("Label3")->text().split(QLatin1Char('\n')).size(), 20);
        QCOMPARE(firstNumber(), QStringLiteral("#01"));
        QVERIFY(!find("SpeedButtonChoixMoins")->isEnabled());
        QVERIFY(find("SpeedButtonChoixPlus")->isEnabled());
        QCOMPARE(find<QLabel>("LabelCurrentLessonSet")->text(),
                 QStringLiteral("The current set of lessons is: LOCAL"));
        QCOMPARE(find("BoxCaracteresChoix")->toolTip(),
                 QStringLiteral("Double-click to enter the lesson. Right click to create or to "
                                "modify the selected lesson"));
    }

    void kochPageThreeShowsTwoLessons() {
        m_book.setActiveSet(LessonSetKind::Koch);
        // Page 3 of the Koch set starts at lesson 41; row 1 shows the default Koch order, rows 2
        // to 19 hold a single space, and plus is disabled because no page follows.
        startAt(3, 0);
        QCOMPARE(find<QLabel>("LabelCurrentLessonSet")->text(),
                 QStringLiteral("The current set of lessons is: KOCH"));
        QCOMPARE(firstNumber(), QStringLiteral("#41"));
        QCOMPARE(list()->item(1)->text(), LessonBook::defaultKochOrder());
        for (int row = 2; row < 20; ++row) {
            QCOMPARE(list()->item(row)->text(), QStringLiteral(" "));
        }
        QVERIFY(!find("SpeedButtonChoixPlus")->isEnabled());
    }

    void keysMoveThroughTheLessons_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<bool>("beep");
        // Each row starts at a page and row, presses a key with or without Alt, and expects the
        // page, the row and whether a beep was asked for. Up from page 2 row 0 lands on page 1 row
        // 19, Down from page 1 row 19 lands on page 2 row 0, and at the first lesson of page 1 or
        // the last of page 3 the selection stays and the panel beeps. Alt moves a whole page to
        // row 0, and Alt+Up on page 1 keeps row 7 without a beep.
        QTest::newRow("up on the first lesson of page 1")
            << 1 << 0 << int(Qt::Key_Up) << false << "#01" << 0 << true;
        QTest::newRow("up on the first lesson of page 2")
            << 2 << 0 << int(Qt::Key_Up) << false << "#01" << 19 << false;
        QTest::newRow("up within a page")
            << 2 << 5 << int(Qt::Key_Up) << false << "#21" << 4 << false;
        QTest::newRow("down on the last lesson of page 1")
            << 1 << 19 << int(Qt::Key_Down) << false << "#21" << 0 << false;
        QTest::newRow("down on the last lesson of page 3")
            << 3 << 19 << int(Qt::Key_Down) << false << "#41" << 19 << true;
        QTest::newRow("alt+down") << 1 << 7 << int(Qt::Key_Down) << true << "#21" << 0 << false;
        QTest::newRow("alt+up") << 3 << 7 << int(Qt::Key_Up) << true << "#21" << 0 << false;
        QTest::newRow("alt+up on page 1")
            << 1 << 7 << int(Qt::Key_Up) << true << "#01" << 7 << false;
    }
    void keysMoveThroughTheLessons() {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(bool, alt);
        QFETCH(QString, number);
        QFETCH(int, expectedRow);
        QFETCH(bool, beep);
        startAt(page, row);
        QSignalSpy beeps(m_panel.get(), &LessonChoicePanel::beepRequested);
        QTest::keyClick(edit(), Qt::Key(key), alt ? Qt::AltModifier : Qt::NoModifier);
        QCOMPARE(firstNumber(), number);
        QCOMPARE(list()->currentRow(), expectedRow);
        // Whatever the move, the edit field shows the text of the row now selected.
        QCOMPARE(edit()->text(), list()->item(expectedRow)->text());
        QCOMPARE(beeps.count(), beep ? 1 : 0);
    }

    void wheelMovesTheSelectionAcrossPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("expectedRow");
        // Forward (+120) moves like Up and backward (-120) like Down, crossing pages the same way:
        // page 2 row 0 forward goes to page 1 row 19. At either end of the lessons the selection
        // stays put, the wheel never beeps, and a zero delta changes nothing.
        QTest::newRow("forward from the first lesson of page 2") << 2 << 0 << 120 << "#01" << 19;
        QTest::newRow("backward from the last lesson of page 1") << 1 << 19 << -120 << "#21" << 0;
        QTest::newRow("forward within a page") << 1 << 3 << 120 << "#01" << 2;
        QTest::newRow("forward from the first lesson of page 1") << 1 << 0 << 120 << "#01" << 0;
        QTest::newRow("backward from the last lesson of page 3") << 3 << 19 << -120 << "#41" << 19;
        QTest::newRow("no turn") << 2 << 5 << 0 << "#21" << 5;
    }
    void wheelMovesTheSelectionAcrossPages() {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, delta);
        QFETCH(QString, number);
        QFETCH(int, expectedRow);
        startAt(page, row);
        QSignalSpy beeps(m_panel.get(), &LessonChoicePanel::beepRequested);
        wheel(delta);
        QCOMPARE(firstNumber(), number);
        QCOMPARE(list()->currentRow(), expectedRow);
        QCOMPARE(beeps.count(), 0);
    }

    void typingIsLowerCasedWithoutSpaces() {
        edit()->clear();
        // Typed letters are lower-cased and spaces dropped, so "AB C" becomes "abc".
        QTest::keyClicks(edit(), QStringLiteral("AB C"));
        QCOMPARE(edit()->text(), QStringLiteral("abc"));
        edit()->setCursorPosition(1);
        // Inserting "X" at position 1 gives "axbc" with the cursor just after it at 2, and the
        // chooser receives the same text.
        QTest::keyClicks(edit(), QStringLiteral("X"));
        QCOMPARE(edit()->text(), QStringLiteral("axbc"));
        QCOMPARE(edit()->cursorPosition(), 2);
        QCOMPARE(m_chooser->text(), QStringLiteral("axbc"));
    }

    void pageButtonsTurnPages() {
        // Plus turns to the next page and selects row 0; from page 3 it is disabled.
        QTest::mouseClick(find("SpeedButtonChoixPlus"), Qt::LeftButton);
        QCOMPARE(firstNumber(), QStringLiteral("#21"));
        QCOMPARE(list()->currentRow(), 0);
        QVERIFY(find("SpeedButtonChoixMoins")->isEnabled());
        QTest::mouseClick(find("SpeedButtonChoixPlus"), Qt::LeftButton);
        QCOMPARE(firstNumber(), QStringLiteral("#41"));
        QVERIFY(!find("SpeedButtonChoixPlus")->isEnabled());
        // showPageButtonsOfFirstPage sets the buttons as for page 1 although the panel is on page
        // 3.
        m_panel->showPageButtonsOfFirstPage();
        QVERIFY(!find("SpeedButtonChoixMoins")->isEnabled());
        QVERIFY(find("SpeedButtonChoixPlus")->isEnabled());
    }

    void pickingAndClosingAreAnnounced() {
        QSignalSpy ok(m_panel.get(), &LessonChoicePanel::okClicked);
        QSignalSpy cancel(m_panel.get(), &LessonChoicePanel::cancelClicked);
        QSignalSpy settings(m_panel.get(), &LessonChoicePanel::lessonSettingsRequested);
        QSignalSpy help(m_panel.get(), &LessonChoicePanel::helpClicked);
        QListWidget* lessons = list();
        const QPoint third = lessons->visualItemRect(lessons->item(2)).center();
        // A single click copies the third row's text into the edit field but emits no okClicked; a
        // double click does.
        QTest::mouseClick(lessons->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(edit()->text(), QStringLiteral("endx0tawp1"));
        QCOMPARE(ok.count(), 0);
        QTest::mouseDClick(lessons->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(ok.count(), 1);
        // A right click asks for lesson settings with the lesson number counted from 1, so 3 for
        // the third row; ButtonSetLesson asks with 0.
        QTest::mouseClick(lessons->viewport(), Qt::RightButton, {}, third);
        QCOMPARE(settings.takeFirst().at(0).toInt(), 3);
        QTest::mouseClick(find("ButtonSetLesson"), Qt::LeftButton);
        QCOMPARE(settings.takeFirst().at(0).toInt(), 0);
        // Return in the edit and the OK button each emit okClicked, bringing the count to 3;
        // Escape and ButtonCancelChoix each emit cancelClicked.
        QTest::keyClick(edit(), Qt::Key_Return);
        QTest::mouseClick(find("ButtonChoixCaractereOK"), Qt::LeftButton);
        QCOMPARE(ok.count(), 3);
        QTest::keyClick(edit(), Qt::Key_Escape);
        QTest::mouseClick(find("ButtonCancelChoix"), Qt::LeftButton);
        QCOMPARE(cancel.count(), 2);
        QTest::mouseClick(find("SpeedButtonHelpChoixRanom"), Qt::LeftButton);
        QCOMPARE(help.count(), 1);
    }
};

QTEST_MAIN(LessonChoicePanelTest)
#include "lessonchoicepaneltest.moc"
