// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "base/filecreationmask.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace kalventor::base {

// Checks that the line starts with the label. strtoul skips the tab after the six-letter label and
// reads octal, so "Umask:\t0027" gives 027.
mode_t fileCreationMask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    // Also reached when the file cannot be opened.
    return 022;
}

} // namespace kalventor::base
