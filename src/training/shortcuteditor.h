// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/editaction.h"

#include <QString>
#include <functional>
#include <optional>

namespace kalventor::training {

class LocalDefinitions;

/// The rules of the shortcut panel: what typing a key or a text shows, and what "Enter" does
/// with the chosen action.
class ShortcutEditor {
public:
    static constexpr qsizetype maxTextLength = 36;

    /// What the panel shows after the key field changed.
    struct KeyShown {
        bool clearKey = false;
        bool beep = false;
        std::optional<QString> text; ///< the text field's new text
        std::optional<ActionChoice> actions;
    };
    /// The text field after a change: its text when it had to be corrected.
    struct TextShown {
        bool beep = false;
        std::optional<QString> corrected;
    };

    struct Request {
        EditAction action = EditAction::None;
        QString key;
        QString text;
    };

    explicit ShortcutEditor(LocalDefinitions& definitions);

    /// `key` is the key field, already in lower case.
    KeyShown keyChanged(const QString& key);
    [[nodiscard]] static TextShown textChanged(const QString& key, const QString& text);
    /// `confirmBuiltIn` asks whether a key with a built-in code becomes a shortcut.
    EnterResult enter(const Request& request, const std::function<bool()>& confirmBuiltIn);
    [[nodiscard]] bool full() const;

private:
    LocalDefinitions& m_definitions;
};

} // namespace kalventor::training
