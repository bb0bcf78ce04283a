// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/mainwindow.h"

#include "fakes/requirechild.h"
#include "mainwindowmenutable.h"
#include "shell/helpdispatcher.h"
#include "shell/messagedialog.h"
#include "shell/updown.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <array>

using kalventor::shell::HelpDispatcher;
using kalventor::shell::MainWindow;
using kalventor::shell::MessageDialog;
using kalventor::shell::ModeChoice;
using kalventor::shell::UpDown;
using kalventor::shell::test::menuRows;

// Qt Test suite that builds a MainWindow over a HelpDispatcher and checks its menus, per-language
// captions, keyboard shortcuts, fixed geometry, mode switching, help topics, close handling and
// button and lamp visibility. Each test function gets a fresh window from init and loses it in
// cleanup, so no checked item, mode or focus carries over between tests or data rows. Data-driven
// tests pair a _data slot that adds tagged rows with a slot that reads them back through QFETCH,
// and the menu checks take their rows from the shared menuRows table. Tests that send keys or
// depend on focus call showActive first. This macro lets ModeChoice be a test column and be read
// back from QSignalSpy arguments with value<ModeChoice>().
Q_DECLARE_METATYPE(ModeChoice)

namespace {

// One panel per mode, in the same order as the mode buttons. The order matters: mid(1) drops
// ListAlphabet, the only panel shown at start, and mid(3) drops the three list panels, leaving the
// panels that must still hold an empty layout.
const QStringList modePanels{"ListAlphabet", "ListCodeQ",    "ListAbreviations", "GroupBoxRandom",
                             "PanelFile",    "QuizGroupBox", "GroupBoxMonitor"};
// Settings panels. Every one must start hidden, hold an empty layout and share the mode panels'
// rectangle.
const QStringList settingsPanels{
    "PanelPort",        "PanelChoixRandom",   "PanelTextRecord", "PanelLocalCharacters",
    "PanelLocalLesson", "PanelLocalShortcut", "PanelMsg",        "PanelCarteSon",
    "PanelEspace",      "PanelMaskedText"};

// Maps a menuRows parent name to the object whose action list holds that row's item. "MainMenu" is
// the menu bar, "TForm1" is the window itself, and any other name is looked up as a QMenu child,
// which yields null when absent, so callers QVERIFY the result. The const_cast is needed because
// the window comes in as a const reference but the result is a non-const QObject*.
QObject* menuParent(const MainWindow& window, const QString& name) {
    if (name == QLatin1String("MainMenu")) {
        return window.menuBar();
    }
    if (name == QLatin1String("TForm1")) {
        return const_cast<MainWindow*>(&window);
    }
    return window.findChild<QMenu*>(name);
}

// Object names of a menu's actions in their display order, with separators left out so that the
// expected lists built from menuRows need no separator entries. An unnamed action contributes an
// empty string and so fails the comparison.
QStringList itemNames(const QWidget* menu) {
    QStringList names;
    const auto actions = menu->actions();
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            names << action->objectName();
        }
    }
    return names;
}

} // namespace

// The window and its dispatcher are rebuilt for every test function, and also for every data row
// of a data-driven one.
class MainWindowTest : public QObject {
    Q_OBJECT
private:
    // MainWindow is constructed with a reference to this dispatcher, so the dispatcher must
    // outlive the window; cleanup resets them in that order.
    std::unique_ptr<HelpDispatcher> m_help;
    std::unique_ptr<MainWindow> m_window;

    // Looks up a named descendant of the window through requireChild. The type defaults to
    // QWidget, so callers that need a line edit, button or UpDown name the type explicitly.
    template <typename T = QWidget> T* control(const char* name) const {
        return kalventor::test::requireChild<T>(m_window.get(), QString::fromLatin1(name));
    }
    // Finds a menu action by its object name anywhere in the window, including actions that no
    // visible menu shows.
    QAction* item(const char* name) const {
        return kalventor::test::menuItem(*m_window, QString::fromLatin1(name));
    }

    // Shortcuts and focus-dependent key routing only work in an active window, so key tests call
    // this first. A failing QVERIFY here only returns from the helper: the test is marked failed,
    // but the caller still runs on.
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

private Q_SLOTS:
    // Runs before each test, so every test starts from the window's default state, which is
    // Alphabet mode with the English title.
    void init() {
        m_help = std::make_unique<HelpDispatcher>();
        m_window = std::make_unique<MainWindow>(*m_help);
    }
    // Destroys the window before the dispatcher it refers to.
    void cleanup() {
        m_window.reset();
        m_help.reset();
    }

    // Adds one row per menuRows entry, tagged with the action's object name. menuItems reads the
    // tag back through currentDataTag, so the row name doubles as the lookup key. Captions go
    // through fromUtf8 because the table holds UTF-8 bytes.
    void menuItems_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("group");
        for (const auto& row : menuRows) {
            QTest::newRow(row.name) << row.parent << QString::fromUtf8(row.caption) << row.shortcut
                                    << row.checkable << row.checked << row.group;
        }
    }
    void menuItems() {
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(QString, group);
        const QAction* action =
            kalventor::test::menuItem(*m_window, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // An empty shortcut string gives an empty QKeySequence, so an item listed without a key
        // must have none at all.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QCOMPARE(action->isCheckable(), checkable);
        QCOMPARE(action->isChecked(), checked);
        // An action outside any group compares as an empty string, which is why ungrouped rows
        // carry an empty group.
        QCOMPARE(action->actionGroup() ? action->actionGroup()->objectName() : QString(), group);
        const auto* menu = qobject_cast<QWidget*>(menuParent(*m_window, parent));
        QVERIFY(menu);
        // The action must sit directly in its parent's own action list, not merely somewhere in
        // the window.
        QVERIFY(menu->actions().contains(action));
    }

    // Groups menuRows names by parent, in table order. QMap's operator[] creates the empty list on
    // a parent's first row. Each menu's non-separator actions must then match that list exactly,
    // with no extra or missing items and in the same order.
    void menusHoldExactlyTheirItemsInOrder() {
        QMap<QString, QStringList> expected;
        for (const auto& row : menuRows) {
            expected[row.parent] << row.name;
        }
        // the window also holds the hidden menus' commands, so only its own items are listed
        expected.remove(QStringLiteral("TForm1"));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const auto* menu = qobject_cast<QWidget*>(menuParent(*m_window, it.key()));
            QVERIFY2(menu, qPrintable(it.key()));
            QCOMPARE(itemNames(menu), it.value());
        }
    }

    // The menu bar holds one action per top-level menu. Hidden menus are dropped here, and the
    // expected captions keep their ampersands in bar order.
    void menuBarShowsOnlyTheVisibleMenus() {
        QStringList shown;
        const auto actions = m_window->menuBar()->actions();
        for (const QAction* action : actions) {
            if (action->isVisible()) {
                shown << action->text();
            }
        }
        QCOMPARE(shown, (QStringList{"&Tools", "&Options", "&Language", "&Port", "&Sound card",
                                     "Enlarge", "Entertainment", "&?"}));
    }

    // Alt and a letter reaches one item of a menu in every language.
    void accessLettersAreUniqueInEachMenu_data() {
        QTest::addColumn<QChar>("language");
        for (const char letter : {'E', 'F', 'D', 'I', 'P', 'S', 'M'}) {
            QTest::newRow(QByteArray(1, letter).constData()) << QChar::fromLatin1(letter);
        }
    }
    // For each language, the test walks the menu bar and every menu below it. Within each menu it
    // maps an item's mnemonic (for example "&Tools" gives Alt+T) to the first caption that uses
    // it, and a second caption with the same mnemonic fails with both captions named. Separators,
    // hidden items and captions without an ampersand are skipped, since they cannot be reached
    // with Alt.
    void accessLettersAreUniqueInEachMenu() {
        QFETCH(QChar, language);
        m_window->setLanguageChecked(language);
        // Confirms the switch took effect, so that the captions checked below are those of the
        // requested language.
        QCOMPARE(m_window->appliedLanguage(), language);
        QList<const QWidget*> menus{m_window->menuBar()};
        // findChildren searches recursively, so nested submenus of the bar are checked too.
        const auto submenus = m_window->menuBar()->findChildren<QMenu*>();
        menus.append(QList<const QWidget*>(submenus.begin(), submenus.end()));
        for (const QWidget* menu : menus) {
            QMap<QKeySequence, QString> owners;
            const auto actions = menu->actions();
            for (const QAction* action : actions) {
                const QKeySequence letter = QKeySequence::mnemonic(action->text());
                if (action->isSeparator() || !action->isVisible() || letter.isEmpty()) {
                    continue;
                }
                QVERIFY2(!owners.contains(letter),
                         qPrintable(menu->objectName() + QStringLiteral(": ") + owners[letter] +
                                    QStringLiteral(" / ") + action->text()));
                owners.insert(letter, action->text());
            }
        }
    }

    void captionsOfEveryLanguage_data() {
        QTest::addColumn<QChar>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The prefix shared by every title; each language appends its own text, and the double
        // spaces are part of the expected caption.
        const QString title = QStringLiteral("KALVENTOR 5.0.9[DX] - ");
        const std::array<std::pair<char, const char*>, 7> titles{{
            {'E', "THE  MORSE  CODE  TEACHER  &  TRAINER"},
            {'F', "APPRENTISSAGE  ET  ENTRAINEMENT  AU  CODE  MORSE"},
            {'D', "DIE  MORSE  CODE  AKADEMIE"},
            {'I', "VI INSEGNA IL CODICE MORSE E VI ALLENA"},
            {'P', "APRENDIZAGEM E TREINO DE C\u00d3DIGO MORSE"},
            {'S', "EL PROFESOR Y ENTRENADOR DE C\u00d3DIGO MORSE"},
            {'M', "MORZE-K\u00d3D TANIT\u00d3 \u00c9S EDZ\u00d6"},
        }};
        // the language items and the French examination read the same in every language
        const std::array<std::pair<const char*, const char*>, 11> fixed{{
            {"Deutsch1", "&Deutsch"},
            {"English1", "&English"},
            {"Espagnol1", "E&spa\u00f1ol"},
            {"Francais1", "&Fran\u00e7ais"},
            {"Italiano1", "&Italiano"},
            {"Magyar1", "&Magyar"},
            {"Portugues1", "&Portugu\u00eas"},
            {"menuExamen", "Examen France"},
            {"MenuExamComplet", "Complet"},
            {"MenuExamPha2", "Phase 2 seule (Groupes)"},
            {"MenuExamPha3", "Phase 3 seule (Texte)"},
        }};
        for (const auto& [letter, text] : titles) {
            const QChar language = QChar::fromLatin1(letter);
            const QByteArray tag(1, letter);
            QTest::newRow((tag + " caption").constData())
                << language << QString() << title + QString::fromUtf8(text);
            for (const auto& [name, caption] : fixed) {
                QTest::newRow((tag + ' ' + name).constData())
                    << language << QString::fromLatin1(name) << QString::fromUtf8(caption);
            }
        }
        QTest::newRow("E MenuQuadrillo") << QChar(u'E') << "MenuQuadrillo"
                                         << "Entertainment";
        QTest::newRow("F MenuQuadrillo")
            << QChar(u'F') << "MenuQuadrillo" << QString::fromUtf8("D\u00e9tente");
    }
    void captionsOfEveryLanguage() {
        QFETCH(QChar, language);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        m_window->setLanguageChecked(language);
        // An empty name selects the window title; any other name selects that item's caption.
        QCOMPARE(name.isEmpty() ? m_window->windowTitle() : item(qPrintable(name))->text(),
                 caption);
    }

    // Initial enabled states. MenuLetters is the enabled control case beside the two items that
    // start disabled.
    void designTimeDisabledItems() {
        QVERIFY(!item("MenuQuickRandom")->isEnabled());
        QVERIFY(!item("menuCallsigns")->isEnabled());
        QVERIFY(item("MenuLetters")->isEnabled());
    }

    // The Text menu's items once showed the keys of the Tools items above them; a key shown
    // must run the item that shows it.
    void toolsKeysRunTheToolsItems_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("bystander");
        QTest::newRow("Ctrl+Shift+F7") << int(Qt::Key_F7) << "MenuLocalShortcuts"
                                       << "MenuDelayedPlay";
        QTest::newRow("Ctrl+Shift+F8") << int(Qt::Key_F8) << "MenuLocalMessages"
                                       << "MenuContinuous";
        QTest::newRow("Ctrl+Shift+F9") << int(Qt::Key_F9) << "MenuBalise"
                                       << "MenuMaskedtext";
    }
    // The key goes to the entry field. The Tools item must fire exactly once, and the bystander
    // must neither fire nor carry any shortcut that could claim the key.
    void toolsKeysRunTheToolsItems() {
        QFETCH(int, key);
        QFETCH(QString, receiver);
        QFETCH(QString, bystander);
        showActive();
        QSignalSpy received(kalventor::test::menuItem(*m_window, receiver), &QAction::triggered);
        QAction* other = kalventor::test::menuItem(*m_window, bystander);
        QSignalSpy bypassed(other, &QAction::triggered);
        QTest::keyClick(control("Editcaractere"), Qt::Key(key),
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(received.count(), 1);
        QCOMPARE(bypassed.count(), 0);
        QVERIFY(other->shortcuts().isEmpty());
    }

    // Collects every shortcut of every action, alternates included, not just the primary one. A
    // sequence already owned by another action fails with both owners' names. The floor of more
    // than 40 keeps the test from passing trivially if shortcuts were never assigned at all.
    void noKeyIsBoundTwice() {
        QMap<QKeySequence, QString> owners;
        const auto actions = m_window->findChildren<QAction*>();
        for (const QAction* action : actions) {
            const auto keys = action->shortcuts();
            for (const QKeySequence& key : keys) {
                const QString owner = owners.value(key);
                QVERIFY2(owner.isEmpty(),
                         qPrintable(key.toString() + QStringLiteral(": ") + owner +
                                    QStringLiteral(" and ") + action->objectName()));
                owners.insert(key, action->objectName());
            }
        }
        QVERIFY(owners.size() > 40);
    }

    // Every key that an enabled item shows runs that item and no other.
    void everyShownKeyRunsItsItem() {
        // Only the first key combination of each enabled action's primary shortcut is clicked.
        // Disabled actions are skipped because they never fire. A new spy per action means its
        // count covers only that one click.
        showActive();
        auto* box = control<QLineEdit>("Editcaractere");
        const auto actions = m_window->findChildren<QAction*>();
        for (QAction* action : actions) {
            if (action->shortcut().isEmpty() || !action->isEnabled()) {
                continue;
            }
            const QKeyCombination key = action->shortcut()[0];
            QSignalSpy triggered(action, &QAction::triggered);
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            QVERIFY2(triggered.count() == 1, qPrintable(action->objectName()));
        }
    }

    void keyboardOnlyCommands_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Modifiers are stored as int in the column and cast back when the key is sent. The same
        // letter with Ctrl or with Alt tells speed apart from volume.
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Ctrl+U") << "MenuSpeedUp" << int(Qt::Key_U) << ctrl;
        QTest::newRow("Ctrl+D") << "MenuSpeedDown" << int(Qt::Key_D) << ctrl;
        QTest::newRow("Alt+U") << "MenuVolumeUp" << int(Qt::Key_U) << alt;
        QTest::newRow("Alt+D") << "MenuVolumeDown" << int(Qt::Key_D) << alt;
    }
    void keyboardOnlyCommands() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        showActive();
        auto* box = control<QLineEdit>("Editcaractere");
        // The field starts with text, so that any edit made by the line edit's own bindings would
        // show in the final comparison.
        box->setText(QStringLiteral("paris"));
        QSignalSpy triggered(kalventor::test::menuItem(*m_window, name), &QAction::triggered);
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(triggered.count(), 1);
        // the line edit's own bindings (Ctrl+U deletes the line under X11) do not run
        QCOMPARE(box->text(), QStringLiteral("paris"));
    }

    // Starting at 69, the first Up click gives 70 and the second must leave it at 70, so the
    // arrows stop at 70. EditVitesse must show the same value as text.
    void speedArrowsStillReachSeventy() {
        auto* speed = control<UpDown>("UpDownVitesse");
        speed->setPosition(69);
        speed->click(UpDown::Button::Up);
        speed->click(UpDown::Button::Up);
        QCOMPARE(speed->position(), 70);
        QCOMPARE(control<QLineEdit>("EditVitesse")->text(), QStringLiteral("70"));
    }

    // Commands that no visible menu shows must still answer to Ctrl+Alt plus their letter.
    void hiddenCommandsKeepTheirKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("delay up") << "MenuDelaiUp" << int(Qt::Key_U);
        QTest::newRow("delay down") << "MenuDelaiDown" << int(Qt::Key_D);
        QTest::newRow("decoder debug") << "MenuDebug" << int(Qt::Key_M);
    }
    void hiddenCommandsKeepTheirKeys() {
        QFETCH(QString, name);
        QFETCH(int, key);
        showActive();
        QSignalSpy triggered(kalventor::test::menuItem(*m_window, name), &QAction::triggered);
        QTest::keyClick(control("Editcaractere"), Qt::Key(key),
                        Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(triggered.count(), 1);
    }

    // Default English title, and no maximize button. Equal minimum and maximum sizes mean the
    // window is fixed. setWindowSize must change the size, here to 700 × 500, and keep it fixed at
    // the new size.
    void captionAndFixedSize() {
        QCOMPARE(m_window->windowTitle(),
                 QStringLiteral("KALVENTOR 5.0.9[DX] - THE  MORSE  CODE  TEACHER  &  TRAINER"));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        // a window the user cannot resize is offered no maximize by the window manager
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        m_window->setWindowSize(QSize(700, 500));
        QCOMPARE(m_window->size(), QSize(700, 500));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    }

    // For each mode button, the button's geometry is relative to GroupBoxChoix, and right() is x +
    // width − 1, so this keeps the button inside the box. The second check requires the caption's
    // size hint to fit the button's width, and the failure message reports the width needed.
    void modeCaptionsFitTheirGroupBox() {
        const QWidget* box = control("GroupBoxChoix");
        for (const ModeChoice mode : kalventor::shell::allModes) {
            const QRadioButton* button = m_window->modeButton(mode);
            QVERIFY2(button->geometry().right() < box->width(), qPrintable(button->objectName()));
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(QStringLiteral("%1 needs %2")
                                    .arg(button->objectName())
                                    .arg(button->sizeHint().width())));
        }
    }

    // Initial state: Alphabet mode with its button checked, and only ListAlphabet of all the mode
    // and settings panels visible.
    void startsInAlphabetWithEverythingElseHidden() {
        QCOMPARE(m_window->currentMode(), ModeChoice::Alphabet);
        QVERIFY(control<QRadioButton>("RadioButtonAlphabet")->isChecked());
        QVERIFY(!control("ListAlphabet")->isHidden());
        for (const QString& name : modePanels.mid(1) + settingsPanels) {
            QVERIFY2(kalventor::test::control(*m_window, name)->isHidden(), qPrintable(name));
        }
        // Quit and Stop swap while playing, and Play and Continue swap for file playback; at
        // start, Quit and Play are the ones shown.
        QVERIFY(!control("ButtonQuitter")->isHidden());
        QVERIFY(control("ButtonStop")->isHidden());
        QVERIFY(!control("ButtonPlayFile")->isHidden());
        QVERIFY(control("ButtonContinueFile")->isHidden());
        for (const char* name :
             {"Button1", "ButtonChoixRandom", "ButtonExamenTexte", "ListBoxWords", "MemoOut",
              "MemoFile", "ImageManipOFF", "ImageManipON", "ImageLapin0", "Imagealphabet",
              "ScrollBarImageAlpha", "LedOn", "LedCWon"}) {
            QVERIFY2(control(name)->isHidden(), name);
        }
        QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Start"));
        QCOMPARE(control<QPushButton>("ButtonChoixRandom")->text(), QStringLiteral("Choix_Random"));
    }

    // mid(3) leaves the four non-list mode panels, and these plus every settings panel must have a
    // layout with zero items, ready for a view to be added later.
    void panelsForLaterFeaturesCanHoldAView() {
        for (const QString& name : modePanels.mid(3) + settingsPanels) {
            QWidget* panel = kalventor::test::control(*m_window, name);
            QVERIFY2(panel->layout(), qPrintable(name));
            QCOMPARE(panel->layout()->count(), 0);
        }
    }

    // Rows are tagged with the control's object name, which regions reads back through
    // currentDataTag. Pairs such as ImageManipOFF/ON, ImageLapin0/3 and
    // Imagealphabet/ImageAlphabet2 share one rectangle, and every panel shares (240, 8, 386, 433).
    // They overlap, which is why the mode tests require only one of them to be visible at a time.
    void regions_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Panel1") << QRect(8, 8, 225, 108);
        QTest::newRow("GroupBoxControls") << QRect(8, 126, 113, 260);
        QTest::newRow("GroupBoxChoix") << QRect(128, 125, 105, 210);
        QTest::newRow("OnairBox") << QRect(128, 336, 57, 49);
        QTest::newRow("Image1") << QRect(192, 344, 38, 38);
        QTest::newRow("Panel2") << QRect(8, 392, 230, 32);
        QTest::newRow("ImageManipOFF") << QRect(640, 8, 195, 137);
        QTest::newRow("ImageManipON") << QRect(640, 8, 195, 137);
        QTest::newRow("ImageLapin0") << QRect(632, 144, 205, 295);
        QTest::newRow("ImageLapin3") << QRect(632, 144, 205, 295);
        QTest::newRow("Imagealphabet") << QRect(8, 448, 840, 184);
        QTest::newRow("ImageAlphabet2") << QRect(8, 448, 840, 184);
        QTest::newRow("ScrollBarImageAlpha") << QRect(848, 448, 10, 185);
        for (const QString& name : modePanels + settingsPanels) {
            QTest::newRow(qPrintable(name)) << QRect(240, 8, 386, 433);
        }
    }
    void regions() {
        QFETCH(QRect, geometry);
        QCOMPARE(control(QTest::currentDataTag())->geometry(), geometry);
    }

    // The buttons are checked in allModes order. Each must carry its caption, sit in
    // GroupBoxChoix, and lie 28 pixels below the one before; previousTop starts at −1 so the first
    // button is not compared. For example, a first button at y 10 puts the second at 38.
    void modeButtonsStandInOrderTwentyEightApart() {
        const QStringList captions{"&Alphabet", "Q &Codes", "A&bbreviations", "&Random",
                                   "&File",     "&Quiz",    "Mo&nitoring"};
        int previousTop = -1;
        for (int i = 0; i < int(kalventor::shell::allModes.size()); ++i) {
            const QRadioButton* button = m_window->modeButton(kalventor::shell::allModes[i]);
            QCOMPARE(button->text(), captions[i]);
            QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("GroupBoxChoix"));
            if (previousTop >= 0) {
                QCOMPARE(button->y() - previousTop, 28);
            }
            previousTop = button->y();
        }
    }

    void showModeShowsOnePanel_data() {
        QTest::addColumn<ModeChoice>("mode");
        QTest::addColumn<QString>("button");
        QTest::newRow("alphabet") << ModeChoice::Alphabet << "RadioButtonAlphabet";
        QTest::newRow("Q codes") << ModeChoice::CodeQ << "RadioButtonCodeQ";
        QTest::newRow("abbreviations") << ModeChoice::Abbreviations << "RadioButtonAbrev";
        QTest::newRow("random") << ModeChoice::Random << "RadioButtonRandom";
        QTest::newRow("file") << ModeChoice::File << "RadioButtonFile";
        QTest::newRow("quiz") << ModeChoice::Quiz << "RadioButtonQuiz";
        QTest::newRow("monitoring") << ModeChoice::Monitoring << "RadioButtonMonitor";
    }
    // The test first switches to a different mode (Quiz when testing Random, Random otherwise), so
    // that showMode makes a real change. It also moves focus away and disables MenuListWords.
    // After the switch, exactly the mode's own panel must be visible, MenuQuickRandom must be
    // enabled only in Random, MenuListWords must be enabled again, and focus must be back in
    // Editcaractere.
    void showModeShowsOnePanel() {
        QFETCH(ModeChoice, mode);
        QFETCH(QString, button);
        showActive();
        // start from another mode with the entry unfocused and the shared commands disabled
        m_window->showMode(mode == ModeChoice::Random ? ModeChoice::Quiz : ModeChoice::Random);
        control("ListAbreviations")->setFocus();
        item("MenuListWords")->setEnabled(false);

        m_window->showMode(mode);

        QCOMPARE(m_window->currentMode(), mode);
        QVERIFY(kalventor::test::control<QRadioButton>(*m_window, button)->isChecked());
        for (const QString& name : modePanels) {
            // isVisible depends on the window being shown, which showActive ensures.
            QCOMPARE(kalventor::test::control(*m_window, name)->isVisible(),
                     kalventor::test::control(*m_window, name) == m_window->modePanel(mode));
        }
        QCOMPARE(item("MenuQuickRandom")->isEnabled(), mode == ModeChoice::Random);
        QVERIFY(item("MenuListWords")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), control("Editcaractere"));
    }

    // The exam item is disabled in Random while Francais1 is unchecked. After checking Francais1,
    // the next mode switch must enable it.
    void modeSwitchOffersTheExamOnlyInFrench() {
        m_window->showMode(ModeChoice::Random);
        QVERIFY(!item("menuExamen")->isEnabled());
        item("Francais1")->setChecked(true);
        m_window->showMode(ModeChoice::Alphabet);
        QVERIFY(item("menuExamen")->isEnabled());
    }

    // Passing false as the second argument must leave focus wherever it was.
    void showModeCanLeaveTheFocus() {
        showActive();
        control("EditVitesse")->setFocus();
        m_window->showMode(ModeChoice::CodeQ, false);
        QCOMPARE(QApplication::focusWidget(), control("EditVitesse"));
    }

    // A left click at (10, 8) on the Quiz radio button and a programmatic click on
    // ButtonChoixRandom must each emit modeClicked once, carrying Quiz and then Random, in that
    // order.
    void leftClickOnModeButtonIsForwarded() {
        showActive();
        QSignalSpy clicked(m_window.get(), &MainWindow::modeClicked);
        QTest::mouseClick(control("RadioButtonQuiz"), Qt::LeftButton, {}, QPoint(10, 8));
        control<QPushButton>("ButtonChoixRandom")->click();
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).value<ModeChoice>(), ModeChoice::Quiz);
        QCOMPARE(clicked.at(1).at(0).value<ModeChoice>(), ModeChoice::Random);
    }

    // Expected help topic number for each mode button, compared as it stands with lastTopic.
    void rightClickOnModeButtonOpensHelpOnly_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("topic");
        QTest::newRow("alphabet") << "RadioButtonAlphabet" << 12;
        QTest::newRow("Q codes") << "RadioButtonCodeQ" << 13;
        QTest::newRow("abbreviations") << "RadioButtonAbrev" << 14;
        QTest::newRow("random") << "RadioButtonRandom" << 15;
        QTest::newRow("file") << "RadioButtonFile" << 16;
        QTest::newRow("quiz") << "RadioButtonQuiz" << 22;
        QTest::newRow("monitoring") << "RadioButtonMonitor" << 30;
    }
    // The test first switches away from the mode under test, so its radio button starts unchecked.
    // A right click must then request exactly one help topic, emit no modeClicked, leave the radio
    // button unchecked and keep the current mode.
    void rightClickOnModeButtonOpensHelpOnly() {
        QFETCH(QString, button);
        QFETCH(int, topic);
        showActive();
        m_window->showMode(button == QLatin1String("RadioButtonRandom") ? ModeChoice::Quiz
                                                                        : ModeChoice::Random);
        const ModeChoice before = m_window->currentMode();
        QSignalSpy clicked(m_window.get(), &MainWindow::modeClicked);
        QSignalSpy help(m_help.get(), &HelpDispatcher::topicRequested);
        auto* radio = kalventor::test::control<QRadioButton>(*m_window, button);

        QTest::mouseClick(radio, Qt::RightButton);

        QCOMPARE(m_help->lastTopic(), topic);
        QCOMPARE(help.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!radio->isChecked());
        QCOMPARE(m_window->currentMode(), before);
    }

    // F1 pressed in the entry field asks for a topic that depends on the shown mode; the rows
    // tagged "contents" expect topic 0.
    void helpKeyFollowsTheShownPanel_data() {
        QTest::addColumn<ModeChoice>("mode");
        QTest::addColumn<int>("topic");
        QTest::newRow("alphabet: contents") << ModeChoice::Alphabet << 0;
        QTest::newRow("abbreviations: contents") << ModeChoice::Abbreviations << 0;
        QTest::newRow("random") << ModeChoice::Random << 15;
        QTest::newRow("monitoring") << ModeChoice::Monitoring << 30;
        QTest::newRow("quiz") << ModeChoice::Quiz << 22;
        QTest::newRow("file") << ModeChoice::File << 9;
    }
    void helpKeyFollowsTheShownPanel() {
        QFETCH(ModeChoice, mode);
        QFETCH(int, topic);
        showActive();
        m_window->showMode(mode);
        QTest::keyClick(control("Editcaractere"), Qt::Key_F1);
        QCOMPARE(m_help->lastTopic(), topic);
    }

    // Both viewers are requested only through signals, one from a menu trigger and one from the
    // loudspeaker button, and each signal must fire once.
    void schematicsAndTheLoudspeakerAskForTheirViewers() {
        QSignalSpy schematics(m_window.get(), &MainWindow::schematicsRequested);
        QSignalSpy volume(m_window.get(), &MainWindow::volumeControlRequested);
        kalventor::test::menuItem(*m_window, QStringLiteral("MenuSchematics"))->trigger();
        kalventor::test::control<QAbstractButton>(*m_window, QStringLiteral("SpeedButtonHP"))
            ->click();
        QCOMPARE(schematics.count(), 1);
        QCOMPARE(volume.count(), 1);
    }

    // Each help button next to a control must set its own topic on the dispatcher.
    void questionMarkButtonsOpenTheirTopics() {
        QTest::mouseClick(control<QAbstractButton>("SpeedButtonHelpVitesse"), Qt::LeftButton);
        QCOMPARE(m_help->lastTopic(), 5);
        QTest::mouseClick(control<QAbstractButton>("SpeedButtonHelpAmplitude"), Qt::LeftButton);
        QCOMPARE(m_help->lastTopic(), 6);
    }

    // A close event marked as spontaneous stands for the title-bar button. The window must ignore
    // it, trigger MenuOutilsQuit once and stay visible. A close() made by the program must then be
    // accepted, so close() returns true, without triggering Quit a second time.
    void titleBarCloseRunsQuitInstead() {
        m_window->show();
        QSignalSpy quit(item("MenuOutilsQuit"), &QAction::triggered);
        QCloseEvent fromTitleBar;
        QSpontaneKeyEvent::setSpontaneous(&fromTitleBar);
        // sendEvent would clear the spontaneous mark the window system gives this close
        static_cast<QObject*>(m_window.get())->event(&fromTitleBar);
        QVERIFY(!fromTitleBar.isAccepted());
        QCOMPARE(quit.count(), 1);
        QVERIFY(m_window->isVisible());

        // the program's own close, as when the application quits, goes through
        QVERIFY(m_window->close());
        QCOMPARE(quit.count(), 1);
    }

    // While the dialog is registered and shown, it sits at the window's reported pos() plus (20,
    // 200), and activating the window must hand activation to the dialog. Once the dialog is
    // hidden, the window keeps activation itself. QTRY_COMPARE polls because activation is
    // delivered asynchronously.
    void activatingTheWindowPassesFocusToTheDialog() {
        MessageDialog dialog;
        m_window->setDialog(&dialog);
        m_window->move(100, 60);
        showActive();
        dialog.show();
        QCOMPARE(dialog.pos(), m_window->pos() + QPoint(20, 200));
        m_window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        dialog.hide();
        m_window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    }

    // Stop replaces Quit while playing, and Continue replaces Play. The PTT lamp (LedOn/LedOff)
    // and the CW lamp (LedCWon/LedCWoff) are pairs switched independently, so turning CW off must
    // leave LedOn shown.
    void playingAndLampStates() {
        m_window->showPlaying(true);
        QVERIFY(!control("ButtonStop")->isHidden());
        QVERIFY(control("ButtonQuitter")->isHidden());
        m_window->showPlaying(false);
        QVERIFY(control("ButtonStop")->isHidden());
        QVERIFY(!control("ButtonQuitter")->isHidden());

        m_window->showContinueFile(true);
        QVERIFY(!control("ButtonContinueFile")->isHidden());
        QVERIFY(control("ButtonPlayFile")->isHidden());

        m_window->setPttLamp(true);
        m_window->setCwLamp(true);
        QVERIFY(!control("LedOn")->isHidden());
        QVERIFY(control("LedOff")->isHidden());
        QVERIFY(!control("LedCWon")->isHidden());
        QVERIFY(control("LedCWoff")->isHidden());
        m_window->setCwLamp(false);
        QVERIFY(control("LedCWon")->isHidden());
        QVERIFY(!control("LedCWoff")->isHidden());
        QVERIFY(!control("LedOn")->isHidden());
    }

    // Escape must click Stop only while Stop is shown: no click before playing, one click while
    // playing, and no further click after playing stops.
    void escapeClicksStopOnlyWhileItIsShown() {
        showActive();
        QSignalSpy stop(control<QPushButton>("ButtonStop"), &QPushButton::clicked);
        QTest::keyClick(control("Editcaractere"), Qt::Key_Escape);
        QCOMPARE(stop.count(), 0);
        m_window->showPlaying(true);
        QTest::keyClick(control("Editcaractere"), Qt::Key_Escape);
        QCOMPARE(stop.count(), 1);
        m_window->showPlaying(false);
        QTest::keyClick(control("Editcaractere"), Qt::Key_Escape);
        QCOMPARE(stop.count(), 1);
    }

    // Each row gives a parent item, a later choice in its submenu and the submenu's first choice.
    void submenuCheckFollowsItsChoice_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("first");
        QTest::newRow("continuous replay") << "MenuContinuous"
                                           << "MenuStandby10s"
                                           << "MenuNoBoucle";
        QTest::newRow("quiz first delay") << "MenuQUIZdelaiOK"
                                          << "menuQUIZdelaiOK20"
                                          << "menuQUIZdelaiOK00";
        QTest::newRow("quiz resume delay") << "MenuQuizReprise"
                                           << "MenuReprise3s"
                                           << "MenuReprise0s";
    }
    // Triggering a later choice must check the parent item and uncheck the first choice. Checking
    // the first choice directly, without a trigger, must clear the parent's mark.
    void submenuCheckFollowsItsChoice() {
        QFETCH(QString, parent);
        QFETCH(QString, later);
        QFETCH(QString, first);
        kalventor::test::menuItem(*m_window, later)->trigger();
        QVERIFY(kalventor::test::menuItem(*m_window, parent)->isChecked());
        QVERIFY(!kalventor::test::menuItem(*m_window, first)->isChecked());
        // a restored setting moves the mark as well as a click
        kalventor::test::menuItem(*m_window, first)->setChecked(true);
        QVERIFY(!kalventor::test::menuItem(*m_window, parent)->isChecked());
    }

    // Items in an exclusive group uncheck their siblings: Magyar1 clears English1, and menuExamen
    // clears MenuAll.
    void radioItemsStayExclusive() {
        item("Magyar1")->trigger();
        QVERIFY(item("Magyar1")->isChecked());
        QVERIFY(!item("English1")->isChecked());
        item("menuExamen")->trigger();
        QVERIFY(item("menuExamen")->isChecked());
        QVERIFY(!item("MenuAll")->isChecked());
        // clicking the chosen one again keeps it chosen
        item("Poids31")->trigger();
        QVERIFY(item("Poids31")->isChecked());
    }

    // Triggering MenuMaskedtext emits triggered without setting the check mark itself. Once the
    // mark has been set directly, another trigger must not clear it, so the trigger never toggles
    // the mark either way.
    void maskedTextClickLeavesItsMarkToItsOwner() {
        QSignalSpy triggered(item("MenuMaskedtext"), &QAction::triggered);
        item("MenuMaskedtext")->trigger();
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!item("MenuMaskedtext")->isChecked());
        item("MenuMaskedtext")->setChecked(true);
        item("MenuMaskedtext")->trigger();
        QVERIFY(item("MenuMaskedtext")->isChecked());
    }

    // The preview callback sees each key before the focused widget does, and its return value
    // decides whether the key is consumed. Key A returns false, so the line edit still types "a".
    // Return returns true, so returnPressed never fires, yet both keys appear in seen, in order.
    void keyPreviewSeesKeysFirst() {
        showActive();
        QList<int> seen;
        m_window->setKeyPreview([&seen](const QKeyEvent& key) {
            seen << key.key();
            return key.key() == Qt::Key_Return;
        });
        auto* entry = control<QLineEdit>("Editcaractere");
        entry->setFocus();
        QSignalSpy returned(entry, &QLineEdit::returnPressed);
        QTest::keyClick(entry, Qt::Key_A);
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(seen, (QList<int>{Qt::Key_A, Qt::Key_Return}));
        QCOMPARE(entry->text(), QStringLiteral("a"));
        QCOMPARE(returned.count(), 0);
    }

    // A right-button press and release on Image1 must each emit keyPictureMouse with the button
    // and a pressed flag, true and then false.
    void keyPictureMouseIsForwarded() {
        QSignalSpy keyed(m_window.get(), &MainWindow::keyPictureMouse);
        QSignalSpy left(m_window.get(), &MainWindow::mouseLeftKeyPicture);
        QWidget* key = control("Image1");
        QTest::mousePress(key, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(key, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(keyed.count(), 2);
        QCOMPARE(keyed.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(keyed.at(0).at(1).toBool(), true);
        QCOMPARE(keyed.at(1).at(1).toBool(), false);

        QWidget* area = m_window->centralWidget();
        // The move event is built by hand so that the held buttons can be set, and it is delivered
        // synchronously with sendEvent.
        const auto moveTo = [](QWidget* target, QPoint where, Qt::MouseButtons held = {}) {
            QMouseEvent move(QEvent::MouseMove, where, target->mapToGlobal(where), Qt::NoButton,
                             held, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &move);
        };
        moveTo(area, key->geometry().center());
        QCOMPARE(left.count(), 0);
        // (300, 300) on the central area lies outside Image1's rectangle (192, 344, 38, 38), so
        // this move must count as leaving the key.
        moveTo(area, QPoint(300, 300));
        QCOMPARE(left.count(), 1);
        // (60, 5) is in Image1's own coordinates and lies past its 38-pixel width, so moving there
        // with the left button held must count as a second leave.
        moveTo(key, QPoint(60, 5), Qt::LeftButton); // dragged off while a paddle is held
        QCOMPARE(left.count(), 2);
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test. The included
// moc file is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "mainwindowtest.moc"
