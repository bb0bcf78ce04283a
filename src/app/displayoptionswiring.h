// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "shell/fontchoice.h"
#include "shell/secondarywindowzoom.h"
#include "shell/zoomscaler.h"
#include "shell/zoomtable.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

namespace kalventor::app {

class ShellServices;

/// The display options of the Options and Edit menus: "Enlarge" (every window at 125 to
/// 200 %), the font of the text areas, and Copy and Paste, which reach the text areas of
/// the other features through their hooks.
class DisplayOptionsWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// The font dialog: the font confirmed, or nothing when cancelled.
    using FontPicker = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)>;

    /// What this feature needs beyond the common context.
    struct Options {
        /// The screen's logical dots per inch, read once at start.
        int screenDpi;
        FontPicker pickFont;
        /// What the change of enlargement or font tells every feature.
        std::function<void(const shell::ZoomStep&, bool atStart)> enlarged;
        std::function<void(const shell::FontChoice&, bool byUser)> fontChosen;
        /// The features' text areas, the text entry first.
        std::function<std::vector<QPointer<QWidget>>()> clipboardAreas;
        /// Enlarging leaves the kids' mode, whose window has a size of its own.
        std::function<void()> leaveKidsMode;
    };

    explicit DisplayOptionsWiring(const FeatureContext& context, Options options,
                                  QObject* parent = nullptr);

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;

    /// The program has started: enlargements from now on are the user's.
    void startupComplete() { m_started = true; }
    [[nodiscard]] int zoomPercent() const { return m_percent; }
    [[nodiscard]] bool zoomOffered() const {
        return m_options.screenDpi == shell::zoomableScreenDpi;
    }
    [[nodiscard]] const std::optional<shell::FontChoice>& fontChoice() const { return m_font; }
    [[nodiscard]] shell::SecondaryWindowZoom& secondaryWindows() { return m_secondary; }

    /// The "Enlarge" items.
    void enlargeTo(int percent);
    void MenuPoliceClick();
    void menuCopierClick();
    void MenuCollerClick();

private:
    void connectMenus();
    void checkZoomItem(int percent);
    void restoreAtStart(int percent);

    FeatureContext m_ctx;
    Options m_options;
    shell::ZoomScaler m_mainScaler;
    shell::SecondaryWindowZoom m_secondary;
    int m_percent = 100;
    bool m_started = false;
    std::optional<shell::FontChoice> m_font;
};

} // namespace kalventor::app
