// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// A sound file given to kalventor-cli decode on its standard input: any bytes are read as
// sound or refused with libsndfile's reason, and every block handed on is a whole block.
#include "fuzzinput.h"
#include "monitor/audioinputdecoder.h"
#include "monitor/soundfilereader.h"

#include <string_view>

using namespace kalventor::monitor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t blocks = 0;
    const auto error =
        readSoundBytes(std::string_view(reinterpret_cast<const char*>(data), size),
                       [&blocks](std::span<std::uint8_t> block) {
                           kalventor::fuzz::require(block.size() == AudioInputDecoder::blockBytes,
                                                    "a block of another size");
                           ++blocks;
                       });
    kalventor::fuzz::require(!error || !error->empty(), "a refusal without a reason");
    return 0;
}
