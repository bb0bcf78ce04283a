// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/audiosetup.h"
#include "fakes/fakeaudiooutput.h"

#include <memory>

namespace kalventor::test {

/// Hands the program a fake sound card the test keeps its hand on.
class FakeCardSlot {
public:
    app::AudioSetup::OutputFactory factory() {
        return [this] {
            auto card = std::make_unique<FakeAudioOutput>();
            card->openError = openError;
            current = card.get();
            ++made;
            return card;
        };
    }
    FakeAudioOutput* current = nullptr;
    int openError = 0;
    int made = 0; ///< cards opened so far
};

} // namespace kalventor::test
