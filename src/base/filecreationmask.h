// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <sys/types.h>

namespace kalventor::base {

/// The process's file creation mask, read without changing it: umask() would change it, for
/// a moment, for every thread. 022 where it cannot be read.
[[nodiscard]] mode_t fileCreationMask();

} // namespace kalventor::base
