// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kalventor::morse {

/// The user's shortcuts: 26 slots, each a key character (8-bit, Windows-1252) without a Morse
/// code that stands for a text of up to 36 characters. A slot is free while its key is 0.
class ShortcutTable {
public:
    static constexpr int slotCount = 26;
    static constexpr std::size_t maxTextLength = 36;

    struct Slot {
        std::uint8_t key = 0;
        std::string text;
        bool operator==(const Slot&) const = default;
    };

    [[nodiscard]] const Slot& slot(int index) const { return m_slots.at(index); }
    /// Writes a slot; the text is cut after 36 characters and a key of 0 frees the slot.
    void setSlot(int index, std::uint8_t key, std::string text);
    void clearSlot(int index) { m_slots.at(index) = {}; }
    /// The first slot holding `key`, if any.
    [[nodiscard]] std::optional<int> find(std::uint8_t key) const;
    [[nodiscard]] std::optional<int> firstFree() const;
    /// The text `key` stands for (the first slot's, keys being unique), if it is a key.
    [[nodiscard]] std::optional<std::string> textOf(std::uint8_t key) const;

    bool operator==(const ShortcutTable&) const = default;

private:
    std::array<Slot, slotCount> m_slots{};
};

} // namespace kalventor::morse
