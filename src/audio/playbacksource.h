// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/charactersynthesizer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace kalventor::audio {

/// How much silence follows a character's last element.
enum class CharacterSilence {
    Setting,     ///< the character-spacing setting
    Quiz,        ///< always two gaps
    WordSilence, ///< the word silence: the character ends a random group
};

/// The mode whose text is playing: it shapes each character and runs the end of play.
/// Modes implement it; the engine asks the active one and never which mode it is.
class PlaybackSource {
public:
    virtual ~PlaybackSource() = default;

    /// Before each character is taken from the queue; `leadingSilencePlayed` is true when
    /// its leading silence has just played (position marks must not advance then).
    virtual void characterStarting(bool leadingSilencePlayed) { (void)leadingSilencePlayed; }
    /// The head character as this source plays it: itself, another one (a line end played
    /// as a word gap), or nothing when it is dropped unplayed (a masked passage).
    virtual std::optional<std::uint8_t> headCharacter(std::uint8_t c) { return c; }
    /// A shortcut key at the head was replaced by the `length` characters of its text; they
    /// are taken next and stand for the one key (position marks must not advance for them).
    virtual void shortcutExpanded(int length) { (void)length; }
    [[nodiscard]] virtual CharacterSilence characterSilence() const {
        return CharacterSilence::Setting;
    }
    [[nodiscard]] virtual bool allowsLeadingSilence() const { return true; }
    /// A long text played straight through (a file): the device may then trade a later
    /// start for a cushion that no load makes drop out. Typing wants the opposite.
    [[nodiscard]] virtual bool steadyPlay() const { return false; }
    /// Noise and fading for the next buffer; called once per buffer, `character` false for
    /// spaces and leading silences (fading and drift move only with characters).
    virtual Impairments impairmentsFor(bool character) {
        (void)character;
        return {};
    }
    /// Stop was pressed with `remaining` still queued; `headSounded` is true when the head
    /// character has been (or is being) heard.
    virtual void playbackStopped(std::string_view remaining, bool headSounded) {
        (void)remaining;
        (void)headSounded;
    }
    /// The queue ran empty: the mode's end step. It may queue more and start again, or
    /// return false when the play is only paused (a continuous replay waiting to restart)
    /// so that the transmitter stays keyed.
    virtual bool endOfPlay() { return true; }
};

/// The transmit keyer as the engine drives it; a no-op when no port is set up.
class TransmitKeying {
public:
    virtual ~TransmitKeying() = default;
    [[nodiscard]] virtual bool cwKeyingConfigured() const { return false; }
    virtual void keyDownAtCharacterStart() {}
    virtual void stopKeyingTimer() {}
    /// End of playback: release push-to-talk and CW.
    virtual void endOfPlayback() {}
    /// A player is about to start a text: push-to-talk goes up and `start` runs once the
    /// transmitter's delay has passed (at once without a transmitter).
    virtual void startTransmission(const std::function<void()>& start) { start(); }
};

} // namespace kalventor::audio
