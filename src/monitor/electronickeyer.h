// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/elementplayer.h"

namespace kalventor::monitor {

class CharacterDecoder;
class GapTimer;

enum class Paddle { Dot, Dash };

/// The iambic keyer: a held paddle repeats its element, both held alternate starting opposite
/// the last element sent, and an element pressed while another plays follows it (element
/// memory). It sends through an element player, writes each element's sign and lets the gap
/// timer close characters and words once the paddles rest.
class ElectronicKeyer : public ElementListener {
public:
    ElectronicKeyer(ElementPlayer& player, CharacterDecoder& decoder, GapTimer& gapTimer);
    ~ElectronicKeyer() override;
    ElectronicKeyer(const ElectronicKeyer&) = delete;
    ElectronicKeyer& operator=(const ElectronicKeyer&) = delete;

    /// `remember`: the element becomes the keyer's memory (mouse and serial paddles; the
    /// joystick's do not).
    void press(Paddle paddle, bool remember = true);
    void release(Paddle paddle);
    /// All four flags cleared (the pointer left the key picture).
    void releaseAll();

    [[nodiscard]] bool held(Paddle paddle) const {
        return paddle == Paddle::Dot ? m_dotHeld : m_dashHeld;
    }
    [[nodiscard]] bool paddleHeld() const override { return m_dotHeld || m_dashHeld; }
    void elementEnding() override;
    void playEnded(int keyerGapMs) override;

private:
    enum class Memory { None, Dot, Dash };

    void send(Paddle paddle);

    ElementPlayer& m_player;
    CharacterDecoder& m_decoder;
    GapTimer& m_gapTimer;
    bool m_dotHeld = false;
    bool m_dashHeld = false;
    Memory m_memory = Memory::None;
};

} // namespace kalventor::monitor
