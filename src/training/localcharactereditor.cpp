// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/localcharactereditor.h"

#include "morse/ansicodec.h"
#include "training/localdefinitions.h"

namespace kalventor::training {

LocalCharacterEditor::LocalCharacterEditor(LocalDefinitions& definitions)
    : m_definitions(definitions) {}

bool LocalCharacterEditor::full() const {
    // True at or above maxLocalCount; create returns Full before any other check.
    return m_definitions.localCount() >= LocalDefinitions::maxLocalCount;
}

QString LocalCharacterEditor::cleanCode(const QString& typed) {
    // Every other sign is dropped, so "-.x -" becomes "-.-".
    QString code;
    for (const QChar sign : typed) {
        if (sign == QLatin1Char('.') || sign == QLatin1Char('-')) {
            code.append(sign);
        }
    }
    return code;
}

LocalCharacterEditor::CharacterShown LocalCharacterEditor::characterChanged(const QString& text) {
    // Any change drops the selection; only an existing local character sets it again.
    m_selected.reset();
    if (text.isEmpty()) {
        return {false, false, std::nullopt, std::nullopt, ActionChoice{}};
    }
    const QChar c = text.at(0);
    // Only the first character counts. A space is cleared with a beep; an unstorable character is
    // cleared with notStorable set and no beep.
    if (c.isSpace()) {
        return {true, true, std::nullopt, std::nullopt, ActionChoice{}};
    }
    if (!morse::ansi::isRepresentable(c.unicode())) {
        return {true, false, std::nullopt, std::nullopt, ActionChoice{}, true};
    }
    if (LocalDefinitions::isBuiltInCharacter(c) || m_definitions.shortcutText(c)) {
        // A built-in character or a shortcut key is cleared with a beep and no actions value.
        return {true, true, std::nullopt, std::nullopt, std::nullopt};
    }
    if (const auto index = m_definitions.localIndexOf(c)) {
        m_selected = index;
        // For an existing local, its code and comment fill the fields, and a later Modify or
        // Delete acts on this index.
        return {false, false, m_definitions.codeOf(*index), m_definitions.commentOf(*index),
                ActionChoice{false, true, true, EditAction::None}};
    }
    // Otherwise the character is new: empty code and comment, with EditAction::Create.
    return {false, false, QString(), QString(),
            ActionChoice{true, false, false, EditAction::Create}};
}

EnterResult LocalCharacterEditor::enter(const Request& request,
                                        const std::function<bool()>& confirmBuiltIn) {
    if (request.character.isEmpty() || request.code.isEmpty() ||
        request.action == EditAction::None) {
        return EnterResult::Refused;
    }
    switch (request.action) {
    case EditAction::Create:
        return create(request, confirmBuiltIn);
    case EditAction::Modify: {
        // Modify and Delete need the selection set by characterChanged or by a successful create.
        if (!m_selected) {
            return EnterResult::Refused;
        }
        const auto change = m_definitions.modifyLocal(*m_selected, request.code, request.comment);
        // Only TooLong and Done are told apart; any other change, such as Unknown for a code with
        // other signs, gives Refused.
        return change == LocalDefinitions::Change::TooLong ? EnterResult::TooLong
               : change == LocalDefinitions::Change::Done  ? EnterResult::Modified
                                                           : EnterResult::Refused;
    }
    case EditAction::Delete:
        if (!m_selected) {
            return EnterResult::Refused;
        }
        m_definitions.deleteLocal(*m_selected);
        // Indices shift after a removal, so the old one must not be reused.
        m_selected.reset();
        return EnterResult::Deleted;
    case EditAction::None:
        break;
    }
    return EnterResult::Refused;
}

EnterResult LocalCharacterEditor::create(const Request& request,
                                         const std::function<bool()>& confirmBuiltIn) {
    // Checks run in order: full, already local, then confirmation for a character with a standard
    // code. An empty callback counts as no and gives Declined.
    if (full()) {
        return EnterResult::Full;
    }
    const QChar c = request.character.at(0);
    if (m_definitions.localIndexOf(c)) {
        return EnterResult::Refused;
    }
    if (LocalDefinitions::hasStandardCode(c) && !(confirmBuiltIn && confirmBuiltIn())) {
        return EnterResult::Declined;
    }
    switch (m_definitions.createLocal(c, request.code, request.comment)) {
    case LocalDefinitions::Change::Done:
        // Selecting the new entry lets a following Modify or Delete act on it without retyping the
        // character.
        m_selected = m_definitions.localIndexOf(c);
        return EnterResult::Created;
    case LocalDefinitions::Change::Full:
        return EnterResult::Full;
    case LocalDefinitions::Change::TooLong:
        return EnterResult::TooLong;
    case LocalDefinitions::Change::Unknown:
        break;
    }
    return EnterResult::Refused;
}

} // namespace kalventor::training
