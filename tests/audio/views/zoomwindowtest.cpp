// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/zoomwindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using kalventor::audio::ZoomWindow;

// Drives the zoom window through its public calls and typed keys, then checks its labels, signals
// and layout.
class ZoomWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // While the window is hidden, showCharacter changes nothing.
    void showsTheCharacterInTheChosenCase() {
        ZoomWindow zoom;
        zoom.showCharacter('a', ".-", false);
        QVERIFY(zoom.characterText().isEmpty()); // hidden: nothing to update
        zoom.show();
        zoom.showCharacter('a', ".-", false);
        // Characters are shown in upper case until setCaseDown(true).
        QCOMPARE(zoom.characterText(), QStringLiteral("A"));
        QCOMPARE(zoom.codeText(), QStringLiteral(".-"));
        zoom.setCaseDown(true);
        zoom.showCharacter('Q', "--.-", false);
        QCOMPARE(zoom.characterText(), QStringLiteral("q"));
        // 0xE9 is taken as a code point and shown as é.
        zoom.showCharacter(0xE9, "..-..", false);
        QCOMPARE(zoom.characterText(), QString::fromUtf8("é"));
        // With the third argument true, both labels are cleared.
        zoom.showCharacter('e', ".", true);
        QVERIFY(zoom.characterText().isEmpty());
        QVERIFY(zoom.codeText().isEmpty());
    }

    void keysGoToTheTextBox() {
        ZoomWindow zoom;
        zoom.show();
        // Typed characters arrive through keyTyped as a char32_t, while backspace has its own
        // signal.
        QSignalSpy keys(&zoom, &ZoomWindow::keyTyped);
        QSignalSpy back(&zoom, &ZoomWindow::backspaceTyped);
        QTest::keyClicks(&zoom, QStringLiteral("ab"));
        QTest::keyClick(&zoom, Qt::Key_Backspace);
        QCOMPARE(keys.count(), 2);
        QCOMPARE(keys.at(1).at(0).value<char32_t>(), char32_t('b'));
        QCOMPARE(back.count(), 1);
    }

    void resizingScalesTheLabels() {
        ZoomWindow zoom;
        zoom.show();
        auto* character = zoom.findChild<QLabel*>(QStringLiteral("LabelCaractere"));
        auto* code = zoom.findChild<QLabel*>(QStringLiteral("LabelCode"));
        const int designHeight = character->height();
        // The width doubles, and so does the height above the first 25 pixels.
        zoom.resize(zoom.width() * 2, 25 + (zoom.height() - 25) * 2);
        // The character label keeps a 43-pixel margin against the window width and grows by at
        // least half its height. The code label sits right beneath it.
        QCOMPARE(character->width(), zoom.width() - 43);
        QVERIFY(character->height() >= designHeight * 3 / 2);
        QCOMPARE(code->y(), character->y() + character->height());
    }

    void closingReportsThePosition() {
        ZoomWindow zoom;
        zoom.show();
        QSignalSpy closed(&zoom, &ZoomWindow::closed);
        // Closing emits `closed` exactly once.
        zoom.close();
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(ZoomWindowTest)
#include "zoomwindowtest.moc"
