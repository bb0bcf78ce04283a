// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/clipboardcommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kalventor::shell {

namespace {
// Runs `action` on the area as the text control it is; nothing when it is none of them.
template <typename Action> void onTextControl(QWidget& area, Action&& action) {
    // Each text-control type is tried in turn; a widget of any other class is skipped silently.
    if (auto* line = qobject_cast<QLineEdit*>(&area)) {
        action(*line);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&area)) {
        action(*plain);
    } else if (auto* rich = qobject_cast<QTextEdit*>(&area)) {
        action(*rich);
    }
}

// A line edit reports its selection directly, while the template below covers QPlainTextEdit and
// QTextEdit through their text cursor.
bool selectionIn(const QLineEdit& line) {
    return line.hasSelectedText();
}

template <typename TextEdit> bool selectionIn(const TextEdit& edit) {
    return edit.textCursor().hasSelection();
}

bool hasSelection(QWidget& area) {
    bool selected = false;
    // The generic lambda picks the right selectionIn overload per control type; selected stays
    // false for other widgets.
    onTextControl(area, [&selected](const auto& control) { selected = selectionIn(control); });
    return selected;
}
} // namespace

bool ClipboardCommands::copy() const {
    // A QPointer turns null when its widget is destroyed, so deleted areas are passed over.
    for (const QPointer<QWidget>& area : m_areas) {
        // When several shown areas hold a selection, the order of m_areas decides which one is
        // copied.
        if (area && area->isVisible() && hasSelection(*area)) {
            onTextControl(*area, [](auto& control) { control.copy(); });
            return true;
        }
    }
    return false;
}

void ClipboardCommands::paste() const {
    for (const QPointer<QWidget>& area : m_areas) {
        // Paste goes by focus, not selection, so it lands where the user is typing.
        if (area && area->isVisible() && area->hasFocus()) {
            onTextControl(*area, [](auto& control) { control.paste(); });
            return;
        }
    }
}

} // namespace kalventor::shell
