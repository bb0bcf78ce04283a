// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonpanels.h"

#include "training/lessonbook.h"
#include "training/lessonchooser.h"
#include "training/lessonsettingseditor.h"
#include "training/randompool.h"
#include "training/views/lessonhelpwindow.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace kalventor::training;

// Wires LessonPanels to a LessonChooser, a LessonSettingsEditor and two empty hidden frames inside
// a plain window, and checks that the choice and settings panels open one at a time. The chooser
// starts on the empty lesson so the cancel test can compare against it. Tests drive the panels
// through their menu entry points and named buttons found anywhere under the window, and watch
// quizPlayEnabled and helpRequested.
class LessonPanelsTest : public QObject {
    Q_OBJECT

private:
    // Both search the whole window by object name, so they find controls of whichever panel a
    // frame holds; they return null when nothing matches.
    QLineEdit* field(const QString& name) const { return m_window->findChild<QLineEdit*>(name); }
    QWidget* control(const QString& name) const { return m_window->findChild<QWidget*>(name); }

    LessonBook m_book;
    RandomPool m_pool;
    std::unique_ptr<LessonChooser> m_chooser;
    std::unique_ptr<LessonSettingsEditor> m_editor;
    std::unique_ptr<QWidget> m_window;
    // The frames are children of m_window, which owns and deletes them.
    QWidget* m_choiceFrame = nullptr;
    QWidget* m_settingsFrame = nullptr;
    std::unique_ptr<LessonPanels> m_panels;

private Q_SLOTS:
    void init() {
        m_book = LessonBook();
        m_chooser = std::make_unique<LessonChooser>(m_book, m_pool);
        m_chooser->setText(LessonBook::emptyLesson());
        m_editor = std::make_unique<LessonSettingsEditor>(m_book, *m_chooser);
        m_window = std::make_unique<QWidget>();
        m_choiceFrame = new QWidget(m_window.get());
        m_settingsFrame = new QWidget(m_window.get());
        // Each layout is created with its frame as parent, which installs it on that frame.
        new QVBoxLayout(m_choiceFrame);
        new QVBoxLayout(m_settingsFrame);
        m_choiceFrame->hide();
        m_settingsFrame->hide();
        // Frames lists the choice frame, the settings frame and the window, in that order.
        m_panels = std::make_unique<LessonPanels>(
            *m_chooser, *m_editor, m_book,
            LessonPanels::Frames{m_choiceFrame, m_settingsFrame, m_window.get()});
        m_window->show();
    }
    void cleanup() {
        // Panels go before the window that owns the frames, and the editor before the chooser it
        // was built on.
        m_panels.reset();
        m_window.reset();
        m_editor.reset();
        m_chooser.reset();
    }

    void oneLessonPanelAtATime() {
        QSignalSpy quizPlay(m_panels.get(), &LessonPanels::quizPlayEnabled);
        // Opening the choice panel turns quiz play off; closing it with closeOpenPanel turns it
        // back on, and closeOpenPanel returns false once no panel is open.
        m_panels->MenuChoixCaracteresClick();
        QVERIFY(m_panels->choiceOpen());
        QCOMPARE(quizPlay.takeLast().at(0).toBool(), false);
        // ButtonSetLesson swaps the choice panel for the settings panel.
        QTest::mouseClick(control(QStringLiteral("ButtonSetLesson")), Qt::LeftButton);
        QVERIFY(!m_panels->choiceOpen());
        QVERIFY(m_panels->settingsOpen());
        m_panels->MenuChoixCaracteresClick(); // the lesson settings close as with Exit
        QVERIFY(m_panels->choiceOpen());
        QVERIFY(!m_panels->settingsOpen());
        QVERIFY(m_panels->closeOpenPanel());
        QVERIFY(!m_panels->choiceOpen());
        QCOMPARE(quizPlay.last().at(0).toBool(), true);
        QVERIFY(!m_panels->closeOpenPanel());
    }

    void cancelRestoresTheTextOfTheOpening() {
        m_panels->MenuChoixCaracteresClick();
        // "qz" is typed onto the opening text; cancel restores that text and leaves the pool with
        // nothing chosen.
        QTest::keyClicks(field(QStringLiteral("BoxCaracteresChoixEdit")), QStringLiteral("qz"));
        QTest::mouseClick(control(QStringLiteral("ButtonCancelChoix")), Qt::LeftButton);
        QCOMPARE(m_chooser->text(), LessonBook::emptyLesson());
        QVERIFY(m_pool.chosenCount() == 0);

        m_panels->MenuChoixCaracteresClick();
        // Clearing first makes the text exactly "qz", which OK hands to the pool as its chosen
        // characters and closes the panel.
        field(QStringLiteral("BoxCaracteresChoixEdit"))->clear();
        QTest::keyClicks(field(QStringLiteral("BoxCaracteresChoixEdit")), QStringLiteral("qz"));
        QTest::mouseClick(control(QStringLiteral("ButtonChoixCaractereOK")), Qt::LeftButton);
        QVERIFY(!m_panels->choiceOpen());
        QCOMPARE(m_pool.chosenCharacters(), std::string("qz"));
    }

    void helpWindowTogglesAndAsksForTheLessonTopic() {
        QSignalSpy topics(m_panels.get(), &LessonPanels::helpRequested);
        m_panels->MenuChoixCaracteresClick();
        QTest::mouseClick(control(QStringLiteral("SpeedButtonHelpChoixRanom")), Qt::LeftButton);
        QVERIFY(m_panels->helpWindow().isVisible());
        QTest::mouseClick(
            m_panels->helpWindow().findChild<QWidget*>(QStringLiteral("ButtonMoreHelp")),
            Qt::LeftButton);
        // Cancelling the choice panel also hides the help window opened from it.
        QTest::mouseClick(control(QStringLiteral("ButtonCancelChoix")), Qt::LeftButton);
        QVERIFY(!m_panels->helpWindow().isVisible());

        // Local lesson 12 opens in the settings panel with text "+=?/9"; its help button asks for
        // topic 31, while ButtonMoreHelp asked for LessonPanels::helpTopic.
        m_panels->MenuLocallessonClick(12);
        QCOMPARE(field(QStringLiteral("EditCaractereLesson"))->text(), QStringLiteral("+=?/9"));
        QTest::mouseClick(control(QStringLiteral("ButtonLocalLessonHelp")), Qt::LeftButton);
        QCOMPARE(topics.size(), 2);
        QCOMPARE(topics.at(0).at(0).toInt(), LessonPanels::helpTopic);
        QCOMPARE(topics.at(1).at(0).toInt(), 31);
    }
};

QTEST_MAIN(LessonPanelsTest)
#include "lessonpanelstest.moc"
