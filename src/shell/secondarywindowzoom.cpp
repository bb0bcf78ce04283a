// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/secondarywindowzoom.h"

#include "base/views/windowplacing.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QWidget>

namespace kalventor::shell {

namespace {
// Set by exempt and read by concerns; a window carrying it as true is neither scaled nor
// title-fitted.
constexpr const char* exemptProperty = "kalventorOwnZoom";

bool desktopDialog(const QWidget& window) {
    return qobject_cast<const QFileDialog*>(&window) != nullptr ||
           qobject_cast<const QFontDialog*>(&window) != nullptr ||
           qobject_cast<const QColorDialog*>(&window) != nullptr ||
           qobject_cast<const QMessageBox*>(&window) != nullptr ||
           qobject_cast<const QInputDialog*>(&window) != nullptr ||
           qobject_cast<const QProgressDialog*>(&window) != nullptr;
}
} // namespace

SecondaryWindowZoom::SecondaryWindowZoom(QWidget& mainWindow, QObject* parent)
    : QObject(parent), m_main(mainWindow) {
    // An application-wide filter sees Show, Hide and title changes of every widget, so windows are
    // caught whoever creates them; the destructor removes it and restores any window still scaled.
    qApp->installEventFilter(this);
}

SecondaryWindowZoom::~SecondaryWindowZoom() {
    qApp->removeEventFilter(this);
    for (auto& [window, scaler] : m_scalers) {
        scaler.restore();
    }
}

void SecondaryWindowZoom::exempt(QWidget& window) {
    window.setProperty(exemptProperty, true);
}

void SecondaryWindowZoom::hideShown() {
    // Hiding goes through eventFilter's Hide branch, which restores the window to its unscaled
    // layout, so its next show applies the new percentage.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && concerns(*window)) {
            window->hide();
        }
    }
}

bool SecondaryWindowZoom::concerns(const QWidget& window) const {
    if (!window.isWindow() || &window == &m_main || window.property(exemptProperty).toBool() ||
        desktopDialog(window)) {
        return false;
    }
    const Qt::WindowType type = window.windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) {
        return false;
    }
    // The owner chain is walked to the top, so a window parented to another window of the main
    // window counts too.
    for (const QWidget* owner = window.parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == &m_main) {
            return true;
        }
    }
    return false;
}

void SecondaryWindowZoom::shown(QWidget& window) {
    // One scaler per window, keyed by address; the destroyed connection is made only on first
    // insertion so the entry is dropped once when the window goes.
    auto [place, added] = m_scalers.try_emplace(&window);
    if (added) {
        connect(&window, &QObject::destroyed, this,
                [this](QObject* gone) { m_scalers.erase(gone); });
    }
    // A second Show without a Hide between them keeps the one scaling already applied.
    if (place->second.applied()) {
        return;
    }
    // The title is fitted even at 100 %, where no scaling follows.
    base::fitTitle(window);
    if (m_percent == 100) {
        return;
    }
    place->second.apply(window, m_percent);
    // grown from its top left corner, it may now reach past the screen's edge
    if (const QScreen* screen = window.screen()) {
        window.move(base::keptOn(window.frameGeometry(), screen->availableGeometry()).topLeft());
    }
}

bool SecondaryWindowZoom::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowTitleChange && watched->isWidgetType()) {
        // a title set while the window is shown, by a language switch for one
        auto* window = static_cast<QWidget*>(watched);
        if (window->isVisible() && concerns(*window)) {
            base::fitTitle(*window);
        }
        return false;
    }
    // a window minimised and brought back by the desktop keeps its enlargement
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() ||
        !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (type == QEvent::Show && concerns(*window)) {
        shown(*window);
    } else if (type == QEvent::Hide) {
        // Restored on any non-spontaneous hide, so the window is back at its unscaled layout
        // before its next show.
        if (auto found = m_scalers.find(window); found != m_scalers.end()) {
            found->second.restore();
        }
    }
    return false;
}

} // namespace kalventor::shell
