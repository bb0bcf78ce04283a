// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/clipboardcommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kalventor::shell {

namespace {
bool hasSelection(QWidget& area) {
    if (auto* line = qobject_cast<QLineEdit*>(&area)) {
        return line->hasSelectedText();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&area)) {
        return plain->textCursor().hasSelection();
    }
    if (auto* rich = qobject_cast<QTextEdit*>(&area)) {
        return rich->textCursor().hasSelection();
    }
    return false;
}

void copyFrom(QWidget& area) {
    if (auto* line = qobject_cast<QLineEdit*>(&area)) {
        line->copy();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&area)) {
        plain->copy();
    } else if (auto* rich = qobject_cast<QTextEdit*>(&area)) {
        rich->copy();
    }
}

void pasteInto(QWidget& area) {
    if (auto* line = qobject_cast<QLineEdit*>(&area)) {
        line->paste();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&area)) {
        plain->paste();
    } else if (auto* rich = qobject_cast<QTextEdit*>(&area)) {
        rich->paste();
    }
}
} // namespace

bool ClipboardCommands::copy() const {
    for (const QPointer<QWidget>& area : m_areas) {
        if (area && area->isVisible() && hasSelection(*area)) {
            copyFrom(*area);
            return true;
        }
    }
    return false;
}

void ClipboardCommands::paste() const {
    for (const QPointer<QWidget>& area : m_areas) {
        if (area && area->isVisible() && area->hasFocus()) {
            pasteInto(*area);
            return;
        }
    }
}

} // namespace kalventor::shell
