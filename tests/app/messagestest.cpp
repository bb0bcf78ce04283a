// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/messageswiring.h"
#include "app/settings/settings.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "shell/paneldocking.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using kalventor::shell::ModeChoice;
using kalventor::test::requireChild;

// Each test runs against a whole program that init builds and cleanup destroys, so memories, panel
// state and the fake sound card never carry over from one test to the next.
class MessagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_program = std::make_unique<kalventor::test::TestProgram>();
        m_program->start();
    }
    void cleanup() { m_program.reset(); }

    // Typing into a memory's edit box updates its button's tooltip at once. Clicking the button
    // copies the memory into the text box, which plays it and keeps the Random mode button
    // disabled until the fake card has completed every write.
    void buttonSendsItsMemoryThroughTheTextBox() {
        QTest::keyClicks(line("EditMsg2"), QStringLiteral("cq de f5abc"));
        QCOMPARE(button("ButtonMsg2")->toolTip(), QStringLiteral("cq de f5abc"));
        QTest::keyClicks(line("Editcaractere"), QStringLiteral("x"));
        // Finishes playing the typed x, so the replay below starts with nothing in progress.
        card().completeAll();

        button("ButtonMsg3")->click(); // an empty memory sends nothing
        QCOMPARE(line("Editcaractere")->text(), QStringLiteral("x"));
        button("ButtonMsg2")->click();
        QCOMPARE(line("Editcaractere")->text(), QStringLiteral("cq de f5abc"));
        QVERIFY(!card().written.empty());
        QVERIFY(!modeButton(ModeChoice::Random)->isEnabled()); // a replay runs
        card().completeAll();
        QVERIFY(modeButton(ModeChoice::Random)->isEnabled());
    }

    // Clicking a label queues its memory behind whatever is already playing instead of replacing
    // it, and the second label's click selects its memory's text in the edit box.
    void labelsQueueTheirMemoriesOneBehindTheOther() {
        m_program->program->messages().openPanel();
        QTest::keyClicks(line("EditMsg2"), QStringLiteral("ee"));
        // Only writes made after this point are counted, so the earlier playback does not enter
        // the total of 14.
        const std::size_t before = card().written.size();
        button("LabelMsg1")->click(); // "73 de TARVEL"
        button("LabelMsg2")->click();
        QCOMPARE(line("EditMsg2")->selectedText(), QStringLiteral("ee"));
        QVERIFY(!modeButton(ModeChoice::File)->isEnabled());
        QVERIFY(!button("ButtonReplayText")->isEnabled());
        card().completeAll();
        // 73 de TARVEL: ten characters and two word gaps; then e, e
        QCOMPARE(card().written.size() - before, std::size_t(12 + 2));
        QVERIFY(modeButton(ModeChoice::File)->isEnabled());
        button("LabelMsg3")->click(); // empty
        // An empty memory queues nothing, so the count stays at 12 + 2.
        QCOMPARE(card().written.size() - before, std::size_t(14));
    }

    // A mouse press on the title at (5, 5) and a move to (60, 40) tear the panel out into its own
    // window, which hides the title and the close button; a double-click docks it back.
    void thePanelIsDraggedOutByItsTitleAndDockedBack() {
        m_program->program->messages().openPanel();
        QWidget* frame = requireChild<QWidget>(&window(), "PanelMsg");
        auto* title = requireChild<QWidget>(&window(), "LabelPanelMsg");
        // Kept to check that docking restores the exact geometry the panel had before.
        const QRect home = frame->geometry();
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(title, QPoint(60, 40));
        QVERIFY(frame->isWindow());
        QVERIFY(frame->isVisible());
        QVERIFY(!title->isVisibleTo(frame));
        QVERIFY(!button("SpeedButtonCloseMsg")->isVisibleTo(frame));
        QTest::mouseRelease(title, Qt::LeftButton);

        QTest::mouseDClick(frame, Qt::LeftButton);
        QVERIFY(!frame->isWindow());
        QCOMPARE(frame->geometry(), home);
        QVERIFY(frame->isVisible());
        QVERIFY(title->isVisibleTo(frame));

        // closing the floating window closes the panel and puts it back in its place
        m_program->program->messages().docking().undock(QPoint(100, 100));
        QVERIFY(frame->isWindow());
        // Closing the floating frame docks and hides it in one step, and the close button shows
        // again inside the docked layout.
        frame->close();
        QVERIFY(!frame->isWindow());
        QVERIFY(!frame->isVisible());
        QVERIFY(button("SpeedButtonCloseMsg")->isVisibleTo(frame));
    }

    // A right-click on a message button opens the panel instead of sending. After that, the close
    // button, the menu action and Stop each change the panel's visibility.
    void rightClickOnAButtonOpensThePanel() {
        QWidget* panel = requireChild<QWidget>(&window(), "PanelMsg");
        QVERIFY(panel->isHidden());
        QTest::mouseClick(button("ButtonMsg4"), Qt::RightButton);
        QVERIFY(!panel->isHidden());
        QVERIFY(line("Editcaractere")->text().isEmpty()); // nothing was sent
        button("SpeedButtonCloseMsg")->click();
        QVERIFY(panel->isHidden());
        requireChild<QAction>(&window(), "MenuLocalMessages")->trigger();
        QVERIFY(!panel->isHidden());
        button("ButtonStop")->click(); // Stop closes the open panel
        QVERIFY(panel->isHidden());
    }

    void memoriesComeBackFromTheSettings() {
        kalventor::app::Settings settings = m_program->program->currentSettings();
        QCOMPARE(settings.messages.texts.at(0), QStringLiteral("73 de TARVEL"));
        // Five memories, of which only the second and fifth hold text; the fifth lands in EditMsg5
        // and the second becomes ButtonMsg2's tooltip.
        settings.messages.texts = {QString(), QStringLiteral("qrl?"), {}, {}, QStringLiteral("tu")};
        m_program->program->messages().applySettings(settings);
        QCOMPARE(line("EditMsg5")->text(), QStringLiteral("tu"));
        QCOMPARE(button("ButtonMsg2")->toolTip(), QStringLiteral("qrl?"));
        // Reading the settings back gives the same memories, so applying and collecting them
        // round-trip.
        QCOMPARE(m_program->program->currentSettings().messages, settings.messages);
    }

private:
    kalventor::shell::MainWindow& window() { return m_program->program->window(); }
    // The program's current fake sound output; its written list grows with each piece of sound
    // sent to it.
    kalventor::test::FakeAudioOutput& card() { return *m_program->card.current; }
    // Finds a control by object name under the main window; button and line differ only in the
    // type asked for.
    QAbstractButton* button(const char* name) {
        return requireChild<QAbstractButton>(&window(), name);
    }
    QLineEdit* line(const char* name) { return requireChild<QLineEdit>(&window(), name); }
    QRadioButton* modeButton(ModeChoice mode) { return window().modeButton(mode); }

    std::unique_ptr<kalventor::test::TestProgram> m_program;
};

QTEST_MAIN(MessagesTest)
#include "messagestest.moc"
