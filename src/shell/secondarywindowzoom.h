// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/zoomscaler.h"

#include <QObject>
#include <map>

class QWidget;

namespace kalventor::shell {

/// Enlarges the program's secondary windows along with the main window: each one is laid
/// out at 100 % while hidden and scaled to the current enlargement as it shows, after its
/// texts are set. Each is also kept wide enough for the desktop to show its whole title,
/// which in some languages is longer than the controls below it. Every window owned by the main
/// window is concerned, whoever made it; the desktop's own dialogs (files, fonts, colours), menus,
/// tool tips and windows that scale themselves are left alone.
class SecondaryWindowZoom : public QObject {
public:
    explicit SecondaryWindowZoom(QWidget& mainWindow, QObject* parent = nullptr);
    ~SecondaryWindowZoom() override;
    SecondaryWindowZoom(const SecondaryWindowZoom&) = delete;
    SecondaryWindowZoom& operator=(const SecondaryWindowZoom&) = delete;

    [[nodiscard]] int percent() const { return m_percent; }
    /// The enlargement the windows take from their next show on.
    void setPercent(int percent) { m_percent = percent; }
    /// Hides every secondary window on screen, so that it takes a new enlargement when it is
    /// opened again.
    void hideShown();
    /// Leaves `window` alone: it scales itself, or it is part of the main window.
    static void exempt(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool concerns(const QWidget& window) const;
    void shown(QWidget& window);

    QWidget& m_main;
    int m_percent = 100;
    std::map<const QObject*, ZoomScaler> m_scalers;
};

} // namespace kalventor::shell
