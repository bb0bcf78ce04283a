// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/inputconverter.h"

#include <optional>
#include <string>
#include <string_view>

namespace kalventor::monitor {

/// Reads a sound file of any format libsndfile knows and hands it, converted, to `handler`
/// block by block (the last block completed with silence). Returns libsndfile's reason
/// when the file cannot be read as sound.
std::optional<std::string> readSoundFile(const std::string& path,
                                         const InputConverter::BlockHandler& handler);
/// The same for a whole file already in memory (a pipe read to its end).
std::optional<std::string> readSoundBytes(std::string_view bytes,
                                          const InputConverter::BlockHandler& handler);

} // namespace kalventor::monitor
