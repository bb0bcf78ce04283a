// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/mainmenu.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kalventor::shell {

namespace {

// Looks up a submenu by object name below the menu bar. The assert fires only in debug builds;
// otherwise a missing name returns null.
QMenu* menu(const QMainWindow& window, const char* name) {
    QMenu* found = window.menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

// Searches the whole window. After nameSubmenuActions, this also finds a submenu's own action, so
// "MenuContinuous" returns that submenu's menuAction.
QAction* item(const QMainWindow& window, const char* name) {
    QAction* found = window.findChild<QAction*>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

void nameSubmenuActions(const QMainWindow& window) {
    const auto menus = window.menuBar()->findChildren<QMenu*>();
    for (QMenu* submenu : menus) {
        // This must run before the other steps, since they find submenu actions by these names.
        submenu->menuAction()->setObjectName(submenu->objectName());
    }
}

void giveSubmenusChecksAndKeys(const QMainWindow& window) {
    QAction* exam = menu(window, "menuExamen")->menuAction();
    exam->setCheckable(true);
    exam->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+E")));
    // The examination submenu's action joins this group, so it is checked and unchecked together
    // with the group's other choices.
    window.findChild<QActionGroup*>(QStringLiteral("GroupRandomCharacters"))->addAction(exam);
    menu(window, "MenuWordslength")->menuAction()->setShortcut(QKeySequence(Qt::Key_F3));
    menu(window, "MenuContinuous")->menuAction()->setCheckable(true);
    menu(window, "MenuQUIZdelaiOK")->menuAction()->setCheckable(true);
    menu(window, "MenuQuizReprise")->menuAction()->setCheckable(true);
}

void hideKeyboardOnlyCommands(QMainWindow& window) {
    for (const char* name : {"MenuSpeed", "MenuVolume", "MenuDelai"}) {
        QMenu* hidden = menu(window, name);
        hidden->menuAction()->setVisible(false);
        // a command in a hidden menu has no live shortcut unless the window itself holds it
        window.addActions(hidden->actions());
    }
    for (const char* name :
         {"MenuDebug", "MenuGetVersion", "MenuPageLessonPlus", "MenuPageLessonMoins"}) {
        // These commands are added to the window too, so their shortcuts work wherever they sit in
        // the menus.
        window.addAction(item(window, name));
    }
    // This menu is hidden without re-adding its commands to the window.
    menu(window, "MenunewVersion")->menuAction()->setVisible(false);
}

// The parent is checked whenever the first choice is not. It listens to every choice because a
// switch toggles both the old and the new one. The first call sets the mark from the current
// state: with MenuNoBoucle checked, MenuContinuous starts unchecked.
void checkParentWhileNotFirst(QAction* parent, const QActionGroup* group, QAction* first) {
    const auto update = [parent, first] { parent->setChecked(!first->isChecked()); };
    const auto choices = group->actions();
    for (QAction* choice : choices) {
        QObject::connect(choice, &QAction::toggled, parent, update);
    }
    update();
}

void deriveParentChecks(const QMainWindow& window) {
    const auto group = [&window](const char* name) {
        return window.findChild<QActionGroup*>(QString::fromLatin1(name));
    };
    checkParentWhileNotFirst(item(window, "MenuContinuous"), group("GroupContinuous"),
                             item(window, "MenuNoBoucle"));
    checkParentWhileNotFirst(item(window, "MenuQUIZdelaiOK"), group("GroupQuizDelaiOK"),
                             item(window, "menuQUIZdelaiOK00"));
    checkParentWhileNotFirst(item(window, "MenuQuizReprise"), group("GroupQuizReprise"),
                             item(window, "MenuReprise0s"));
}

// The masked-text check mark says whether delimiters are set; a click only opens their
// panel, so the click must not flip the mark.
void keepMaskedTextMark(const QMainWindow& window) {
    // triggered carries the state after the click's flip, and setting the opposite restores the
    // previous mark. Unchecked, a click gives triggered(true), then setChecked(false). setChecked
    // does not emit triggered, so this cannot loop.
    QAction* masked = item(window, "MenuMaskedtext");
    QObject::connect(masked, &QAction::triggered, masked,
                     [masked](bool checked) { masked->setChecked(!checked); });
}

} // namespace

// Naming must come first because the later steps find submenu actions by name. The remaining steps
// each touch their own menus.
void finishMainMenu(QMainWindow& window) {
    nameSubmenuActions(window);
    giveSubmenusChecksAndKeys(window);
    hideKeyboardOnlyCommands(window);
    deriveParentChecks(window);
    keepMaskedTextMark(window);
}

} // namespace kalventor::shell
