// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <functional>

namespace kalventor::shell {

/// Sees every event of the application before its receiver, for as long as it lives; the
/// handler returns true to swallow an event. Kept apart from the window's own filters so
/// that an event the window watches on one control is not handled twice. Its owner destroys
/// it before anything the handler uses goes.
class AppEventFilter final : public QObject {
public:
    using Handler = std::function<bool(QObject* watched, QEvent* event)>;

    explicit AppEventFilter(Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

} // namespace kalventor::shell
