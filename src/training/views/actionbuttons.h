// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/editaction.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace kalventor::training::actionbuttons {

/// The Create, Delete and Modify buttons of a group: their ids are the EditAction values.
inline void show(QButtonGroup& group, const ActionChoice& choice) {
    group.button(static_cast<int>(EditAction::Create))->setEnabled(choice.create);
    group.button(static_cast<int>(EditAction::Delete))->setEnabled(choice.remove);
    group.button(static_cast<int>(EditAction::Modify))->setEnabled(choice.modify);
    // an exclusive group keeps one button checked: it lets go only while not exclusive
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(group.id(button) == static_cast<int>(choice.selected));
    }
    group.setExclusive(true);
}

inline EditAction selected(const QButtonGroup& group) {
    const int id = group.checkedId();
    return id < 0 ? EditAction::None : static_cast<EditAction>(id);
}

} // namespace kalventor::training::actionbuttons
