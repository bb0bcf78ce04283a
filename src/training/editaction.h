// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::training {

/// The action radio buttons of the local-character and shortcut panels.
enum class EditAction { None, Create, Delete, Modify };

/// Which actions are offered and which one is selected.
struct ActionChoice {
    bool create = true;
    bool remove = true;
    bool modify = true;
    EditAction selected = EditAction::None;
    bool operator==(const ActionChoice&) const = default;
};

/// What "Enter" did; the panel shows it.
enum class EnterResult {
    Refused,  ///< a field is empty or no action chosen: beep, back to the first field
    Full,     ///< no free place: beep
    Declined, ///< the user did not confirm: the fields are emptied
    TooLong,  ///< the code has more elements than can be played: a warning
    Created,
    Modified,
    Deleted,
};

} // namespace kalventor::training
