// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

namespace kalventor::shell {

/// Lets a panel placed in the main window be dragged out by its handle into a window of its
/// own, and docked back in its place by a double click on it. Closing the floating window
/// docks the panel too and reports the close, as the panel's own close button would.
class PanelDocking : public QObject {
    Q_OBJECT
public:
    /// `handle` is the part of `panel` that drags it out (its title).
    PanelDocking(QWidget& panel, QWidget& handle, QObject* parent = nullptr);

    [[nodiscard]] bool floating() const { return m_floating; }
    /// Takes the panel out, its top-left corner at `corner` on the screen.
    void undock(QPoint corner);
    /// Puts the panel back where it was, as it was shown or hidden.
    void dock();

Q_SIGNALS:
    /// Docking started (true) or ended (false): the panel's title and close button go and come.
    void floatingChanged(bool floating);
    /// The floating window was closed.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleEvent(QEvent* event);
    bool panelEvent(QEvent* event);

    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_home;
    QRect m_homeGeometry;
    QPoint m_pressed; ///< where a drag began on the handle, in the panel
    bool m_dragging = false;
    bool m_floating = false;
};

} // namespace kalventor::shell
