// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonsettingspanel.h"

#include "fakes/requirechild.h"
#include "training/lessonbook.h"
#include "training/lessonchooser.h"
#include "training/lessonsettingseditor.h"
#include "training/randompool.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace kalventor::training;

// Puts a LessonSettingsPanel over a LessonSettingsEditor opened in init, on a fresh LessonBook,
// and checks both of its parts: local lessons chosen by number and edited as text, and the Koch
// order with its reset. Tests type into the named fields with key events so the panel's input
// filtering runs, then check field text, the book's stored lessons and active set, and the panel's
// beep, store, set-change and button signals.
class LessonSettingsPanelTest : public QObject {
    Q_OBJECT

private:
    template <typename T = QWidget> T* find(const QString& name) const {
        return kalventor::test::requireChild<T>(m_panel.get(), name);
    }
    [[nodiscard]] QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }
    // Clearing by select-all and Delete goes through key events, as a user would, so handlers that
    // react to typing run.
    void clearField(const QString& name) {
        field(name)->selectAll();
        QTest::keyClick(field(name), Qt::Key_Delete);
    }

    LessonBook m_book;
    RandomPool m_pool;
    std::unique_ptr<LessonChooser> m_chooser;
    std::unique_ptr<LessonSettingsEditor> m_editor;
    std::unique_ptr<LessonSettingsPanel> m_panel;

private Q_SLOTS:
    void init() {
        m_book = LessonBook();
        m_chooser = std::make_unique<LessonChooser>(m_book, m_pool);
        m_editor = std::make_unique<LessonSettingsEditor>(m_book, *m_chooser);
        m_panel = std::make_unique<LessonSettingsPanel>(*m_editor, m_book);
        m_editor->open();
    }
    void cleanup() {
        m_panel.reset();
        m_editor.reset();
        m_chooser.reset();
    }

    void lessonNumberShowsItsLesson_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<bool>("beep");
        // Each row types into the empty number field and expects the field text, the lesson text
        // shown and whether any beep came. Lesson 2 shows "tawp1" and lesson 25 is empty without a
        // beep; a letter is refused and beeps, and 61 or 0 stay in the field but beep and show no
        // lesson.
        QTest::newRow("a built-in lesson") << "2"
                                           << "2"
                                           << "tawp1" << false;
        QTest::newRow("an empty lesson") << "25"
                                         << "25"
                                         << "" << false;
        QTest::newRow("not a number") << "a"
                                      << ""
                                      << "" << true;
        QTest::newRow("above 60") << "61"
                                  << "61"
                                  << "" << true;
        QTest::newRow("zero") << "0"
                              << "0"
                              << "" << true;
    }
    void lessonNumberShowsItsLesson() {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(QString, lesson);
        QFETCH(bool, beep);
        QSignalSpy beeps(m_panel.get(), &LessonSettingsPanel::beepRequested);
        QTest::keyClicks(field("EditNumeroLesson"), typed);
        QCOMPARE(field("EditNumeroLesson")->text(), number);
        QCOMPARE(field("EditCaractereLesson")->text(), lesson);
        // Only whether a beep came is compared, since each keystroke may beep.
        QCOMPARE(beeps.count() > 0, beep);
    }

    void lessonTextLosesItsSpacesAsTyped() {
        // Choosing lesson 30 first gives the text field a lesson to edit.
        QTest::keyClicks(field("EditNumeroLesson"), QStringLiteral("30"));
        QTest::keyClicks(field("EditCaractereLesson"), QStringLiteral("Ab c"));
        QCOMPARE(field("EditCaractereLesson")->text(), QStringLiteral("abc"));
        field("EditCaractereLesson")->setCursorPosition(1);
        // Typing " Q" at position 1 drops the space and lower-cases the letter, giving "aqbc" with
        // the cursor at 2.
        QTest::keyClicks(field("EditCaractereLesson"), QStringLiteral(" Q"));
        QCOMPARE(field("EditCaractereLesson")->text(), QStringLiteral("aqbc"));
        QCOMPARE(field("EditCaractereLesson")->cursorPosition(), 2);
    }

    void enterStoresTheLessonOrBeeps() {
        QSignalSpy beeps(m_panel.get(), &LessonSettingsPanel::beepRequested);
        QSignalSpy stored(m_panel.get(), &LessonSettingsPanel::lessonStored);
        // Enter with no lesson number beeps and stores nothing.
        QTest::mouseClick(find("ButtonLocalLessonEnter"), Qt::LeftButton);
        QCOMPARE(beeps.count(), 1);
        QCOMPARE(stored.count(), 0);

        QTest::keyClicks(field("EditNumeroLesson"), QStringLiteral("25"));
        QTest::keyClicks(field("EditCaractereLesson"), QStringLiteral("qrs"));
        // Return in the text field stores "qrs" as local lesson 25 and selects the number field's
        // text.
        QTest::keyClick(field("EditCaractereLesson"), Qt::Key_Return);
        QCOMPARE(stored.count(), 1);
        QCOMPARE(m_book.localLesson(25), QStringLiteral("qrs"));
        QCOMPARE(field("EditNumeroLesson")->selectedText(), QStringLiteral("25"));

        // Storing an empty text sets the lesson back to LessonBook::emptyLesson().
        clearField(QStringLiteral("EditCaractereLesson"));
        QTest::mouseClick(find("ButtonLocalLessonEnter"), Qt::LeftButton);
        QCOMPARE(m_book.localLesson(25), LessonBook::emptyLesson());
    }

    void rightClickedLessonNumberArrives() {
        // Setting number 7 from outside fills both fields, the text being lesson 7's
        // "endx0tawp1mgzq2iuvh3".
        m_panel->setLessonNumber(7);
        QCOMPARE(field("EditNumeroLesson")->text(), QStringLiteral("7"));
        QCOMPARE(field("EditCaractereLesson")->text(), QStringLiteral("endx0tawp1mgzq2iuvh3"));
    }

    void kochOrderIsTypedInLowerCaseAndCanBeReset() {
        QCOMPARE(field("editkochlist")->text(), LessonBook::defaultKochOrder());
        clearField(QStringLiteral("editkochlist"));
        // Koch order edits are lower-cased and reach the book at once: kochLesson(2) already reads
        // "abc".
        QTest::keyClicks(field("editkochlist"), QStringLiteral("ABC"));
        QCOMPARE(field("editkochlist")->text(), QStringLiteral("abc"));
        QCOMPARE(m_book.kochLesson(2), QStringLiteral("abc"));
        QCOMPARE(find("BitBtnDefaultKoch")->toolTip(), QStringLiteral("Reset"));
        // BitBtnDefaultKoch puts the default Koch order back in the field.
        QTest::mouseClick(find("BitBtnDefaultKoch"), Qt::LeftButton);
        QCOMPARE(field("editkochlist")->text(), LessonBook::defaultKochOrder());
    }

    void theTwoSetBoxesAlwaysDisagree() {
        QSignalSpy changed(m_panel.get(), &LessonSettingsPanel::lessonSetChanged);
        auto* koch = find<QCheckBox>("CheckBoxKOCH");
        auto* local = find<QCheckBox>("CheckBoxLOCAL");
        QVERIFY(local->isChecked() && !koch->isChecked());
        // A click on either box flips both, even on the box already checked. lessonSetChanged
        // carries true when Koch becomes active and false when LOCAL does, once per click.
        QTest::mouseClick(koch, Qt::LeftButton);
        QVERIFY(koch->isChecked() && !local->isChecked());
        QCOMPARE(m_book.activeSet(), LessonSetKind::Koch);
        QTest::mouseClick(koch, Qt::LeftButton);
        QVERIFY(!koch->isChecked() && local->isChecked());
        QTest::mouseClick(local, Qt::LeftButton);
        QVERIFY(koch->isChecked() && !local->isChecked());
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
    }

    void closingButtonsAreAnnounced() {
        QSignalSpy exit(m_panel.get(), &LessonSettingsPanel::exitClicked);
        QSignalSpy cancel(m_panel.get(), &LessonSettingsPanel::cancelClicked);
        QSignalSpy help(m_panel.get(), &LessonSettingsPanel::helpClicked);
        // Both exit buttons emit exitClicked; BitBtnCancelKOCH emits cancelClicked and
        // ButtonLocalLessonHelp helpClicked.
        QTest::mouseClick(find("ButtonLocalLessonExit"), Qt::LeftButton);
        QTest::mouseClick(find("ButtonKochExit"), Qt::LeftButton);
        QTest::mouseClick(find("BitBtnCancelKOCH"), Qt::LeftButton);
        QTest::mouseClick(find("ButtonLocalLessonHelp"), Qt::LeftButton);
        QCOMPARE(exit.count(), 2);
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(help.count(), 1);
    }
};

QTEST_MAIN(LessonSettingsPanelTest)
#include "lessonsettingspaneltest.moc"
