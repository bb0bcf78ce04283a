// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/appeventfilter.h"

#include <QCoreApplication>

namespace kalventor::shell {

AppEventFilter::AppEventFilter(Handler handler) : m_handler(std::move(handler)) {
    // Installed on the application object, so events for every object pass through eventFilter
    // before their receiver.
    QCoreApplication::instance()->installEventFilter(this);
}

bool AppEventFilter::eventFilter(QObject* watched, QEvent* event) {
    // The handler decides first; only when it declines does the base filter answer, which lets the
    // event through.
    return m_handler(watched, event) || QObject::eventFilter(watched, event);
}

} // namespace kalventor::shell
