// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsvalues.h"

#include <limits>

namespace kalventor::app::settingsvalues {

namespace {

// Letters and digits map to their values; any other character keeps the value `base` and so fails
// the same test as a digit too big for the base. For example, 'a' gives 10, and in base 10 that is
// rejected.
std::optional<int> digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int value = base;
    if (u >= u'0' && u <= u'9') {
        value = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        value = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
        value = u - u'A' + 10;
    }
    if (value >= base) {
        return std::nullopt;
    }
    return value;
}

// A sign alone, such as "-", leaves the digits empty and gives nothing.
std::optional<int> parseDigits(QStringView digits, int base, bool negative) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const QChar c : digits) {
        const auto digit = digitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        value = value * base + *digit;
        // The limit is INT_MAX + 1 so that "-2147483648" still parses. Checking after every digit
        // keeps the long long from overflowing on long inputs.
        if (value > std::numeric_limits<int>::max() + 1LL) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // A positive magnitude of INT_MAX + 1, such as "2147483648", is rejected here.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<int> parseInteger(QStringView text) {
    const bool negative = text.startsWith(u'-');
    // Only one sign is stripped, so "+-5" leaves "-5", whose '-' is not a digit and gives nothing.
    if (negative || text.startsWith(u'+')) {
        text = text.mid(1);
    }
    return parseDigits(text, 10, negative);
}

std::optional<int> parseHex(QStringView text) {
    return parseDigits(text, 16, false);
}

} // namespace kalventor::app::settingsvalues
