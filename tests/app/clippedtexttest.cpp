// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "clippedtext.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

using kalventor::test::clippedTexts;

namespace {

// The 40-pixel width must cut this text, and the 500-pixel width must fit it.
const QString longText = QStringLiteral("A text much wider than forty pixels");

/// Puts one control in `window` at the given width.
using Build = std::function<QWidget*(QWidget& window, int width)>;

// Fits any control built from a text and a parent; the object name is what the test later expects
// in the finding.
template <typename Control> Build plain() {
    return [](QWidget& window, int width) {
        auto* control = new Control(longText, &window);
        control->setObjectName(QStringLiteral("Control"));
        control->setGeometry(0, 0, width, 30);
        return control;
    };
}

} // namespace

// Registers the builder type so a lambda can travel as a QTest data column.
Q_DECLARE_METATYPE(Build)

/// The checker of the language walk finds what a user sees cut off, and only that.
class ClippedTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutTextIsFound_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<bool>("cutWhenNarrow");
        QTest::newRow("label") << plain<QLabel>() << true;
        QTest::newRow("push button") << plain<QPushButton>() << true;
        QTest::newRow("check box") << plain<QCheckBox>() << true;
        QTest::newRow("radio button") << plain<QRadioButton>() << true;
        QTest::newRow("group box title") << plain<QGroupBox>() << true;
        // The name goes on the tab widget, because a tab is reported under the QTabWidget that
        // owns its bar.
        QTest::newRow("tab") << Build([](QWidget& window, int width) {
            auto* tabs = new QTabWidget(&window);
            tabs->setObjectName(QStringLiteral("Control"));
            tabs->addTab(new QWidget, longText);
            tabs->setGeometry(0, 0, width, 80);
            return tabs;
        }) << true;
        // wide enough itself, but its parent ends before the text does
        QTest::newRow("cut by its parent") << Build([](QWidget& window, int width) {
            // The frame has no name and the label does, so the finding must name the label
            // although the frame cuts it.
            auto* frame = new QFrame(&window);
            frame->setGeometry(0, 0, width, 30);
            auto* label = new QLabel(longText, frame);
            label->setObjectName(QStringLiteral("Control"));
            // At 500 pixels the label is wide enough itself; only the frame's width can cut it.
            label->setGeometry(0, 0, 500, 30);
            return frame;
        }) << true;
        // A wrapped label breaks its text into lines instead of cutting it, so it is never
        // reported.
        QTest::newRow("word-wrapped label") << Build([](QWidget& window, int width) {
            auto* label = new QLabel(longText, &window);
            label->setWordWrap(true);
            label->setGeometry(0, 0, width, 200);
            return label;
        }) << false;
        // A label showing a picture has no text to cut, however narrow it is.
        QTest::newRow("picture label") << Build([](QWidget& window, int width) {
            auto* label = new QLabel(&window);
            QPixmap picture(300, 20);
            picture.fill(Qt::red);
            label->setPixmap(picture);
            label->setGeometry(0, 0, width, 30);
            return label;
        }) << false;
    }
    void cutTextIsFound() {
        QFETCH(Build, build);
        QFETCH(bool, cutWhenNarrow);
        // At 40 pixels a cut is expected only when the row says so; at 500 pixels no finding at
        // all is allowed.
        for (const int width : {40, 500}) {
            // A new window for each width, so controls from the first pass cannot add findings.
            QWidget window;
            window.resize(600, 300);
            build(window, width);
            window.show();
            const auto found = clippedTexts(window);
            const bool cut = width == 40 && cutWhenNarrow;
            // The window has no title, so a title finding cannot show up in either pass.
            QCOMPARE(found.empty(), !cut);
            if (cut) {
                // The first finding is the control itself; the tab row also adds an "(all tabs)"
                // entry after it.
                QCOMPARE(found.front().object, QStringLiteral("Control"));
                QVERIFY(found.front().needed > found.front().actual);
            }
        }
    }

    // The desktop draws the title in the window's title bar, beside its buttons.
    void aTitleWiderThanItsWindowIsFound() {
        QWidget window;
        window.setWindowTitle(longText);
        // Eighty pixels is far too narrow for the long title.
        window.resize(80, 60);
        window.show();
        auto found = clippedTexts(window);
        QCOMPARE(found.size(), std::size_t{1});
        QCOMPARE(found.front().object, QStringLiteral("title"));
        QCOMPARE(found.front().text, longText);
        // The same title must fit once the window is 600 pixels wide.
        window.resize(600, 60);
        QVERIFY(clippedTexts(window).empty());
    }

    // Hidden controls and those of other windows are not looked at.
    void hiddenControlsAreSkipped() {
        QWidget window;
        window.resize(600, 300);
        auto* hidden = new QLabel(longText, &window);
        hidden->setGeometry(0, 0, 40, 30);
        hidden->hide();
        // A Qt::Tool child is a window of its own, so its label belongs to that window and not to
        // this one.
        auto* other = new QWidget(&window, Qt::Tool);
        (new QLabel(longText, other))->setGeometry(0, 0, 40, 30);
        window.show();
        // Showing the tool window makes sure its label is left out because it belongs to another
        // window, not because it is hidden.
        other->show();
        QVERIFY(clippedTexts(window).empty());
    }
};

// Widgets need a full QApplication, so the GUI main is used here.
QTEST_MAIN(ClippedTextTest)
#include "clippedtexttest.moc"
