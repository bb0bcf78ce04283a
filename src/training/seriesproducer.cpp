// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/seriesproducer.h"

namespace kalventor::training {

void generateQuickly(SeriesProducer& producer, RandomMemo& memo) {
    producer.begin(memo);
    do {
        (void)producer.step(memo);
    } while (producer.characterEnded());
}

} // namespace kalventor::training
