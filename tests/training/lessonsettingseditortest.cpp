// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/lessonsettingseditor.h"

#include "training/randompool.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalventor::training;
using NumberCheck = LessonSettingsEditor::NumberCheck;

// The editor works on the same book and the same chooser as this test, so the test checks its
// effects through m_book and m_chooser.
class LessonSettingsEditorTest : public QObject {
    Q_OBJECT
private:
    LessonBook m_book;
    RandomPool m_pool;
    std::unique_ptr<LessonChooser> m_chooser;
    std::unique_ptr<LessonSettingsEditor> m_editor;

private Q_SLOTS:
    void init() {
        m_book = LessonBook();
        m_pool = RandomPool();
        m_chooser = std::make_unique<LessonChooser>(m_book, m_pool);
        // The chooser must exist before the editor, which keeps a reference to it. Because init()
        // opens the editor, every test starts with it open.
        m_editor = std::make_unique<LessonSettingsEditor>(m_book, *m_chooser);
        m_editor->open();
    }

    // Each row gives the typed number, the check result, the accepted number and the field texts
    // shown afterwards. A non-number is cleared from the field, while "0" and "61" stay in the
    // field but leave the number at 0. Lesson 40 is accepted even though its text is empty.
    void lessonNumberField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("numberText");
        QTest::addColumn<QString>("lessonText");
        QTest::newRow("empty") << QString() << int(NumberCheck::Empty) << 0 << QString()
                               << QString();
        QTest::newRow("lesson 3") << QStringLiteral("3") << int(NumberCheck::Accepted) << 3
                                  << QStringLiteral("3") << QStringLiteral("endx0tawp1");
        QTest::newRow("empty lesson 40") << QStringLiteral("40") << int(NumberCheck::Accepted) << 40
                                         << QStringLiteral("40") << QString();
        QTest::newRow("not a number")
            << QStringLiteral("x") << int(NumberCheck::Refused) << 0 << QString() << QString();
        QTest::newRow("61") << QStringLiteral("61") << int(NumberCheck::Refused) << 0
                            << QStringLiteral("61") << QString();
        QTest::newRow("0") << QStringLiteral("0") << int(NumberCheck::Refused) << 0
                           << QStringLiteral("0") << QString();
    }
    void lessonNumberField() {
        QFETCH(QString, typed);
        QFETCH(int, check);
        QFETCH(int, numero);
        QFETCH(QString, numberText);
        QFETCH(QString, lessonText);
        QCOMPARE(int(m_editor->EditNumeroLessonChange(typed)), check);
        QCOMPARE(m_editor->numero(), numero);
        QCOMPARE(m_editor->numberText(), numberText);
        QCOMPARE(m_editor->lessonText(), lessonText);
    }

    void enterStoresTheLessonAndAppliesTheChosenText() {
        QVERIFY(!m_editor->ButtonLocalLessonEnterClick()); // no number yet
        m_chooser->setText(QStringLiteral("qrz"));
        m_editor->EditNumeroLessonChange(QStringLiteral("5"));
        // The character field drops spaces and lower-cases, so "Q R  Z" becomes "qrz".
        m_editor->EditCaractereLessonChange(QStringLiteral("Q R  Z"));
        QCOMPARE(m_editor->lessonText(), QStringLiteral("qrz"));
        QSignalSpy applied(m_chooser.get(), &LessonChooser::chosenCharactersApplied);
        // Enter stores local lesson 5, selects its item (index 4 on page 1) and applies it once to
        // the chooser.
        QVERIFY(m_editor->ButtonLocalLessonEnterClick());
        QCOMPARE(m_book.localLesson(5), QStringLiteral("qrz"));
        QCOMPARE(m_chooser->selectedIndex(), 4);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(m_chooser->caption().lessonNumber(), 5);

        m_editor->EditNumeroLessonChange(QStringLiteral("5"));
        // An empty lesson text is stored and listed as a single space.
        m_editor->EditCaractereLessonChange(QString());
        QVERIFY(m_editor->ButtonLocalLessonEnterClick());
        QCOMPARE(m_book.localLesson(5), QStringLiteral(" "));
        QCOMPARE(m_chooser->items().at(4), QStringLiteral(" "));
    }

    void exitWithKochAndAnEmptyOrderStaysOpen() {
        // With Koch checked and an order of only spaces, exit returns false and the editor stays
        // open.
        m_editor->setKochChecked(true);
        m_editor->changeKochOrder(QStringLiteral("  "));
        QVERIFY(!m_editor->ButtonLocalLessonExitClick());
        QVERIFY(m_editor->isOpen());
    }

    // The chooser is left on page 2 so the test can show that switching sets returns it to page 1.
    // Exit then applies Koch lesson 1, "km", once.
    void exitWithANewSetAppliesItsFirstLesson() {
        m_chooser->setPage(2);
        QSignalSpy applied(m_chooser.get(), &LessonChooser::chosenCharactersApplied);
        m_editor->setKochChecked(true);
        QVERIFY(m_editor->ButtonLocalLessonExitClick());
        QVERIFY(!m_editor->isOpen());
        QCOMPARE(m_chooser->page(), 1);
        QCOMPARE(m_chooser->text(), QStringLiteral("km"));
        QCOMPARE(applied.count(), 1);
        QCOMPARE(m_chooser->caption().text(), QStringLiteral(" Lesson #1 (Koch)"));
        QCOMPARE(m_pool.chosenCharacters(), std::string("km"));
    }

    void exitWithKochUnchangedOnlyCloses() {
        // Koch is already active before open(), so exit changes no set and applies no lesson.
        m_book.setActiveSet(LessonSetKind::Koch);
        m_editor->open();
        QSignalSpy applied(m_chooser.get(), &LessonChooser::chosenCharactersApplied);
        QVERIFY(m_editor->ButtonLocalLessonExitClick());
        QCOMPARE(applied.count(), 0);
    }

    // Cancel restores the Koch check box, the Koch order and the chooser's page and item. Lesson
    // 50, entered with Enter before the cancel, stays in the book.
    void cancelUndoesTheSetAndOrderButKeepsEnteredLessons() {
        m_chooser->setPage(3);
        m_chooser->selectItem(2);
        const auto shown = m_chooser->state();
        m_editor->open();
        m_editor->EditNumeroLessonChange(QStringLiteral("50"));
        m_editor->EditCaractereLessonChange(QStringLiteral("abc"));
        m_editor->ButtonLocalLessonEnterClick();
        m_editor->setKochChecked(true);
        m_editor->changeKochOrder(QStringLiteral("xyz"));
        m_editor->BitBtnCancelKOCHClick();
        QVERIFY(!m_editor->kochChecked());
        QCOMPARE(m_book.kochOrder(), LessonBook::defaultKochOrder());
        QCOMPARE(m_chooser->state(), shown);
        QCOMPARE(m_book.localLesson(50), QStringLiteral("abc"));
        QVERIFY(!m_editor->isOpen());
    }

    void defaultKochOrderButton() {
        m_editor->changeKochOrder(QStringLiteral("ab"));
        m_editor->BitBtnDefaultKochClick();
        QCOMPARE(m_book.kochOrder(), LessonBook::defaultKochOrder());
        // Koch lesson n holds n + 1 characters: lesson 1 is "km" and lesson 42 has 43 characters.
        QCOMPARE(m_book.kochLesson(42).size(), 43);
    }
};

QTEST_GUILESS_MAIN(LessonSettingsEditorTest)
#include "lessonsettingseditortest.moc"
