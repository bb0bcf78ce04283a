// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// A key script of kalventor-cli keys: the first byte chooses the paddle form, the rest is
// the script. Any bytes give events whose times never go back, or the line at fault.
#include "app/cli/keyscript.h"
#include "fuzzinput.h"

#include <sstream>
#include <string>

using namespace kalventor::app::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool paddles = (data[0] & 1) != 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const auto script = readKeyScript(in, paddles);
    if (const auto* events = std::get_if<std::vector<KeyEvent>>(&script)) {
        for (std::size_t i = 1; i < events->size(); ++i) {
            kalventor::fuzz::require((*events)[i - 1].time <= (*events)[i].time,
                                     "a time that goes back");
        }
        for (const KeyEvent& event : *events) {
            kalventor::fuzz::require(paddles || !event.dashPaddle, "a paddle in a key script");
        }
    } else {
        kalventor::fuzz::require(std::get<KeyScriptError>(script).line >= 1, "no line at fault");
    }
    return 0;
}
