// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/randomoptionmenus.h"

#include "training/randomgroupscontroller.h"
#include "training/randommemo.h"

#include <QAction>

namespace kalventor::app {

namespace {
using training::GroupOptions;
using training::RandomSeriesSettings;
// The start-delay items are indexed by their number of seconds, so m_items.delays must hold
// maxDelaySeconds + 1 items, one for each value from 0 through maxDelaySeconds; at() throws on a
// shorter list.
constexpr int maxDelaySeconds = RandomSeriesSettings::maxDelaySeconds;
} // namespace

RandomOptionMenus::RandomOptionMenus(const shell::RandomMenuItems& items,
                                     training::RandomGroupsController& controller, Hooks hooks,
                                     QObject* parent)
    : QObject(parent), m_items(items), m_controller(controller), m_hooks(std::move(hooks)) {
    // Only the click handlers are connected here; the check marks are not set, so the owner must
    // call showGroupOptions and showSeriesSettings once the controller holds its options.
    connectGroupOptionMenus();
    connectSeriesMenus();
}

void RandomOptionMenus::connectGroupOptionMenus() {
    // One handler for each allowed length. Each handler captures its own length by value, so a
    // click sets exactly that length.
    for (int length = GroupOptions::minLength; length <= GroupOptions::maxLength; ++length) {
        connect(fixedLengthItem(length), &QAction::triggered, this, [this, length] {
            changeGroupOptions([length](GroupOptions& o) { o.setFixedLength(length); });
        });
    }
    // The random-length item ignores its checked argument: a click always chooses random length,
    // whatever the item's state.
    connect(m_items.randomLength, &QAction::triggered, this,
            [this] { changeGroupOptions([](GroupOptions& o) { o.setRandomLength(); }); });
    // Checkable items pass their new check state, and that state becomes the option's value.
    connect(m_items.nonMixed, &QAction::triggered, this,
            [this](bool on) { changeGroupOptions([on](GroupOptions& o) { o.setNonMixed(on); }); });
    connect(m_items.callsigns, &QAction::triggered, this,
            [this](bool on) { changeGroupOptions([on](GroupOptions& o) { o.setCallsigns(on); }); });
    connect(m_items.leadingV, &QAction::triggered, this,
            [this](bool on) { changeGroupOptions([on](GroupOptions& o) { o.setLeadingV(on); }); });
}

void RandomOptionMenus::connectSeriesMenus() {
    // The seconds value is captured by value for each item. A click therefore stores that item's
    // exact delay.
    for (int seconds = 0; seconds <= maxDelaySeconds; ++seconds) {
        connect(m_items.delays.at(static_cast<std::size_t>(seconds)), &QAction::triggered, this,
                [this, seconds] {
                    changeSeriesSettings([seconds](auto& s) { s.delaySeconds = seconds; });
                });
    }
    // Binds a pointer to a bool member of RandomSeriesSettings. One helper thereby serves every
    // on/off series setting: s.*field writes that member in the working copy.
    const auto toggle = [this](QAction* item, bool RandomSeriesSettings::*field) {
        connect(item, &QAction::triggered, this, [this, field](bool on) {
            changeSeriesSettings([field, on](RandomSeriesSettings& s) { s.*field = on; });
        });
    };
    toggle(m_items.replayOnRightClick, &RandomSeriesSettings::replayOnRightClick);
    toggle(m_items.enterStops, &RandomSeriesSettings::enterStops);
    toggle(m_items.closingSound, &RandomSeriesSettings::closingSound);
    toggle(m_items.hideWhenPlaying, &RandomSeriesSettings::hideWhenPlaying);
    toggle(m_items.entrySheet, &RandomSeriesSettings::entrySheet);
    // The entry-sheet item has two connections. Qt calls slots in connection order, so the hook
    // runs only after the setting is stored and the check marks are refreshed.
    connect(m_items.entrySheet, &QAction::triggered, this,
            [this](bool on) { m_hooks.entrySheetSwitched(on); });
    training::RandomMemo& memo = m_controller.memo();
    // Lower case bypasses the series settings and goes straight to the memo. Using the memo as
    // context object ties the connection to the memo's lifetime.
    connect(m_items.lowercase, &QAction::triggered, &memo,
            [&memo](bool on) { memo.setLowercase(on, false); });
    // The check mark follows the memo's own signal. A change made elsewhere, such as in
    // applySettings, therefore shows in the menu too.
    connect(&memo, &training::RandomMemo::lowercaseChanged, m_items.lowercase,
            &QAction::setChecked);
}

// Works as read, modify, write back: the whole options object is copied, changed and handed back.
// The marks are then read back from the controller, so they show what the controller kept, not
// what the caller asked for.
void RandomOptionMenus::changeGroupOptions(const std::function<void(GroupOptions&)>& change) {
    GroupOptions options = m_controller.groupOptions();
    change(options);
    m_controller.setGroupOptions(options);
    showGroupOptions();
}

void RandomOptionMenus::changeSeriesSettings(
    const std::function<void(RandomSeriesSettings&)>& change) {
    RandomSeriesSettings settings = m_controller.seriesSettings();
    change(settings);
    m_controller.setSeriesSettings(settings);
    showSeriesSettings();
}

void RandomOptionMenus::showGroupOptions() {
    const GroupOptions& options = m_controller.groupOptions();
    (options.randomLength() ? m_items.randomLength : fixedLengthItem(options.fixedLength()))
        ->setChecked(true);
    m_items.nonMixed->setChecked(options.nonMixed());
    QAction* callsigns = m_items.callsigns;
    callsigns->setChecked(options.callsigns());
    // The call-sign item stays disabled while the set in force does not allow call signs or while
    // the chosen-characters panel is open. Its check mark still shows the stored value.
    callsigns->setEnabled(options.callsignsAllowed(m_controller.characterSet()) &&
                          !m_hooks.choicePanelOpen());
    m_items.leadingV->setChecked(options.leadingV());
}

void RandomOptionMenus::showSeriesSettings() {
    const RandomSeriesSettings& settings = m_controller.seriesSettings();
    // delaySeconds must lie in 0..maxDelaySeconds; at() throws for any other value.
    m_items.delays.at(static_cast<std::size_t>(settings.delaySeconds))->setChecked(true);
    m_items.replayOnRightClick->setChecked(settings.replayOnRightClick);
    m_items.enterStops->setChecked(settings.enterStops);
    m_items.closingSound->setChecked(settings.closingSound);
    m_items.hideWhenPlaying->setChecked(settings.hideWhenPlaying);
    m_items.entrySheet->setChecked(settings.entrySheet);
    // Called after every series change, including ones made from settings, so the panel's series
    // count is redrawn each time.
    m_hooks.seriesCountChanged();
}

QAction* RandomOptionMenus::fixedLengthItem(int length) const {
    // Maps a length to its item by offset. For example, if minLength were 2, length 5 would map to
    // index 3. A length below minLength wraps to a huge index, and at() throws.
    return m_items.fixedLengths.at(static_cast<std::size_t>(length - GroupOptions::minLength));
}

} // namespace kalventor::app
