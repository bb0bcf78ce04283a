// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "app/releasecheck.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base
namespace kalventor::shell {
class InfoWindow;
} // namespace kalventor::shell

namespace kalventor::app {

class ShellServices;

/// The release check in the program: the check at the first idle moment when "Check for a
/// new release when opening KALVENTOR" is on, the "New release available!" menu it shows
/// or hides, the info window (F2) with its on-demand check, and their settings.
class ReleaseWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// Opens a web page in the user's browser.
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit ReleaseWiring(const FeatureContext& context, QObject* parent = nullptr);
    ~ReleaseWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    void languageChanged() override;

    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    [[nodiscard]] ReleaseCheck& check() { return m_check; }
    [[nodiscard]] shell::InfoWindow& infoWindow() { return *m_info; }

private:
    void ApplicationEvents1Idle();
    void connectMenus();
    void connectInfoWindow();
    void About1Click();
    void MenuNumVersionClick();
    void BitBtnNewReleaseClick();
    void answeredOnDemand(const QString& version);
    void showNewRelease(const QString& version);
    void hideNewRelease();

    FeatureContext m_ctx;
    ReleaseCheck m_check;
    std::unique_ptr<shell::InfoWindow> m_info;
    std::unique_ptr<base::Timer> m_firstIdle;
    QString m_site;
    UrlOpener m_openUrl;
    QString m_newVersion; ///< the release last found newer than this one
};

} // namespace kalventor::app
