// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/playbackengine.h"

#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "morse/shortcuttable.h"

#include <QMetaObject>
#include <algorithm>

namespace kalventor::audio {

namespace {

constexpr BufferId noBuffer = 0;
// marks the ids of played-out requests, apart from those of buffers
constexpr BufferId playedOutMark = BufferId{1} << 63U;
constexpr int quizCharacterSilenceGaps = 2;
// the background noise queued after a character while the next one is prepared
constexpr std::size_t fillerFrames = 15000;

} // namespace

PlaybackEngine::PlaybackEngine(const morse::MorseTable& workingTable, base::RandomGenerator& random,
                               QObject* parent)
    : QObject(parent), m_table(workingTable), m_random(random), m_synth(m_tables, random),
      m_gain(ToneTables::gainForLevel(m_tone.levelDb)) {
    rebuildTables();
}

PlaybackEngine::~PlaybackEngine() {
    if (m_output != nullptr) {
        m_output->setCompletionHandler({});
        m_output->setFailureHandler({});
    }
}

void PlaybackEngine::setOutput(AudioOutput* output, bool noSound) {
    if (m_output != nullptr) {
        m_output->setCompletionHandler({});
        m_output->setFailureHandler({});
    }
    if (output != m_output && !m_deviceIdle) {
        // The device left behind reports nothing more: its character counts as played, as a
        // reset returns it, and the queue goes on on the new device.
        completeLater(m_currentId);
    }
    if (output != m_output && m_playedOutId != noBuffer) {
        completeLater(m_playedOutId);
    }
    if (output != m_output) {
        m_soundId = noBuffer; // a sound on the device left behind is not this one's to cut
    }
    m_output = output;
    m_noSound = noSound;
    if (m_output != nullptr) {
        m_output->setCompletionHandler([this](BufferId id) { WomDone(id); });
        m_output->setFailureHandler([this](int error) { deviceFailed(error); });
    }
}

void PlaybackEngine::setSource(PlaybackSource* source) {
    m_source = source != nullptr ? source : &m_defaultSource;
}

void PlaybackEngine::setTransmitKeying(TransmitKeying* keying) {
    m_keying = keying != nullptr ? keying : &m_defaultKeying;
}

void PlaybackEngine::setToneSettings(const ToneSettings& tone) {
    const long double gain = ToneTables::gainForLevel(tone.levelDb);
    const bool changed =
        tone.pitchHz != m_tone.pitchHz || tone.harmonic != m_tone.harmonic || gain != m_gain;
    m_tone = tone;
    if (changed) {
        m_gain = gain;
        rebuildTables();
    }
}

void PlaybackEngine::setNoiseSettings(const NoiseSettings& noise) {
    if (noise != m_noise) {
        m_noise = noise;
        rebuildTables();
    }
}

void PlaybackEngine::rebuildTables() {
    m_tables.rebuild(m_tone, m_noise, m_random);
}

bool PlaybackEngine::isPlayableCharacter(std::uint8_t c) const {
    return m_table.isPlayable(c);
}

void PlaybackEngine::clearQueue() {
    m_queue.clear();
    m_leadingSilenceSent = false;
    m_headOnDevice = false;
}

bool PlaybackEngine::unqueueLast() {
    if (m_queue.empty()) {
        return false;
    }
    // The head may already be on the device: it plays to its end either way.
    m_queue.popBack();
    m_headOnDevice = m_headOnDevice && !m_queue.empty();
    return true;
}

void PlaybackEngine::StartClick() {
    // Completions of characters consumed without sound (quick generation, dropped
    // characters) come back into StartClick; run them in this loop so a long series
    // never deepens the stack.
    if (m_starting) {
        m_startAgain = true;
        return;
    }
    m_starting = true;
    do {
        m_startAgain = false;
        startOnce();
    } while (m_startAgain);
    m_starting = false;
}

bool PlaybackEngine::takePlayableHead(std::uint8_t& c) {
    while (!m_queue.empty()) {
        m_source->characterStarting(m_leadingSilenceSent);
        const auto head = static_cast<std::uint8_t>(m_queue.front());
        const auto played = m_source->headCharacter(head);
        if (played && m_table.isPlayable(*played)) {
            c = *played;
            return true;
        }
        m_queue.popFront();
        if (played) {
            expandShortcut(head); // a masked key stays masked
        }
    }
    return false;
}

bool PlaybackEngine::expandShortcut(std::uint8_t key) {
    const auto text = m_shortcuts != nullptr ? m_shortcuts->textOf(key) : std::nullopt;
    if (!text) {
        return false;
    }
    const std::string played = playableOnly(*text);
    m_queue.prepend(played);
    m_source->shortcutExpanded(static_cast<int>(played.size()));
    return true;
}

std::string PlaybackEngine::playableOnly(std::string_view text) const {
    std::string played;
    for (const char ch : text) {
        if (m_table.isPlayable(static_cast<std::uint8_t>(ch))) {
            played.push_back(ch);
        }
    }
    return played;
}

void PlaybackEngine::startOnce() {
    if (!m_deviceIdle) {
        return;
    }
    std::uint8_t c = 0;
    if (!m_queue.empty()) {
        Q_EMIT playbackStarted();
    }
    if (!takePlayableHead(c)) {
        m_forcedDone = true;
        WomDone(noBuffer);
        return;
    }
    m_currentCode = m_table.code(c).substr(0, KeyingSchedule::maxElements);
    if (m_quickGeneration) {
        m_headOnDevice = true;
        WomDone(noBuffer);
        return;
    }
    Q_EMIT characterStarted(c, QString::fromLatin1(m_currentCode.c_str()));

    const auto timing = morse::ElementTiming::compute(m_timing.wpm, m_timing.weight);
    fillTimingEntries(timing);
    bool noiseActive = false;
    const std::size_t values = synthesizeHead(c, timing, noiseActive);
    writeBuffers(c, values, noiseActive);
    if (m_driftedPitch > 0) {
        // the drifted pitch is heard from the next character on: only as much tone as
        // that character's longest element is built now, the rest if ever needed
        m_tone.pitchHz = m_driftedPitch;
        m_driftedPitch = 0;
        m_tables.rebuildAhead(m_tone, m_noise, m_random,
                              std::max(timing.dashFrames, timing.dotFrames));
    }
}

void PlaybackEngine::fillTimingEntries(const morse::ElementTiming& timing) {
    auto& e = m_schedule.entries;
    const bool keyed = m_keying->cwKeyingConfigured();
    e[KeyingSchedule::dashEntry] = keyed ? morse::ElementTiming::framesToMs(timing.dashFrames) : 0;
    e[KeyingSchedule::dotEntry] = keyed ? morse::ElementTiming::framesToMs(timing.dotFrames) : 0;
    e[KeyingSchedule::gapEntry] = keyed ? morse::ElementTiming::framesToMs(timing.gapFrames) : 0;
    e[KeyingSchedule::keyerGapEntry] = 0;
}

std::size_t PlaybackEngine::synthesizeHead(std::uint8_t c, const morse::ElementTiming& timing,
                                           bool& noiseActive) {
    CharacterRequest request;
    request.dashFrames = timing.dashFrames;
    request.dotFrames = timing.dotFrames;
    request.gapFrames = timing.gapFrames;
    const auto& spacing = m_timing.spacing;
    if (c == morse::MorseTable::space) {
        request.silenceGaps = spacing.wordSilenceGaps();
        request.impairments = m_source->impairmentsFor(false);
    } else if (spacing.leadingSpaces > 0 && !m_leadingSilenceSent &&
               m_source->allowsLeadingSilence()) {
        request.silenceGaps = 3 * spacing.leadingSpaces;
        request.impairments = m_source->impairmentsFor(false);
        m_leadingSilenceSent = true;
    } else {
        m_leadingSilenceSent = false;
        request.impairments = m_source->impairmentsFor(true);
        request.code = m_currentCode;
        request.silenceGaps = characterSilenceGaps();
        fillElementEntries(timing);
    }
    noiseActive = request.impairments.noise;
    m_driftedPitch = request.impairments.driftedPitchHz;
    m_headOnDevice = !m_leadingSilenceSent;
    m_tables.ensureTone(std::max(timing.dashFrames, timing.dotFrames));
    constexpr auto bufferValues = 2 * static_cast<std::size_t>(CharacterSynthesizer::bufferFrames);
    if (!m_buffer) {
        // megabytes, for the longest character: a run that plays nothing never pays for it
        m_buffer = std::make_unique_for_overwrite<std::int16_t[]>(bufferValues);
    }
    return m_synth.synthesize(request, std::span(m_buffer.get(), bufferValues));
}

std::int32_t PlaybackEngine::characterSilenceGaps() const {
    switch (m_source->characterSilence()) {
    case CharacterSilence::Quiz:
        return quizCharacterSilenceGaps;
    case CharacterSilence::WordSilence:
        return m_timing.spacing.wordSilenceGaps();
    case CharacterSilence::Setting:
        break;
    }
    return m_timing.spacing.espacement;
}

void PlaybackEngine::fillElementEntries(const morse::ElementTiming& timing) {
    auto& e = m_schedule.entries;
    const auto dashMs = morse::ElementTiming::framesToMs(timing.dashFrames);
    const auto dotMs = morse::ElementTiming::framesToMs(timing.dotFrames);
    const auto gapMs = morse::ElementTiming::framesToMs(timing.gapFrames);
    int k = 0;
    for (const char sign : m_currentCode) {
        ++k;
        e.at(KeyingSchedule::keyDownEntry(k)) = sign == '-' ? dashMs : dotMs;
        e.at(KeyingSchedule::keyDownEntry(k) + 1) = -gapMs;
    }
    if (k > 0) {
        e.at(KeyingSchedule::keyDownEntry(k) + 1) = 0;
    }
}

void PlaybackEngine::writeBuffers(std::uint8_t c, std::size_t values, bool noiseActive) {
    m_currentId = m_nextId++;
    m_deviceIdle = false;
    m_playedOutId = noBuffer; // the play goes on: the last one's end no longer ends it
    if (m_keying->cwKeyingConfigured() && c != morse::MorseTable::space) {
        m_keying->keyDownAtCharacterStart();
    }
    if (m_output != nullptr) {
        m_output->setSteadyPlay(m_source->steadyPlay());
    }
    const int error = m_output != nullptr
                          ? m_output->write(std::span<const std::int16_t>(m_buffer.get(), values),
                                            m_currentId, BufferKind::Character)
                          : 0;
    if (m_output == nullptr || error != 0) {
        if (error != 0) {
            Q_EMIT deviceError(error, DeviceStep::Write);
        }
        // No completion will come for a buffer the device refused: complete it ourselves
        // so the engine never stays busy.
        completeLater(m_currentId);
        return;
    }
    if (noiseActive) {
        const auto filler = m_tables.noise().first(2 * fillerFrames);
        const int fillerError = m_output->write(filler, m_nextId++, BufferKind::Filler);
        if (fillerError != 0) {
            Q_EMIT deviceError(fillerError, DeviceStep::Write);
        }
    }
}

void PlaybackEngine::completeLater(BufferId id) {
    QMetaObject::invokeMethod(
        this, [this, id] { WomDone(id); }, Qt::QueuedConnection);
}

void PlaybackEngine::WomDone(BufferId id) {
    if (id == m_soundId) {
        m_soundId = noBuffer; // played: nothing left to cut
    }
    if ((id & playedOutMark) != 0) {
        playedOut(id);
        return;
    }
    if (!m_quickGeneration) {
        m_keying->stopKeyingTimer();
        if (m_forcedDone) {
            m_forcedDone = false;
        } else if (id == noBuffer || id != m_currentId || m_deviceIdle) {
            return; // a filler, a buffer dropped by a reset, or a stale notice
        }
    }
    m_deviceIdle = true;
    if (m_quitting) {
        return;
    }
    Q_EMIT characterFinished();
    // Only a head that was on the device is done: after a stop, characters queued while
    // the last one finished are new and still to be played.
    if (!m_queue.empty() && m_headOnDevice) {
        m_queue.popFront();
    }
    m_headOnDevice = false;
    if (!m_queue.empty()) {
        StartClick();
        return;
    }
    endOfPlay();
}

void PlaybackEngine::endOfPlay() {
    const bool over = m_source->endOfPlay();
    if (over && m_queue.empty() && m_deviceIdle) {
        // The device reported the last character a little early, so that a next one could
        // follow it: the transmitter is released once the device has played it all.
        const BufferId id = playedOutMark | m_nextId++;
        if (m_output != nullptr && m_output->notifyPlayedOut(id)) {
            m_playedOutId = id;
            return;
        }
        finishPlayback();
    }
}

void PlaybackEngine::playedOut(BufferId id) {
    if (id != m_playedOutId || m_playedOutId == noBuffer) {
        return; // a play that went on, or one the device was replaced under
    }
    m_playedOutId = noBuffer;
    if (!m_quitting && m_queue.empty() && m_deviceIdle) {
        finishPlayback();
    }
}

void PlaybackEngine::startTransmission() {
    m_keying->startTransmission([this] { StartClick(); });
}

void PlaybackEngine::finishPlayback() {
    restInteractive();
    m_keying->endOfPlayback();
    Q_EMIT playbackFinished();
}

void PlaybackEngine::ButtonStopClick() {
    const bool headSounded = !m_deviceIdle && !m_leadingSilenceSent;
    if (!m_queue.empty()) {
        m_source->playbackStopped(m_queue.view(), headSounded);
    }
    m_queue.clear();
    m_leadingSilenceSent = false;
    m_headOnDevice = false;
    m_quickGeneration = false;
    if (m_deviceIdle) {
        m_keying->stopKeyingTimer();
    }
    restInteractive();
    Q_EMIT stopped();
}

void PlaybackEngine::restInteractive() {
    // Between plays the device waits for the next typed key, whatever played last.
    if (m_output != nullptr && !m_quitting) {
        m_output->setSteadyPlay(false);
    }
}

void PlaybackEngine::deviceFailed(int error) {
    // Every later write would fail too: the play stops here, with one warning rather than one
    // for each character left.
    if (!m_queue.empty()) {
        ButtonStopClick();
    }
    Q_EMIT deviceError(error, DeviceStep::Write);
}

void PlaybackEngine::playSound(std::span<const std::int16_t> values) {
    if (m_output == nullptr || m_noSound || m_quitting) {
        return;
    }
    // Its own id: its completion is not the current character's and changes nothing.
    const BufferId id = m_nextId++;
    if (const int error = m_output->write(values, id, BufferKind::Character); error != 0) {
        Q_EMIT deviceError(error, DeviceStep::Write);
        return;
    }
    m_soundId = id;
}

void PlaybackEngine::stopSound() {
    if (m_output == nullptr || m_soundId == noBuffer || !m_deviceIdle || m_quitting) {
        return;
    }
    m_soundId = noBuffer;
    if (const int error = m_output->reset(); error != 0) {
        Q_EMIT deviceError(error, DeviceStep::Reset);
    }
}

void PlaybackEngine::shutdown() {
    m_queue.clear();
    m_quitting = true;
    if (m_output != nullptr) {
        m_output->reset();
        m_output->close();
    }
}

} // namespace kalventor::audio
