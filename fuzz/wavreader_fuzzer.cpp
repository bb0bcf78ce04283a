// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// A WAV image read back (the program's own sounds): any bytes give 16-bit samples of at
// least one channel, all of them inside the image, or nothing.
#include "audio/wavreader.h"
#include "fuzzinput.h"

using kalventor::audio::readWav;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto wav = readWav(std::span(data, size));
    if (wav) {
        kalventor::fuzz::require(wav->channels > 0, "samples of no channel");
        kalventor::fuzz::require(wav->samples.size() * 2 <= size, "more samples than bytes");
    }
    return 0;
}
