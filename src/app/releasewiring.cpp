// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/releasewiring.h"

#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "base/clock.h"
#include "shell/infowindow.h"
#include "shell/windowparts.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>

namespace kalventor::app {

ReleaseWiring::ReleaseWiring(const FeatureContext& context, QObject* parent)
    : QObject(parent), m_ctx(context), m_check(context.clock),
      m_info(std::make_unique<shell::InfoWindow>(&context.frame.widget())),
      m_firstIdle(context.clock.createTimer()),
      m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    // Menus and the info window are connected before the zero timer starts, so the idle step's
    // signals already have receivers.
    connectMenus();
    connectInfoWindow();
    // a zero timer fires once the window's event loop has nothing else to do
    m_firstIdle->setSingleShot(true);
    // The idle step reads the "check at start" menu item, so an applySettings call made before the
    // event loop runs decides whether a check happens.
    m_firstIdle->setCallback([this] { ApplicationEvents1Idle(); });
    m_firstIdle->start(std::chrono::milliseconds(0));
}

ReleaseWiring::~ReleaseWiring() = default;

void ReleaseWiring::connectMenus() {
    const shell::ShellMenuItems& menus = m_ctx.parts.shellMenus;
    connect(menus.info, &QAction::triggered, this, &ReleaseWiring::About1Click);
    connect(menus.getVersion, &QAction::triggered, &m_check, &ReleaseCheck::MenuGetVersionClick);
    connect(menus.releaseNumber, &QAction::triggered, this, &ReleaseWiring::MenuNumVersionClick);
    // The menu item and the info window's box are kept in step both ways: toggling the item
    // updates the window, and a click in the window sets the item.
    connect(menus.checkAtStart, &QAction::toggled, m_info.get(),
            &shell::InfoWindow::setCheckAtStart);
    // The start-up check's result shows or hides the "New release available!" menu; on-demand
    // answers go through answeredOnDemand instead.
    connect(&m_check, &ReleaseCheck::newReleaseFound, this, [this](const QString& version) {
        m_ctx.shell.beep();
        showNewRelease(version);
    });
    connect(&m_check, &ReleaseCheck::noNewReleaseFound, this, &ReleaseWiring::hideNewRelease);
}

void ReleaseWiring::connectInfoWindow() {
    connect(m_info.get(), &shell::InfoWindow::newReleaseClicked, this,
            &ReleaseWiring::BitBtnNewReleaseClick);
    connect(m_info.get(), &shell::InfoWindow::checkAtStartClicked,
            m_ctx.parts.shellMenus.checkAtStart, &QAction::setChecked);
    connect(m_info.get(), &shell::InfoWindow::helpRequested, this,
            [this](int topic) { m_ctx.shell.openHelp(topic); });
    connect(&m_check, &ReleaseCheck::checkedOnDemand, this, &ReleaseWiring::answeredOnDemand);
}

void ReleaseWiring::ApplicationEvents1Idle() {
    // Only the state when the event loop first goes idle counts; turning the item on later starts
    // no check.
    if (m_ctx.parts.shellMenus.checkAtStart->isChecked()) {
        m_check.startupCheck();
    }
}

void ReleaseWiring::About1Click() {
    m_info->showFor(m_ctx.parts.shellMenus.checkAtStart->isChecked(), m_site);
}

void ReleaseWiring::languageChanged() {
    // A non-empty m_newVersion means the menu label carries a version and must be rewritten in the
    // new language.
    if (!m_newVersion.isEmpty()) {
        m_ctx.parts.shellMenus.releaseNumber->setText(
            base::LocalizedTexts::releaseNumber(m_newVersion));
    }
    if (m_info->isVisible()) {
        // the show step puts the window in the language
        m_info->hide();
        About1Click();
    }
}

void ReleaseWiring::MenuNumVersionClick() {
    const bool french = m_ctx.shell.language() == u'F';
    QString site = m_site;
    while (site.endsWith(u'/')) {
        site.chop(1);
    }
    m_openUrl(
        QUrl(site + (french ? QStringLiteral("/logiciel.htm") : QStringLiteral("/software.htm"))));
}

void ReleaseWiring::BitBtnNewReleaseClick() {
    // The window shows it is checking until answeredOnDemand clears it; a press while a fetch runs
    // still gets that fetch's answer.
    m_info->setChecking(true);
    m_check.checkOnDemand();
}

void ReleaseWiring::answeredOnDemand(const QString& version) {
    // Empty means no list or no line of this program, and either is reported as an Internet
    // failure.
    if (version.isEmpty()) {
        m_info->showInternetFailure();
    } else if (ReleaseCheck::isNewer(version)) {
        m_ctx.shell.beep();
        showNewRelease(version);
        m_ctx.shell.warn(base::LocalizedTexts::newerReleaseAt(m_site));
    } else {
        hideNewRelease();
        m_ctx.shell.warn(m_ctx.shell.texts().latestRelease);
    }
    // Cleared after every branch, so the window never stays in its checking state once an answer
    // came.
    m_info->setChecking(false);
}

void ReleaseWiring::showNewRelease(const QString& version) {
    const shell::ShellMenuItems& menus = m_ctx.parts.shellMenus;
    // Kept so languageChanged can relabel the menu later.
    m_newVersion = version;
    menus.releaseNumber->setText(base::LocalizedTexts::releaseNumber(version));
    // The menu is shown through its action; hideNewRelease hides that same action and leaves
    // m_newVersion and the label as they were.
    menus.newRelease->menuAction()->setVisible(true);
}

void ReleaseWiring::hideNewRelease() {
    m_ctx.parts.shellMenus.newRelease->menuAction()->setVisible(false);
}

void ReleaseWiring::applySettings(const Settings& settings) {
    m_ctx.parts.shellMenus.checkAtStart->setChecked(settings.window.checkAtStart);
    // The site goes to both places: here for the software page and the info window's link, in
    // m_check for the list address.
    m_site = settings.window.releaseSite;
    m_check.setSite(m_site);
}

void ReleaseWiring::storeSettings(Settings& settings) const {
    // The menu item, not a copy, holds the "check at start" state, so it is read back at store
    // time.
    settings.window.checkAtStart = m_ctx.parts.shellMenus.checkAtStart->isChecked();
    settings.window.releaseSite = m_site;
}

} // namespace kalventor::app
