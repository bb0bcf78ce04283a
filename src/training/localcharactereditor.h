// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/editaction.h"

#include <QString>
#include <functional>
#include <optional>

namespace kalventor::training {

class LocalDefinitions;

/// The rules of the local-character panel: what typing a character shows, and what "Enter"
/// does with the chosen action.
class LocalCharacterEditor {
public:
    /// What the panel shows after the character field changed.
    struct CharacterShown {
        bool clearCharacter = false;
        bool beep = false;
        std::optional<QString> code;    ///< the code field's new text
        std::optional<QString> comment; ///< the comment field's new text
        std::optional<ActionChoice> actions;
        /// The character cannot be kept (the settings file holds Windows-1252 only): the
        /// user is told which one and why.
        bool notStorable = false;
    };

    struct Request {
        EditAction action = EditAction::None;
        QString character;
        QString code;
        QString comment;
    };

    explicit LocalCharacterEditor(LocalDefinitions& definitions);

    /// `text` is the character field, already in lower case.
    CharacterShown characterChanged(const QString& text);
    /// `confirmBuiltIn` asks whether a character with a built-in code becomes local.
    EnterResult enter(const Request& request, const std::function<bool()>& confirmBuiltIn);
    /// The code field keeps dots and dashes only.
    [[nodiscard]] static QString cleanCode(const QString& typed);
    [[nodiscard]] bool full() const;
    /// Nothing is selected any more (the panel closed or its fields were emptied).
    void reset() { m_selected.reset(); }

private:
    EnterResult create(const Request& request, const std::function<bool()>& confirmBuiltIn);

    LocalDefinitions& m_definitions;
    std::optional<int> m_selected;
};

} // namespace kalventor::training
