// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/paneldocking.h"

#include "shell/secondarywindowzoom.h"

#include <QApplication>
#include <QMouseEvent>

namespace kalventor::shell {

// The panel's current parent and geometry are taken as its home here, so the panel must already
// sit in its place in the main window when this object is made.
PanelDocking::PanelDocking(QWidget& panel, QWidget& handle, QObject* parent)
    : QObject(parent), m_panel(&panel), m_home(panel.parentWidget()),
      m_homeGeometry(panel.geometry()) {
    // One filter serves both widgets: eventFilter sends the panel's events to panelEvent and every
    // other watched object's events to handleEvent.
    handle.installEventFilter(this);
    panel.installEventFilter(this);
    // floating, it is still the main window's panel, enlarged with it
    SecondaryWindowZoom::exempt(panel);
}

void PanelDocking::undock(QPoint corner) {
    if (m_floating || m_panel == nullptr || m_home == nullptr) {
        return;
    }
    // Saved anew on each undock, so dock puts the panel back where it was last, not where it was
    // at construction.
    m_homeGeometry = m_panel->geometry();
    m_floating = true;
    Q_EMIT floatingChanged(true);
    // a tool window of the main window: it stays above it and goes with it
    m_panel->setParent(m_home->window(), Qt::Tool);
    m_panel->move(corner);
    m_panel->show();
}

void PanelDocking::dock() {
    if (!m_floating || m_panel == nullptr || m_home == nullptr) {
        return;
    }
    // Reparenting hides a widget in Qt, so the visibility is read first and given back after the
    // move home; a panel hidden while floating returns hidden.
    const bool shown = m_panel->isVisible();
    m_floating = false;
    m_panel->setParent(m_home, Qt::Widget);
    m_panel->setGeometry(m_homeGeometry);
    Q_EMIT floatingChanged(false);
    m_panel->setVisible(shown);
    if (shown) {
        m_panel->raise();
    }
}

bool PanelDocking::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel) {
        return panelEvent(event);
    }
    return handleEvent(event);
}

bool PanelDocking::handleEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press on a docked panel arms a drag; the press point is kept in panel
        // coordinates so the cursor keeps its offset from the corner once the panel floats.
        m_dragging = mouse->button() == Qt::LeftButton && !m_floating;
        m_pressed = m_panel->mapFromGlobal(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->globalPosition().toPoint();
        if (m_dragging && (m_panel->mapFromGlobal(at) - m_pressed).manhattanLength() >=
                              QApplication::startDragDistance()) {
            m_dragging = false;
            // Example: pressed at (10, 5) in the panel, cursor now at (500, 300) on screen, so the
            // floating panel's corner goes to (490, 295).
            undock(at - m_pressed);
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return false;
    default:
        return false;
    }
}

bool PanelDocking::panelEvent(QEvent* event) {
    if (!m_floating) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        dock();
        return true;
    }
    if (event->type() == QEvent::Close) {
        // The close is ignored so the widget itself is not closed; hiding it first makes dock
        // restore it hidden, and closed is emitted only once it is back home.
        event->ignore();
        m_panel->hide();
        dock();
        Q_EMIT closed();
        return true;
    }
    return false;
}

} // namespace kalventor::shell
