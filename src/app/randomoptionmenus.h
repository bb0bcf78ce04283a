// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/windowparts.h"
#include "training/groupoptions.h"
#include "training/randomseriessettings.h"

#include <QObject>
#include <functional>

class QAction;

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

    RandomOptionMenus(const shell::RandomMenuItems& items,
                      training::RandomGroupsController& controller, Hooks hooks,
                      QObject* parent = nullptr);

    void changeGroupOptions(const std::function<void(training::GroupOptions&)>& change);
    void changeSeriesSettings(const std::function<void(training::RandomSeriesSettings&)>& change);
    void showGroupOptions();
    void showSeriesSettings();

private:
    void connectGroupOptionMenus();
    void connectSeriesMenus();
    [[nodiscard]] QAction* fixedLengthItem(int length) const;

    shell::RandomMenuItems m_items;
    training::RandomGroupsController& m_controller;
    Hooks m_hooks;
};

} // namespace kalventor::app
