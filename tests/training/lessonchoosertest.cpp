// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/lessonchooser.h"

#include "training/randompool.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalventor::training;
using Navigation = LessonChooser::Navigation;

// Each test slot gets fresh objects, because Qt Test calls init() before every test function. The
// chooser holds the book and the pool it was built with, and a test changes them through these
// fields.
class LessonChooserTest : public QObject {
    Q_OBJECT
private:
    LessonBook m_book;
    RandomPool m_pool;
    std::unique_ptr<LessonChooser> m_chooser;

private Q_SLOTS:
    void init() {
        m_book = LessonBook();
        m_pool = RandomPool();
        // The chooser is built only after the book and the pool are replaced, so it is bound to
        // this test's objects and not to the previous test's.
        m_chooser = std::make_unique<LessonChooser>(m_book, m_pool);
    }

    // Each row pairs the typed text with the bytes the pool must hold afterwards. Upper case folds
    // to lower ("ABC" gives "abc"), repeated characters stay ("aab"), and '#' is dropped ("a#b"
    // gives "ab").
    void applyingTypedCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("upper case") << QStringLiteral("ABC") << QByteArray("abc");
        QTest::newRow("repeats") << QStringLiteral("aab") << QByteArray("aab");
        QTest::newRow("unknown dropped") << QStringLiteral("a#b") << QByteArray("ab");
        // not in the code page: dropped, never drilled as its default character "?"
        QTest::newRow("outside the code page")
            << QString::fromUtf8("a\u0142\u0142b") << QByteArray("ab");
    }
    void applyingTypedCharacters() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, chosen);
        // The spy is attached before the click, so exactly the one emission caused by the click is
        // counted.
        QSignalSpy applied(m_chooser.get(), &LessonChooser::chosenCharactersApplied);
        m_chooser->setText(typed);
        // The OK click returns true when the text was taken, and it copies the text into the pool.
        QVERIFY(m_chooser->ButtonChoixCaractereOKClick());
        QCOMPARE(QByteArray::fromStdString(m_pool.chosenCharacters()), chosen);
        QCOMPARE(applied.count(), 1);
        // Typed text in these rows is not shown as a lesson, so the caption reads the plain phrase
        // with its leading space.
        QCOMPARE(m_chooser->caption().text(), QStringLiteral(" Chosen characters"));
    }

    // Both an empty field and a field holding only a space count as having no text.
    void emptyTextIsRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one space") << QStringLiteral(" ");
    }
    void emptyTextIsRefused() {
        QFETCH(QString, text);
        // The pool is preloaded with "xyz" so the test can show that a refused click leaves the
        // earlier choice in place.
        m_pool.applyChosenCharacters("xyz");
        m_chooser->setText(text);
        QVERIFY(!m_chooser->ButtonChoixCaractereOKClick());
        QCOMPARE(m_pool.chosenCharacters(), std::string("xyz"));
    }

    void lessonOnPageTwoIsNamedByItsNumber_data() {
        QTest::addColumn<bool>("koch");
        QTest::addColumn<QString>("caption");
        QTest::newRow("local") << false << QStringLiteral(" Lesson #25 (local)");
        QTest::newRow("koch") << true << QStringLiteral(" Lesson #25 (Koch)");
    }
    void lessonOnPageTwoIsNamedByItsNumber() {
        QFETCH(bool, koch);
        QFETCH(QString, caption);
        // Lesson 25 is stored in the local set. The expected text is read back through
        // m_book.lesson(25), so the comparison holds whichever set is active.
        m_book.setLocalLesson(25, QStringLiteral("qrz"));
        m_book.setActiveSet(koch ? LessonSetKind::Koch : LessonSetKind::Local);
        // The plus button moves from page 1 to page 2. Items on page 2 hold lessons 21 to 40, so
        // item 4 is lesson 25.
        QVERIFY(m_chooser->SpeedButtonChoixPlusClick());
        m_chooser->selectItem(4);
        // Selecting an item copies its lesson text into the edit field.
        QCOMPARE(m_chooser->text(), m_book.lesson(25));
        QVERIFY(m_chooser->ButtonChoixCaractereOKClick());
        QCOMPARE(m_chooser->caption().text(), caption);
        QCOMPARE(m_chooser->caption().lessonNumber(), 25);
        QCOMPARE(QString::fromStdString(m_pool.chosenCharacters()), m_book.lesson(25));
        // The caption can be rebuilt with other words. Only the lesson word and the local word are
        // given here, so only the part before the set name is checked.
        LessonCaptionWords french;
        french.lesson = QStringLiteral("Leçon");
        french.local = QStringLiteral("locale");
        QVERIFY(m_chooser->caption().text(french).startsWith(QStringLiteral(" Leçon #25 (")));
    }

    void thePickedItemNamesATextTwoLessonsShare() {
        m_chooser->selectItem(14); // lesson 15 = lesson 7
        QVERIFY(m_chooser->ButtonChoixCaractereOKClick());
        // Item 14 and item 6 hold the same text. The caption number follows the selected item (15,
        // then 7), not the first lesson with that text.
        QCOMPARE(m_chooser->caption().lessonNumber(), 15);
        m_chooser->selectItem(6);
        QVERIFY(m_chooser->ButtonChoixCaractereOKClick());
        QCOMPARE(m_chooser->caption().lessonNumber(), 7);
        // typed while another item is selected: the last equal item names it
        m_chooser->selectItem(0);
        m_chooser->setText(QStringLiteral("endx0tawp1mgzq2iuvh3"));
        QVERIFY(m_chooser->ButtonChoixCaractereOKClick());
        QCOMPARE(m_chooser->caption().lessonNumber(), 15);
    }

    // Each row gives a page and item, the arrow direction, the expected result, and the page and
    // item afterwards. There are 3 pages of 20 items. Up from item 0 of page 2 lands on item 19 of
    // page 1, while down from item 19 of page 3 is refused because no page follows it.
    void arrowsAtTheEdgesOfAPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("newPage");
        QTest::addColumn<int>("newItem");
        QTest::newRow("up on the first item of page 1")
            << 1 << 0 << false << int(Navigation::Refused) << 1 << 0;
        QTest::newRow("up on the first item of page 2")
            << 2 << 0 << false << int(Navigation::Moved) << 1 << 19;
        QTest::newRow("up inside a page") << 2 << 5 << false << int(Navigation::Moved) << 2 << 4;
        QTest::newRow("down on the last item of page 3")
            << 3 << 19 << true << int(Navigation::Refused) << 3 << 19;
        QTest::newRow("down on the last item of page 1")
            << 1 << 19 << true << int(Navigation::Moved) << 2 << 0;
    }
    void arrowsAtTheEdgesOfAPage() {
        QFETCH(int, page);
        QFETCH(int, item);
        QFETCH(bool, down);
        QFETCH(int, result);
        QFETCH(int, newPage);
        QFETCH(int, newItem);
        m_chooser->setPage(page);
        m_chooser->selectItem(item);
        // Navigation is compared as int because the data column holds ints.
        QCOMPARE(int(down ? m_chooser->keyDown() : m_chooser->keyUp()), result);
        QCOMPARE(m_chooser->page(), newPage);
        QCOMPARE(m_chooser->selectedIndex(), newItem);
        // After any result, even a refused one, the edit text and the lesson number follow the
        // resulting item. For example, item 19 of page 1 is lesson 20.
        QCOMPARE(m_chooser->text(), m_chooser->items().at(newItem));
        QCOMPARE(m_chooser->selectedLessonNumber(), LessonBook::lessonNumber(newItem, newPage));
    }

    // The chooser starts on page 1, so the minus button is refused. Alt+Up reports Ignored rather
    // than Refused, while Alt+Down moves forward a page, so the next plus click reaches page 3,
    // the last one.
    void pageButtonsAndAltArrows() {
        QVERIFY(!m_chooser->previousPageEnabled());
        QVERIFY(!m_chooser->SpeedButtonChoixMoinsClick());
        QCOMPARE(m_chooser->altUp(), Navigation::Ignored);
        QCOMPARE(m_chooser->altDown(), Navigation::Moved);
        QVERIFY(m_chooser->SpeedButtonChoixPlusClick());
        QCOMPARE(m_chooser->page(), 3);
        QVERIFY(!m_chooser->nextPageEnabled());
        QVERIFY(!m_chooser->SpeedButtonChoixPlusClick());
        // A page change selects the first item of the new page.
        QCOMPARE(m_chooser->selectedIndex(), 0);
        // The side label lists two-digit lesson numbers, one per line: #41 to #60 on page 3 and
        // #01 upward on page 1.
        QVERIFY(m_chooser->pageNumbersLabel().startsWith(QStringLiteral("#41\n#42\n")));
        QVERIFY(m_chooser->pageNumbersLabel().endsWith(QStringLiteral("#60")));
        // Page 7 does not exist, and the chooser ends up on page 1.
        m_chooser->setPage(7);
        QCOMPARE(m_chooser->page(), 1);
        QVERIFY(m_chooser->pageNumbersLabel().startsWith(QStringLiteral("#01\n#02")));
    }

    void cancelRestoresWhatWasShownAtOpening() {
        m_chooser->setPage(2);
        m_chooser->selectItem(3);
        // The snapshot is taken before open(), so cancel() must bring back what open() saw. That
        // includes the page, the selected item and the text changed after opening.
        const auto opened = m_chooser->state();
        m_chooser->open();
        m_chooser->keyDown();
        m_chooser->SpeedButtonChoixPlusClick();
        m_chooser->setText(QStringLiteral("xyz"));
        m_chooser->cancel();
        QCOMPARE(m_chooser->state(), opened);
    }

    void chosenCharSettingAndStartUp() {
        QCOMPARE(m_chooser->chosenCharSetting(), QString());
        m_chooser->setText(QStringLiteral("MGZQ2")); // as the CHOSEN_CHAR line is read
        // The setting keeps the text lower-cased: "MGZQ2" is stored as "mgzq2".
        QCOMPARE(m_chooser->chosenCharSetting(), QStringLiteral("mgzq2"));
        // After start-up, the stored text is matched to a lesson. "mgzq2" is item 3 of page 1,
        // that is lesson 4, and it is applied to the pool.
        m_chooser->applyAfterStartUp();
        QCOMPARE(m_chooser->selectedIndex(), 3);
        QCOMPARE(m_chooser->caption().lessonNumber(), 4);
        QCOMPARE(m_pool.chosenCharacters(), std::string("mgzq2"));

        // A text that starts with a space gives an empty setting.
        m_chooser->setText(QStringLiteral(" abc"));
        QCOMPARE(m_chooser->chosenCharSetting(), QString());
        // An 80-character text is cut to maxTextLength.
        m_chooser->setText(QString(80, QLatin1Char('a')));
        QCOMPARE(m_chooser->text().size(), LessonChooser::maxTextLength);
    }
};

QTEST_GUILESS_MAIN(LessonChooserTest)
#include "lessonchoosertest.moc"
