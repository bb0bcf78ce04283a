// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "morse/shortcuttable.h"

namespace kalventor::morse {

// index goes through std::array::at, so a value outside 0..25 throws std::out_of_range.
void ShortcutTable::setSlot(int index, std::uint8_t key, std::string text) {
    // Key 0 marks a free slot, so a text stored under it could never be found; the slot is cleared
    // instead.
    if (key == 0) {
        clearSlot(index);
        return;
    }
    if (text.size() > maxTextLength) {
        // The length counts bytes, which are whole characters in this 8-bit code page.
        text.resize(maxTextLength);
    }
    m_slots.at(index) = {key, std::move(text)};
}

std::optional<int> ShortcutTable::find(std::uint8_t key) const {
    // Without this check, 0 would match the first free slot.
    if (key == 0) {
        return std::nullopt;
    }
    for (int i = 0; i < slotCount; ++i) {
        if (m_slots.at(i).key == key) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> ShortcutTable::firstFree() const {
    for (int i = 0; i < slotCount; ++i) {
        if (m_slots.at(i).key == 0) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ShortcutTable::textOf(std::uint8_t key) const {
    if (const auto index = find(key)) {
        return m_slots.at(*index).text;
    }
    return std::nullopt;
}

} // namespace kalventor::morse
