// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/groupoptions.h"
#include "training/randomseriessettings.h"

#include <QObject>
#include <functional>

class QAction;

namespace kalventor::shell {
class TForm1;
}
namespace kalventor::training {
class RandomGroupsController;
}

namespace kalventor::app {

/// The Random mode's option menus (group length and content, start delay, replay, Enter,
/// closing sound, hiding, entry sheet, lower case) kept in step with the controller's
/// options: a click changes the options, and the check marks always show them.
class RandomOptionMenus : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        /// True while the chosen-characters panel is open (call signs are not offered then).
        std::function<bool()> choicePanelOpen;
        /// The number of characters of a series changed its display.
        std::function<void()> seriesCountChanged;
        /// "Always show the entry sheet" was switched on or off.
        std::function<void(bool)> entrySheetSwitched;
    };

    RandomOptionMenus(shell::TForm1& form, training::RandomGroupsController& controller,
                      Hooks hooks, QObject* parent = nullptr);

    void changeGroupOptions(const std::function<void(training::GroupOptions&)>& change);
    void changeSeriesSettings(const std::function<void(training::RandomSeriesSettings&)>& change);
    void showGroupOptions();
    void showSeriesSettings();

private:
    void connectGroupOptionMenus();
    void connectSeriesMenus();
    [[nodiscard]] QAction* item(const QString& name) const;
    [[nodiscard]] QAction* item(const char* name) const;

    shell::TForm1& m_form;
    training::RandomGroupsController& m_controller;
    Hooks m_hooks;
};

} // namespace kalventor::app
