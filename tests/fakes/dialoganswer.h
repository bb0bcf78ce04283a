// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace kalventor::test {

/// Once the event loop turns (inside the modal dialog's own loop), the program's message
/// dialog is answered with `button`; its texts are added to `seen` when given.
inline void answerDialog(QStringList* seen = nullptr,
                         const QString& button = QStringLiteral("ButtonOK")) {
    QTimer::singleShot(0, [seen, button] {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != QStringLiteral("FormDialog") || !widget->isVisible()) {
                continue;
            }
            if (seen != nullptr) {
                for (const auto* label : widget->findChildren<QLabel*>()) {
                    seen->append(label->text());
                }
            }
            widget->findChild<QAbstractButton*>(button)->click();
        }
    });
}

/// For a dialog that a queued event opens later: until `answerer` is stopped, every turn of
/// the event loop answers the message dialog if one shows, as answerDialog() does.
inline void answerDialogsWhileRunning(QTimer& answerer, QStringList* seen,
                                      const QString& button = QStringLiteral("ButtonOK")) {
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [seen, button] { answerDialog(seen, button); });
    answerer.start();
}

} // namespace kalventor::test
