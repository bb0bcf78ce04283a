// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/localizedtexts.h"
#include "transmit/portdiscovery.h"

#include <QStringList>
#include <optional>

namespace kalventor::transmit {

/// How the parallel port in use is reached: LPT1 to LPT3 through the system's parallel-port
/// driver, the user's own address (lpt 0) through raw I/O.
struct LptTarget {
    int lpt = 0;
    std::uint16_t address = 0;
    bool operator==(const LptTarget&) const = default;
};

/// The parallel-port half of the port panel: the LPT item, the address of each slot, and
/// the user's own address "LPTx" with its warnings. It only decides; the window shows the
/// warnings and beeps, and the wiring opens the port `target()` names.
class ParallelPortChoice {
public:
    explicit ParallelPortChoice(const ParallelSlots& slots) : m_slots(slots) {}

    [[nodiscard]] const ParallelSlots& slots() const { return m_slots; }
    /// An LPT item clicked (0 "NONE", 1 to 3). False, with nothing changed, when the item
    /// has no address: the window beeps and shows the previous item again.
    bool chooseItem(int item);
    [[nodiscard]] int item() const { return m_item; }
    /// A slot's address field changed: "[XXXXh]" becomes its address; other text is ignored.
    void setSlotAddressText(int lpt, const QString& text);

    /// What checking LPTx led to.
    struct UserCheck {
        bool checked = false; ///< LPTx stays checked (and the LPT group is disabled)
        QStringList warnings; ///< shown in order
        bool beep = false;
        bool clearField = false;
    };
    /// LPTx checked with `field` in its address field; at start-up the caution is not shown.
    [[nodiscard]] UserCheck checkUserAddress(const QString& field,
                                             const base::LocalizedTexts& texts, bool startingUp);
    /// LPTx unchecked, or its field edited.
    void uncheckUserAddress() { m_userOn = false; }
    [[nodiscard]] bool userAddressOn() const { return m_userOn; }
    [[nodiscard]] std::uint16_t userAddress() const { return m_userAddress; }

    /// A saved ADLPT address: when not 0 and not the chosen item's, it replaces that one.
    void applySavedAddress(std::uint16_t saved);

    /// An item or LPTx is chosen.
    [[nodiscard]] bool inUse() const { return m_item > 0 || m_userOn; }
    /// The port in use, if any.
    [[nodiscard]] std::optional<LptTarget> target() const;

private:
    [[nodiscard]] std::uint16_t addressOf(int item) const;

    ParallelSlots m_slots;
    int m_item = 0;
    bool m_userOn = false;
    std::uint16_t m_userAddress = 0;
};

} // namespace kalventor::transmit
