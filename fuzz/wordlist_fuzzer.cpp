// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// A vocabulary word list: any bytes make a list, and every draw is one of its lines.
#include "base/randomgenerator.h"
#include "fuzzinput.h"
#include "training/series/wordlist.h"

using kalventor::training::WordList;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const WordList list = WordList::fromBytes(kalventor::fuzz::bytesOf(data, size));
    const bool hasText = list.hasText();
    kalventor::base::RandomGenerator random(static_cast<std::uint32_t>(size));
    for (int i = 0; i < 4; ++i) {
        const QString word = list.draw(random);
        kalventor::fuzz::require(list.count() == 0 ? word.isEmpty() : list.lines().contains(word),
                                 "a draw that is no line of the list");
    }
    kalventor::fuzz::require(!hasText || list.count() > 0, "text in an empty list");
    return 0;
}
