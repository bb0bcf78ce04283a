// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"
#include "audio/charactersynthesizer.h"
#include "audio/keyingschedule.h"
#include "audio/playbacksource.h"
#include "audio/playqueue.h"
#include "audio/tonetables.h"
#include "morse/elementtiming.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kalventor::base {
class RandomGenerator;
}
namespace kalventor::morse {
class MorseTable;
class ShortcutTable;
} // namespace kalventor::morse

namespace kalventor::audio {

/// The device step a wave error came from; the shell turns it into the warning text.
enum class DeviceStep { Open, Reset, Write };

/// The speed, weight and spacing the engine times each character with.
struct TimingSettings {
    int wpm = 12;
    int weight = 3;
    morse::Spacing spacing{};
};

/// Plays the play queue one character at a time: each character is synthesized, handed to
/// the sound device and removed when the device reports it played; an empty queue runs the
/// active mode's end of play. Owns the tone tables and the character buffer.
class PlaybackEngine : public QObject {
    Q_OBJECT
public:
    PlaybackEngine(const morse::MorseTable& workingTable, base::RandomGenerator& random,
                   QObject* parent = nullptr);
    ~PlaybackEngine() override;

    /// The device to play on; `noSound` marks the stand-in that only keeps time. The device
    /// must outlive the engine or be replaced before it goes. The device left behind reports
    /// nothing more: a character still on it counts as played (on the next turn of the event
    /// loop) and the queue goes on on the new device.
    void setOutput(AudioOutput* output, bool noSound);
    [[nodiscard]] bool noSound() const { return m_noSound; }
    void setSource(PlaybackSource* source);
    void setTransmitKeying(TransmitKeying* keying);
    /// The shortcuts a key at the head of the queue stands for; null for none. The table
    /// must outlive the engine or be replaced before it goes.
    void setShortcuts(const morse::ShortcutTable* shortcuts) { m_shortcuts = shortcuts; }
    /// `text` as it sounds: the characters without a Morse code (other shortcut keys among
    /// them) are left out, so a shortcut's text is played as written and never expands again.
    [[nodiscard]] std::string playableOnly(std::string_view text) const;

    void setTiming(const TimingSettings& timing) { m_timing = timing; }
    [[nodiscard]] const TimingSettings& timing() const { return m_timing; }
    /// Rebuilds the tables when the tone changes (a level whose gain is unchanged does not).
    void setToneSettings(const ToneSettings& tone);
    void setNoiseSettings(const NoiseSettings& noise);
    [[nodiscard]] const ToneSettings& toneSettings() const { return m_tone; }
    void rebuildTables();
    [[nodiscard]] const ToneTables& tables() const { return m_tables; }

    /// The 8-bit characters waiting to be played; the first is the one playing. Valid until
    /// the queue next changes.
    [[nodiscard]] std::string_view playQueue() const { return m_queue.view(); }
    void enqueue(std::string_view bytes) { m_queue.append(bytes); }
    /// Empties the queue; the character on the device finishes.
    void clearQueue();
    /// Removes the most recently queued character (Backspace).
    bool unqueueLast();
    [[nodiscard]] bool isPlayableCharacter(std::uint8_t c) const;
    /// Also true while the device still plays the end of the last character.
    [[nodiscard]] bool isPlaying() const {
        return !m_queue.empty() || !m_deviceIdle || m_playedOutId != 0;
    }
    [[nodiscard]] bool deviceIdle() const { return m_deviceIdle; }
    [[nodiscard]] bool leadingSilenceSent() const { return m_leadingSilenceSent; }
    [[nodiscard]] const KeyingSchedule& keyingSchedule() const { return m_schedule; }
    [[nodiscard]] const std::string& currentCode() const { return m_currentCode; }

    /// Characters are consumed without sound (quick generation of a random series).
    void setQuickGeneration(bool on) { m_quickGeneration = on; }
    [[nodiscard]] bool quickGeneration() const { return m_quickGeneration; }

    /// Starts the queue's head character unless one is on the device.
    void StartClick();
    /// What a player calls to start a text: the transmitter's push-to-talk and delay come
    /// first, then StartClick().
    void startTransmission();
    /// A buffer finished playing (or `forced` from inside the engine), or the device has
    /// played all the end of play was waiting for.
    void WomDone(BufferId id);
    /// Empties the queue; the character on the device plays to its end.
    void ButtonStopClick();
    /// Plays a recorded sound (22050 Hz 16-bit stereo) behind whatever is on the device,
    /// outside the character cycle. Nothing happens without a sound card.
    void playSound(std::span<const std::int16_t> values);
    /// Cuts the recorded sounds still on the device; a character being played is never cut,
    /// so they then play out.
    void stopSound();
    /// Quitting: nothing more is played and the device is closed.
    void shutdown();

Q_SIGNALS:
    /// A character (not a silence) is about to be played; `code` is its signs.
    void characterStarted(std::uint8_t character, const QString& code);
    /// The device finished the head buffer.
    void characterFinished();
    /// Something started playing (the window shows Stop and hides Quit).
    void playbackStarted();
    /// The queue ran empty, the mode's end step ran and the device has played it all.
    void playbackFinished();
    void stopped();
    void deviceError(int errorNumber, kalventor::audio::DeviceStep step);

private:
    void startOnce();
    bool takePlayableHead(std::uint8_t& c);
    void fillTimingEntries(const morse::ElementTiming& timing);
    std::size_t synthesizeHead(std::uint8_t c, const morse::ElementTiming& timing,
                               bool& noiseActive);
    std::int32_t characterSilenceGaps() const;
    void fillElementEntries(const morse::ElementTiming& timing);
    void writeBuffers(std::uint8_t c, std::size_t values, bool noiseActive);
    void completeLater(BufferId id);
    void deviceFailed(int error);
    void endOfPlay();
    void playedOut(BufferId id);
    void finishPlayback();
    void restInteractive();

    bool expandShortcut(std::uint8_t key);

    const morse::MorseTable& m_table;
    const morse::ShortcutTable* m_shortcuts = nullptr;
    base::RandomGenerator& m_random;
    ToneTables m_tables;
    CharacterSynthesizer m_synth;
    // never zeroed: each character writes what it sends, and pages it never reaches stay unused
    std::unique_ptr<std::int16_t[]> m_buffer;

    AudioOutput* m_output = nullptr;
    PlaybackSource m_defaultSource;
    PlaybackSource* m_source = &m_defaultSource;
    TransmitKeying m_defaultKeying;
    TransmitKeying* m_keying = &m_defaultKeying;

    TimingSettings m_timing;
    ToneSettings m_tone;
    NoiseSettings m_noise;
    long double m_gain;
    long double m_driftedPitch = 0; ///< the pitch to rebuild the tone at after this buffer

    PlayQueue m_queue;
    std::string m_currentCode = "..--..";
    KeyingSchedule m_schedule;
    BufferId m_nextId = 1;
    BufferId m_currentId = 0;
    BufferId m_playedOutId = 0; ///< the end of play waits for the device to report this
    BufferId m_soundId = 0;     ///< the last recorded sound written, until it is reported

    bool m_noSound = false;
    bool m_deviceIdle = true;
    bool m_forcedDone = false;
    bool m_quitting = false;
    bool m_leadingSilenceSent = false;
    bool m_headOnDevice = false; ///< the queue's head is the character the device plays
    bool m_quickGeneration = false;
    bool m_starting = false;
    bool m_startAgain = false;
};

} // namespace kalventor::audio
