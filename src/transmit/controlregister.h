// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <optional>

namespace kalventor::transmit {

/// The parallel-port pins a CW key can be wired to (setting PIN: 0 to 3).
enum class LptPin { Pin1 = 0, Pin14 = 1, Pin16 = 2, Pin17 = 3 };

/// The control register (base address + 2) of the parallel port in use: pins 1, 14, 16 and
/// 17 are its bits 0 to 3. Called from the window thread and the keying timer's thread,
/// never at the same time.
class ControlRegister {
public:
    virtual ~ControlRegister() = default;
    /// The register's byte; none when the port refused.
    [[nodiscard]] virtual std::optional<std::uint8_t> read() = 0;
    /// False when the port refused.
    virtual bool write(std::uint8_t value) = 0;
};

/// `captured` with only `pin`'s bit changed to its level for the key's state. Pins 1, 14
/// and 17 are inverted by the port, pin 16 is not: with positive logic the pin is high
/// while the key is down, negative logic reverses it.
[[nodiscard]] constexpr std::uint8_t controlValue(std::uint8_t captured, LptPin pin,
                                                  bool negativeLogic, bool keyDown) {
    const auto mask = static_cast<std::uint8_t>(1U << static_cast<unsigned>(pin));
    const bool set = (pin == LptPin::Pin16) != negativeLogic ? keyDown : !keyDown;
    return set ? static_cast<std::uint8_t>(captured | mask)
               : static_cast<std::uint8_t>(captured & ~mask);
}

} // namespace kalventor::transmit
