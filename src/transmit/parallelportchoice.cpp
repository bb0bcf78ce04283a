// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/parallelportchoice.h"

namespace kalventor::transmit {

namespace {

constexpr int slotCount = 3;
constexpr qsizetype addressDigits = 4;

} // namespace

std::uint16_t ParallelPortChoice::addressOf(int item) const {
    // Items 1 to 3 map to slots 0 to 2. Item 0 or an out-of-range item has address 0.
    return item >= 1 && item <= slotCount ? m_slots.at(static_cast<std::size_t>(item - 1)).address
                                          : 0;
}

bool ParallelPortChoice::chooseItem(int item) {
    // Item 0 ("NONE") is always accepted. Items 1 to 3 are accepted only when their slot has a
    // non-zero address, and on refusal m_item keeps its old value.
    if (item < 0 || item > slotCount || (item > 0 && addressOf(item) == 0)) {
        return false;
    }
    m_item = item;
    return true;
}

// Out-of-range LPT numbers are ignored. Text that is not in "[XXXXh]" form leaves the slot's
// address unchanged.
void ParallelPortChoice::setSlotAddressText(int lpt, const QString& text) {
    if (lpt < 1 || lpt > slotCount) {
        return;
    }
    if (const auto address = addressOfField(text)) {
        m_slots.at(static_cast<std::size_t>(lpt - 1)).address = *address;
    }
}

ParallelPortChoice::UserCheck
ParallelPortChoice::checkUserAddress(const QString& field, const base::LocalizedTexts& texts,
                                     bool startingUp) {
    UserCheck check;
    // A field that is not exactly four characters long gets the detected slots appended to the
    // warning, for example "LPT1 : [0378h]". Slots with no name or a zero address are left out. If
    // none qualify, lptNone is appended instead.
    if (field.size() != addressDigits) {
        QString warning = texts.lptAddressInvalid + texts.lptDetected;
        bool any = false;
        for (const ParallelSlot& slot : m_slots) {
            if (!slot.name.isEmpty() && slot.address != 0) {
                warning +=
                    slot.name + QStringLiteral(" : ") + addressFieldText(slot.address) + u'\n';
                any = true;
            }
        }
        if (!any) {
            warning += texts.lptNone;
        }
        check.warnings.append(warning);
        check.beep = true;
        check.clearField = true;
        m_userOn = false;
        return check;
    }
    // Four characters that are not all hexadecimal give the error without a beep. In both failure
    // cases LPTx is switched off.
    const auto address = hexAddress(field);
    if (!address) {
        check.warnings.append(texts.lptAddressError);
        check.clearField = true;
        m_userOn = false;
        return check;
    }
    m_userAddress = *address;
    m_userOn = true;
    check.checked = true;
    // The caution is added only when LPTx is checked by the user after start-up.
    if (!startingUp) {
        check.warnings.append(texts.lptCaution);
    }
    return check;
}

void ParallelPortChoice::applySavedAddress(std::uint16_t saved) {
    // The saved address replaces the slot only when it is non-zero, an item is chosen, and it
    // differs from that slot's address. Otherwise the discovered address is kept.
    if (saved != 0 && m_item > 0 && saved != addressOf(m_item)) {
        m_slots.at(static_cast<std::size_t>(m_item - 1)).address = saved;
    }
}

std::optional<LptTarget> ParallelPortChoice::target() const {
    // LPTx takes precedence over the chosen item and is reported as lpt 0 with the user's address.
    if (m_userOn) {
        return LptTarget{0, m_userAddress};
    }
    if (m_item > 0) {
        return LptTarget{m_item, addressOf(m_item)};
    }
    return std::nullopt;
}

} // namespace kalventor::transmit
