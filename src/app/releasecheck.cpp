// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/releasecheck.h"

#include "app/releaselist.h"
#include "base/clock.h"

namespace kalventor::app {

namespace {

// A failed fetch yields an empty version, the same as a list without this program's line; isNewer
// then compares 509 with ConvVersion("") = 0 and answers no.
QString versionOf(const sources::WebFetch::Result& result) {
    return result.ok ? versionInList(result.body, QString::fromLatin1(releaseListName)) : QString();
}

} // namespace

ReleaseCheck::ReleaseCheck(base::Clock& clock, QObject* parent)
    : QObject(parent), m_background(&clock), m_onDemand(&clock),
      m_reportTimer(clock.createTimer()) {
    setFetchLimits(fetchLimits);
    m_reportTimer->setSingleShot(true);
    // The timer and a finished background fetch both end in TimerThreadTimer, so whichever comes
    // first reports and the other finds nothing pending.
    m_reportTimer->setCallback([this] { TimerThreadTimer(); });
    connect(&m_background, &sources::WebFetch::finished, this, &ReleaseCheck::backgroundFetched);
    connect(&m_onDemand, &sources::WebFetch::finished, this,
            [this](const sources::WebFetch::Result& result) {
                Q_EMIT checkedOnDemand(versionOf(result));
            });
}

ReleaseCheck::~ReleaseCheck() {
    // Disconnecting first means any finished signal the fetch members send while they are torn
    // down reaches no slot of this object.
    m_background.disconnect(this);
    m_onDemand.disconnect(this);
}

void ReleaseCheck::setFetchLimits(const sources::WebFetch::Limits& limits) {
    m_background.setLimits(limits);
    m_onDemand.setLimits(limits);
}

QString ReleaseCheck::listAddress() const {
    QString site = m_site;
    while (site.endsWith(u'/')) {
        site.chop(1);
    }
    return site + QString::fromLatin1(releaseListPath);
}

bool ReleaseCheck::isNewer(const QString& version) {
    return ConvVersion(QString::fromLatin1(programVersion)) < ConvVersion(version);
}

void ReleaseCheck::startupCheck() {
    // Pending is set before the fetch; if a menu fetch already runs, MenuGetVersionClick returns
    // early and that fetch's result does the reporting.
    m_pending = true;
    m_reportTimer->start(reportDelay);
    MenuGetVersionClick();
}

void ReleaseCheck::MenuGetVersionClick() {
    if (m_background.running()) {
        return;
    }
    m_remoteVersion.clear();
    m_background.start(listAddress());
}

void ReleaseCheck::backgroundFetched(const sources::WebFetch::Result& result) {
    m_remoteVersion = versionOf(result);
    TimerThreadTimer();
}

void ReleaseCheck::TimerThreadTimer() {
    // Reached from the timer with the fetch still out: its slot is cut off before the cancel so a
    // late result cannot overwrite m_remoteVersion or run this step again, then reconnected for
    // the next fetch.
    if (m_background.running()) {
        // what comes after two minutes changes nothing
        m_background.disconnect(this);
        m_background.cancel();
        connect(&m_background, &sources::WebFetch::finished, this,
                &ReleaseCheck::backgroundFetched);
    }
    m_reportTimer->stop();
    // A fetch started from the menu also comes here but, with nothing pending, only leaves its
    // version in remoteVersion().
    if (!m_pending) {
        return;
    }
    m_pending = false;
    if (isNewer(m_remoteVersion)) {
        Q_EMIT newReleaseFound(m_remoteVersion);
    } else {
        Q_EMIT noNewReleaseFound();
    }
}

void ReleaseCheck::checkOnDemand() {
    // A second press while a fetch runs starts nothing; the running fetch's answer serves both.
    if (!m_onDemand.running()) {
        m_onDemand.start(listAddress());
    }
}

} // namespace kalventor::app
