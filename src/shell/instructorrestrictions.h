// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::shell {

/// The four things an instructor can lock for a student.
struct InstructorRestrictions {
    bool maskedFile = false;   ///< the played file's text stays blacked out
    bool maskedRandom = false; ///< the random text stays blacked out
    bool fixedPitch = false;   ///< the pitch command is disabled
    bool fixedSpeed = false;   ///< the speed cannot be changed
    bool operator==(const InstructorRestrictions&) const = default;
};

} // namespace kalventor::shell
