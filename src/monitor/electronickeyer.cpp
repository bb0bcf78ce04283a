// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/electronickeyer.h"

#include "monitor/characterdecoder.h"
#include "monitor/gaptimer.h"

namespace kalventor::monitor {

ElectronicKeyer::ElectronicKeyer(ElementPlayer& player, CharacterDecoder& decoder,
                                 GapTimer& gapTimer)
    : m_player(player), m_decoder(decoder), m_gapTimer(gapTimer) {
    // The destructor clears this registration again, so the player is not left calling a destroyed
    // keyer.
    m_player.setListener(this);
}

ElectronicKeyer::~ElectronicKeyer() {
    m_player.setListener(nullptr);
}

// The held flag is set even while an element plays, so elementEnding() can pick the paddle up.
// This is the element memory.
void ElectronicKeyer::press(Paddle paddle, bool remember) {
    (paddle == Paddle::Dot ? m_dotHeld : m_dashHeld) = true;
    // Stopping the gap timer keeps a character from being closed while the key is in use.
    m_gapTimer.stop();
    if (!m_player.queueEmpty()) {
        return; // follows when the element playing ends
    }
    if (remember) {
        m_memory = paddle == Paddle::Dot ? Memory::Dot : Memory::Dash;
    }
    send(paddle);
    m_player.start();
}

void ElectronicKeyer::release(Paddle paddle) {
    (paddle == Paddle::Dot ? m_dotHeld : m_dashHeld) = false;
}

void ElectronicKeyer::releaseAll() {
    m_dotHeld = m_dashHeld = false;
    m_memory = Memory::None;
}

// The sign is written and echoed as soon as the element is queued, not when it sounds.
void ElectronicKeyer::send(Paddle paddle) {
    const bool dash = paddle == Paddle::Dash;
    m_player.enqueue(dash ? 't' : 'e');
    m_decoder.appendSign(dash ? '-' : '.');
    m_decoder.echoLastSign();
}

// A single held paddle repeats its own element. With both held, the keyer alternates from the
// memory; if the memory is None, for example after a press with remember false, nothing is sent.
void ElectronicKeyer::elementEnding() {
    if (m_dashHeld && !m_dotHeld) {
        m_memory = Memory::Dash;
        send(Paddle::Dash);
    } else if (m_dotHeld && !m_dashHeld) {
        m_memory = Memory::Dot;
        send(Paddle::Dot);
    } else if (m_dotHeld && m_dashHeld) {
        // squeeze: the element opposite the last one
        if (m_memory == Memory::Dot) {
            m_memory = Memory::Dash;
            send(Paddle::Dash);
        } else if (m_memory == Memory::Dash) {
            m_memory = Memory::Dot;
            send(Paddle::Dot);
        }
    } else {
        m_memory = Memory::None;
    }
}

void ElectronicKeyer::playEnded(int keyerGapMs) {
    // The held flags and the memory are all cleared once the queue runs empty.
    releaseAll();
    m_gapTimer.reset();
    // A keyerGapMs of 0 leaves the gap timer stopped after reset().
    if (keyerGapMs != 0) {
        m_gapTimer.startCharacterStage(keyerGapMs);
    }
}

} // namespace kalventor::monitor
