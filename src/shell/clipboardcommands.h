// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace kalventor::shell {

/// "Copy" and "Paste" of the Edit menu, which reach a text area of the window whichever has
/// the focus: copy takes the selection of the first shown area that has one, paste goes to
/// the first shown area that has the focus. The areas are line edits or text boxes, in the
/// order they are asked.
class ClipboardCommands {
public:
    explicit ClipboardCommands(std::vector<QPointer<QWidget>> areas) : m_areas(std::move(areas)) {}

    /// Copies the first selection found; false when no shown area has one.
    [[nodiscard]] bool copy() const;
    /// Pastes into the shown area with the focus; nothing when none has it.
    void paste() const;

private:
    std::vector<QPointer<QWidget>> m_areas;
};

} // namespace kalventor::shell
