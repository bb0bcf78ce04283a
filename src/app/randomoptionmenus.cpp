// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/randomoptionmenus.h"

#include "shell/tform1.h"
#include "training/randomgroupscontroller.h"
#include "training/randommemo.h"

#include <QAction>

namespace kalventor::app {

namespace {
using training::GroupOptions;
using training::RandomSeriesSettings;
constexpr int maxDelaySeconds = RandomSeriesSettings::maxDelaySeconds;
} // namespace

RandomOptionMenus::RandomOptionMenus(shell::TForm1& form,
                                     training::RandomGroupsController& controller, Hooks hooks,
                                     QObject* parent)
    : QObject(parent), m_form(form), m_controller(controller), m_hooks(std::move(hooks)) {
    connectGroupOptionMenus();
    connectSeriesMenus();
}

void RandomOptionMenus::connectGroupOptionMenus() {
    for (int length = GroupOptions::minLength; length <= GroupOptions::maxLength; ++length) {
        connect(item(QStringLiteral("MenuFixedWords%1").arg(length)), &QAction::triggered, this,
                [this, length] {
                    changeGroupOptions([length](GroupOptions& o) { o.setFixedLength(length); });
                });
    }
    connect(item("MenuRandomWords"), &QAction::triggered, this,
            [this] { changeGroupOptions([](GroupOptions& o) { o.setRandomLength(); }); });
    connect(item("MenuWordContent"), &QAction::triggered, this,
            [this](bool on) { changeGroupOptions([on](GroupOptions& o) { o.setNonMixed(on); }); });
    connect(item("menuCallsigns"), &QAction::triggered, this,
            [this](bool on) { changeGroupOptions([on](GroupOptions& o) { o.setCallsigns(on); }); });
    connect(item("MenuAddV"), &QAction::triggered, this,
            [this](bool on) { changeGroupOptions([on](GroupOptions& o) { o.setLeadingV(on); }); });
}

void RandomOptionMenus::connectSeriesMenus() {
    for (int seconds = 0; seconds <= maxDelaySeconds; ++seconds) {
        connect(item(QStringLiteral("MenuDelaiRandom%1").arg(seconds)), &QAction::triggered, this,
                [this, seconds] {
                    changeSeriesSettings([seconds](auto& s) { s.delaySeconds = seconds; });
                });
    }
    const auto toggle = [this](const char* name, bool RandomSeriesSettings::*field) {
        connect(item(name), &QAction::triggered, this, [this, field](bool on) {
            changeSeriesSettings([field, on](RandomSeriesSettings& s) { s.*field = on; });
        });
    };
    toggle("MenuReplayRandom", &RandomSeriesSettings::replayOnRightClick);
    toggle("MenuDiversEnter", &RandomSeriesSettings::enterStops);
    toggle("MenuSonFermeture", &RandomSeriesSettings::closingSound);
    toggle("MenuHide", &RandomSeriesSettings::hideWhenPlaying);
    toggle("MenuSaisie", &RandomSeriesSettings::entrySheet);
    connect(item("MenuSaisie"), &QAction::triggered, this,
            [this](bool on) { m_hooks.entrySheetSwitched(on); });
    training::RandomMemo& memo = m_controller.memo();
    connect(item("menulowercase"), &QAction::triggered, &memo,
            [&memo](bool on) { memo.setLowercase(on, false); });
    connect(&memo, &training::RandomMemo::lowercaseChanged, item("menulowercase"),
            &QAction::setChecked);
}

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
    item(options.randomLength() ? QStringLiteral("MenuRandomWords")
                                : QStringLiteral("MenuFixedWords%1").arg(options.fixedLength()))
        ->setChecked(true);
    item("MenuWordContent")->setChecked(options.nonMixed());
    QAction* callsigns = item("menuCallsigns");
    callsigns->setChecked(options.callsigns());
    callsigns->setEnabled(options.callsignsAllowed(m_controller.characterSet()) &&
                          !m_hooks.choicePanelOpen());
    item("MenuAddV")->setChecked(options.leadingV());
}

void RandomOptionMenus::showSeriesSettings() {
    const RandomSeriesSettings& settings = m_controller.seriesSettings();
    item(QStringLiteral("MenuDelaiRandom%1").arg(settings.delaySeconds))->setChecked(true);
    item("MenuReplayRandom")->setChecked(settings.replayOnRightClick);
    item("MenuDiversEnter")->setChecked(settings.enterStops);
    item("MenuSonFermeture")->setChecked(settings.closingSound);
    item("MenuHide")->setChecked(settings.hideWhenPlaying);
    item("MenuSaisie")->setChecked(settings.entrySheet);
    m_hooks.seriesCountChanged();
}

QAction* RandomOptionMenus::item(const QString& name) const {
    return m_form.menuItem(name);
}

QAction* RandomOptionMenus::item(const char* name) const {
    return m_form.menuItem(QString::fromLatin1(name));
}

} // namespace kalventor::app
