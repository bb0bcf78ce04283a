// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/beaconwiring.h"
#include "app/displayoptionswiring.h"
#include "app/programwiring.h"
#include "app/settings/settingsfile.h"
#include "fakes/dialoganswer.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "sources/views/beaconwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

using kalventor::test::requireChild;

namespace {
// Each side is rounded on its own, e.g. 333 x 201 at 150 % gives 499.5 and 301.5, which qRound
// makes 500 x 302.
QSize scaled(QSize size, int percent) {
    return {qRound(size.width() * percent / 100.0), qRound(size.height() * percent / 100.0)};
}
} // namespace

/// Enlarging the windows, the font of the text areas, and Copy and Paste, in the whole program.
class DisplayOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fresh program for each test, so the enlargement, the font and the settings folder do not
    // carry from one test to the next.
    void init() { m_program = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() { m_program.reset(); }

    void enlargingScalesTheMainAndTheSecondaryWindows() {
        m_program->start();
        const QSize main = window().size();
        QWidget* quit = window().parts().shared.quit;
        const QRect quitPlace = quit->geometry();
        window().parts().menus.beacon->trigger();
        QWidget& beacon = (*m_program)->beacon().window();
        const QSize beaconSize = beacon.size();
        QWidget* panel = window().parts().frames.random;
        const QRect panelPlace = panel->geometry();
        // The Enlarge items are indexed from the top of the submenu; the test uses 0 for 100 %, 2
        // for 150 % and 4 for 200 %.
        enlarge(2); // 150 %
        QCOMPARE(window().size(), scaled(main, 150));
        // Each control is paired with its place at 100 %; enlarged, its corner is the old corner
        // times 1.5, rounded, and its size goes through scaled().
        const std::pair<QWidget*, QRect> placed[] = {{quit, quitPlace}, {panel, panelPlace}};
        for (const auto& [control, place] : placed) {
            QCOMPARE(control->geometry(),
                     QRect(QPoint(qRound(place.x() * 1.5), qRound(place.y() * 1.5)),
                           scaled(place.size(), 150)));
        }
        QVERIFY(!beacon.isVisible()); // it takes the new size when opened again
        QCOMPARE(beacon.size(), beaconSize);
        // a few controls take the sizes of the enlargement table rather than a scaled one
        QCOMPARE(requireChild<QWidget>(&window(), "SpeedButtonDriftFile")->font().pointSize(), 11);
        QCOMPARE(requireChild<QWidget>(&window(), "ListAlphabet")->font().pointSize(), 14);
        enlarge(4); // 200 %: from the 100 % layout, not 150 % compounded
        QCOMPARE(window().size(), scaled(main, 200));
        QCOMPARE(requireChild<QWidget>(&window(), "SpeedButtonQSB")->font().pointSize(), 13);
        window().parts().menus.beacon->trigger();
        QCOMPARE(beacon.size(), scaled(beaconSize, 200));
        // Hidden again, the beacon window goes back to its 100 % size.
        beacon.hide();
        QCOMPARE(beacon.size(), beaconSize);
        // Back to 100 %, every size and place matches the start exactly, since each step scales
        // from the 100 % layout and no rounding is left over.
        enlarge(0);
        QCOMPARE(window().size(), main);
        QCOMPARE(quit->geometry(), quitPlace);
        QCOMPARE(panel->geometry(), panelPlace);
        QCOMPARE((*m_program)->currentSettings().window.mainZoomPercent, 100);
    }

    void theEnlargementComesBackAtStart() {
        m_program->start();
        const QSize main = window().size();
        enlarge(2); // 150 %
        // Quit writes the settings file, which is then read straight from the test folder.
        window().parts().menus.quit->trigger();
        const auto saved = kalventor::app::SettingsFile(m_program->folder.path()).read().settings;
        QCOMPARE(saved.window.mainZoomPercent, 150);
        QCOMPARE(saved.window.mainWindowSize.width, scaled(main, 150).width());

        // the remembered size is the enlarged one; it must not grow at every start
        m_program->stop();
        // At the restart the saved size is already the enlarged one, so it must be used as it is
        // and not scaled by 150 % a second time.
        m_program->start();
        QCOMPARE(window().size(), scaled(main, 150));
        QVERIFY(window().parts().displayMenus.enlargeTo.at(2)->isChecked());
        enlarge(0);
        QCOMPARE(window().size(), main);
    }

    // The settings ask for 150 %, but at 120 dpi the Enlarge menu is disabled, its 100 % item is
    // checked and the current setting falls back to 100.
    void otherScreenDensitiesOfferNoEnlargement() {
        writeSettings("MAINZOOM=150\r\n");
        m_program->screenDpi = 120;
        m_program->start();
        QVERIFY(!window().parts().displayMenus.enlarge->isEnabled());
        QVERIFY(window().parts().displayMenus.enlargeTo.at(0)->isChecked());
        QCOMPARE((*m_program)->currentSettings().window.mainZoomPercent, 100);
    }

    void theFontIsChosenOnlyAt100Percent() {
        m_program->start();
        // With any enlargement chosen, the Font item shows a message in place of the dialog, so
        // the dialog count stays 0.
        enlarge(1);
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        window().parts().displayMenus.font->trigger();
        QCOMPARE(m_program->fontDialogShown, 0);
        QVERIFY(seen.contains(QStringLiteral("To change the font, please set Enlarge to 100%")));
    }

    void aChosenFontGoesToTheTextAreasAndIsRemembered() {
        // The fake font dialog opens with Lucida Console and returns this bold italic 14-point
        // font.
        QFont picked(QStringLiteral("DejaVu Sans Mono"), 14);
        picked.setBold(true);
        picked.setItalic(true);
        m_program->pickedFont = picked;
        m_program->start();
        window().parts().displayMenus.font->trigger();
        QCOMPARE(m_program->fontDialogShown, 1);
        QCOMPARE(m_program->fontDialogInitial.family(), QStringLiteral("Lucida Console"));
        for (const char* area : {"MemoRandom", "MemoMonitor", "FileEdit"}) {
            const QFont font = requireChild<QPlainTextEdit>(&window(), area)->font();
            QCOMPARE(font.family(), picked.family());
            QCOMPARE(font.pointSize(), 14);
            QVERIFY(font.bold() && font.italic());
        }
        // Only the start and the last field of the saved font line are checked, not every field
        // between them.
        const QString line = (*m_program)->currentSettings().window.font;
        QVERIFY2(line.startsWith(QStringLiteral("DejaVu Sans Mono,14,96,-19,0,0,")),
                 qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral(",3")), qPrintable(line)); // bold + italic

        // Quit saves the line; after the restart the text areas read it back and the setting is
        // the same line again.
        window().parts().menus.quit->trigger();
        m_program->stop();
        m_program->start();
        QCOMPARE(requireChild<QPlainTextEdit>(&window(), "MemoMonitor")->font().family(),
                 picked.family());
        QCOMPARE((*m_program)->currentSettings().window.font, line);
    }

    void aDamagedFontLineIsForgotten_data() {
        // A valid line has eight fields; these rows have a size that is not a number, seven
        // fields, and nine fields with the last one empty.
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("size not a number") << QByteArray("Arial,x,96,-16,0,0,1,0");
        QTest::newRow("a field missing") << QByteArray("Arial,12,96,-16,0,0,1");
        QTest::newRow("a field too many") << QByteArray("Arial,12,96,-16,0,0,1,0,");
    }
    void aDamagedFontLineIsForgotten() {
        QFETCH(QByteArray, value);
        writeSettings("FONT=" + value + "\r\n");
        m_program->start();
        // A damaged line is not used for the text areas and the setting is replaced by "NO".
        QVERIFY(requireChild<QPlainTextEdit>(&window(), "MemoRandom")->font().family() !=
                QStringLiteral("Arial"));
        QCOMPARE((*m_program)->currentSettings().window.font, QStringLiteral("NO"));
    }

    void copyTakesTheFirstSelection() {
        m_program->start();
        window().show();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QClipboard& clipboard = *QApplication::clipboard();
        clipboard.setText(QStringLiteral("before"));
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        // With no selection anywhere, Copy shows a message and leaves the clipboard as it was.
        window().parts().displayMenus.copy->trigger();
        QVERIFY(seen.contains(QStringLiteral("Nothing to copy! Please select a text.")));
        QCOMPARE(clipboard.text(), QStringLiteral("before"));

        // the Random panel shows a selection too, but the text entry comes first
        window().modeButton(kalventor::shell::ModeChoice::Random)->click();
        auto* memo = requireChild<QPlainTextEdit>(&window(), "MemoRandom");
        memo->setPlainText(QStringLiteral("PARIS"));
        memo->selectAll();
        window().parts().displayMenus.copy->trigger();
        QCOMPARE(clipboard.text(), QStringLiteral("PARIS"));
        QLineEdit* entry = window().parts().shared.textBox;
        entry->setText(QStringLiteral("CQ DX"));
        // From index 3, two characters of "CQ DX" give "DX", and this selection is copied over the
        // one still in the Random panel.
        entry->setSelection(3, 2);
        window().parts().displayMenus.copy->trigger();
        QCOMPARE(clipboard.text(), QStringLiteral("DX"));
    }

    void pasteGoesWhereTheFocusIs() {
        m_program->start();
        window().show();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QApplication::clipboard()->setText(QStringLiteral("73"));
        QLineEdit* entry = window().parts().shared.textBox;
        entry->clear();
        entry->setFocus();
        // Paste inserts into the entry only while it has the focus; without focus a second Paste
        // changes nothing.
        window().parts().displayMenus.paste->trigger();
        QCOMPARE(entry->text(), QStringLiteral("73"));
        entry->clearFocus();
        window().parts().displayMenus.paste->trigger();
        QCOMPARE(entry->text(), QStringLiteral("73"));
    }

private:
    kalventor::shell::MainWindow& window() { return (*m_program)->window(); }
    // item is the index of an action in the Enlarge submenu.
    void enlarge(int item) { window().parts().displayMenus.enlargeTo.at(item)->trigger(); }
    // Writes kalventor.ini into the test folder before start(), with a header line, then the given
    // lines as they are, CR LF endings included.
    void writeSettings(const QByteArray& lines) {
        QFile file(m_program->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[KALVENTOR V5.0.9 DX]\r\n" + lines);
    }

    std::unique_ptr<kalventor::test::TestProgram> m_program;
};

QTEST_MAIN(DisplayOptionsTest)
#include "displayoptionstest.moc"
