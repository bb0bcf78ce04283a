// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

namespace kalventor::test {

/// The child of `root` with this object name; a missing control ends the test run at once,
/// so a renamed control is reported by name instead of as a crash.
template <typename T = QWidget> T* requireChild(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

/// A control of a window by its program name.
template <typename T = QWidget> T* control(const QObject& window, const QString& name) {
    return requireChild<T>(&window, name);
}

/// A menu item (or submenu) of a window by its program name.
inline QAction* menuItem(const QObject& window, const QString& name) {
    return requireChild<QAction>(&window, name);
}

} // namespace kalventor::test
