// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

namespace kalventor::shell {

/// A control the program needs is not in its window: a form and the code that uses it
/// disagree, which must stop the program at construction in every build.
class MissingControl : public std::logic_error {
public:
    explicit MissingControl(const QString& name)
        : std::logic_error("no control named " + name.toStdString()) {}
};

/// The descendant of `root` named `name` with type T; throws MissingControl when there is
/// none. Used only while a window's parts are gathered.
template <typename T> T* requireChild(const QObject& root, const char* name) {
    const QString objectName = QString::fromLatin1(name);
    T* found = root.findChild<T*>(objectName);
    if (found == nullptr) {
        throw MissingControl(objectName);
    }
    return found;
}

} // namespace kalventor::shell
