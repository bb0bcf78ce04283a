// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "sources/webfetch.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base

namespace kalventor::app {

/// Whether a newer release exists: the release list is fetched from the maker's web site in
/// the background, the program's own line is found in it and its version compared with this
/// one. The start-up check reports at most once, when the list has come or after two
/// minutes, whichever is first, and only through its signals (no dialog); the on-demand
/// check answers every time. Neither blocks the window.
class ReleaseCheck : public QObject {
    Q_OBJECT
public:
    /// The start-up check reports after this at the latest.
    static constexpr std::chrono::milliseconds reportDelay{120000};
    /// What a fetch may take: the list is a few short lines.
    static constexpr sources::WebFetch::Limits fetchLimits{std::chrono::milliseconds(30000),
                                                           qint64{64} * 1024, 3};

    explicit ReleaseCheck(base::Clock& clock, QObject* parent = nullptr);
    ~ReleaseCheck() override;

    /// Limits of every later fetch; fetchLimits by default.
    void setFetchLimits(const sources::WebFetch::Limits& limits);
    /// The maker's web site (such as https://host); the list is at its releaseListPath.
    void setSite(const QString& site) { m_site = site; }
    [[nodiscard]] QString listAddress() const;

    /// The first idle moment with the check at start on: marks the check pending, starts
    /// the two-minute report timer and fetches the list.
    void startupCheck();
    /// Fetches the list into remoteVersion() unless a background fetch already runs.
    void MenuGetVersionClick();
    /// The report step: the fetch ended or two minutes passed. Only a pending start-up check
    /// reports; a fetch still running is abandoned.
    void TimerThreadTimer();

    /// The info window's button: fetches the list and answers through checkedOnDemand().
    void checkOnDemand();
    [[nodiscard]] bool onDemandRunning() const { return m_onDemand.running(); }

    [[nodiscard]] bool startupCheckPending() const { return m_pending; }
    [[nodiscard]] bool backgroundRunning() const { return m_background.running(); }
    [[nodiscard]] const QString& remoteVersion() const { return m_remoteVersion; }
    /// A release `version` is newer than this one.
    [[nodiscard]] static bool isNewer(const QString& version);

Q_SIGNALS:
    /// The start-up check found a newer release.
    void newReleaseFound(const QString& version);
    /// The start-up check found no newer release, or no list.
    void noNewReleaseFound();
    /// The on-demand check's answer: the version found, empty when the list could not be
    /// fetched or holds no line of this program.
    void checkedOnDemand(const QString& version);

private:
    void backgroundFetched(const sources::WebFetch::Result& result);

    sources::WebFetch m_background;
    sources::WebFetch m_onDemand;
    std::unique_ptr<base::Timer> m_reportTimer;
    QString m_site;
    QString m_remoteVersion;
    bool m_pending = false;
};

} // namespace kalventor::app
