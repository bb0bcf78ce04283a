// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "fakes/fakeclock.h"
#include "monitor/characterdecoder.h"
#include "monitor/electronickeyer.h"
#include "monitor/gaptimer.h"
#include "monitor/keyinputs.h"
#include "monitor/monitordisplay.h"
#include "monitor/straightkeyclassifier.h"
#include "monitor/timedelementplayer.h"
#include "morse/morsetable.h"

#include <chrono>

namespace kalventor::test {

/// The monitoring chain on a virtual clock: decoder, gap timer, straight key, keyer.
struct MonitorRig {
    // Player and straight key share one speed, 12 wpm by default, and weight 3.
    explicit MonitorRig(int wpm = 12) : player(clock, monitor::KeyerTiming::compute(wpm, 3, 0.2L)) {
        straightKey.setOptions({wpm, 3, true});
        // Each character the gap timer closes is passed on to the straight-key classifier.
        gapTimer.setCharacterClosedHandler([this] { straightKey.characterClosed(); });
    }

    // Converts the fake clock's time to the KeyTime the classifier takes.
    [[nodiscard]] monitor::KeyTime now() const {
        return std::chrono::duration_cast<monitor::KeyTime>(clock.now());
    }
    void advance(int ms) { clock.advance(std::chrono::milliseconds(ms)); }
    /// Presses the straight key now for `downMs`, then waits `upMs`.
    void key(int downMs, int upMs) {
        straightKey.keyDown(now());
        advance(downMs);
        straightKey.keyUp(now());
        advance(upMs);
    }
    [[nodiscard]] QString text() const { return display.text(); }

    // Members are built in declaration order: the clock before the gap timer that takes a timer
    // from it, the table and display before the decoder, and decoder and gap timer before the key
    // and keyer that use them.
    FakeClock clock;
    morse::MorseTable table = morse::MorseTable::standardTable();
    monitor::MonitorDisplay display;
    monitor::CharacterDecoder decoder{table, display};
    monitor::GapTimer gapTimer{clock.createTimer(), decoder};
    monitor::StraightKeyClassifier straightKey{decoder, gapTimer};
    monitor::TimedElementPlayer player;
    monitor::ElectronicKeyer keyer{player, decoder, gapTimer};
};

} // namespace kalventor::test
