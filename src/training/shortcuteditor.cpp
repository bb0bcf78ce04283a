// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/shortcuteditor.h"

#include "training/localdefinitions.h"

namespace kalventor::training {

ShortcutEditor::ShortcutEditor(LocalDefinitions& definitions) : m_definitions(definitions) {}

bool ShortcutEditor::full() const {
    return m_definitions.shortcutsFull();
}

ShortcutEditor::KeyShown ShortcutEditor::keyChanged(const QString& key) {
    // With no key, the offered actions depend only on whether the shortcut list is full.
    const ActionChoice empty{!full(), true, true, EditAction::None};
    if (key.isEmpty()) {
        // An empty key field changes nothing: no clearing, no beep, the text left as it is.
        return {false, false, std::nullopt, empty};
    }
    const QChar c = key.at(0);
    if (c.isSpace()) {
        return {true, true, std::nullopt, empty};
    }
    // A built-in character or a key that already has a local definition can't become a shortcut
    // key, so the key is cleared with a beep and the actions stay as they were.
    if (LocalDefinitions::isBuiltInCharacter(c) || m_definitions.localIndexOf(c)) {
        return {true, true, std::nullopt, std::nullopt};
    }
    if (const auto text = m_definitions.shortcutText(c)) {
        // An existing shortcut shows its text and offers no Create.
        return {false, false, *text, ActionChoice{false, true, true, EditAction::None}};
    }
    // An unused key empties the text field and offers Create only.
    return {false, false, QString(), ActionChoice{true, false, false, EditAction::Create}};
}

ShortcutEditor::TextShown ShortcutEditor::textChanged(const QString& key, const QString& text) {
    if (key.isEmpty()) {
        return {};
    }
    // Too long a text is cut to its first 36 characters, e.g. 40 become 36; only one correction is
    // made per call, so a cut text is not also checked for the key at its end.
    if (text.size() > maxTextLength) {
        return {true, text.left(maxTextLength)};
    }
    // a key inside its own text would stand for itself
    if (!text.isEmpty() && text.back() == key.at(0)) {
        return {true, text.chopped(1)};
    }
    return {};
}

EnterResult ShortcutEditor::enter(const Request& request,
                                  const std::function<bool()>& confirmBuiltIn) {
    // These checks come before key.at(0), which needs a non-empty key.
    if (request.key.isEmpty() || request.text.isEmpty() || request.action == EditAction::None) {
        return EnterResult::Refused;
    }
    const QChar key = request.key.at(0);
    switch (request.action) {
    case EditAction::Modify:
        return m_definitions.modifyShortcut(key, request.text) == LocalDefinitions::Change::Done
                   ? EnterResult::Modified
                   : EnterResult::Refused;
    case EditAction::Delete:
        m_definitions.deleteShortcut(key);
        // Delete is always reported as done.
        return EnterResult::Deleted;
    case EditAction::Create:
        // An existing shortcut refuses Create before the built-in question, so that question is
        // never asked for it.
        if (m_definitions.shortcutText(key)) {
            return EnterResult::Refused;
        }
        // A missing confirmBuiltIn counts as a no: a key with a standard code is then Declined.
        if (LocalDefinitions::hasStandardCode(key) && !(confirmBuiltIn && confirmBuiltIn())) {
            return EnterResult::Declined;
        }
        return m_definitions.createShortcut(key, request.text) == LocalDefinitions::Change::Done
                   ? EnterResult::Created
                   : EnterResult::Full;
    case EditAction::None:
        break;
    }
    return EnterResult::Refused;
}

} // namespace kalventor::training
