// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/randomgroupscontroller.h"

#include "audio/playbackengine.h"
#include "morse/ansicodec.h"
#include "training/ansitext.h"
#include "training/memotextfile.h"

#include <algorithm>
#include <string>

namespace kalventor::training {

// Runs the Random mode's series one character at a time. Each step gets its character from the
// group generator, from a replay source or from a series producer, writes it into the memo,
// enqueues it alone on the playback engine and starts transmission. The engine's endOfPlay
// callback counts the character down and starts the next step through RadioButtonRandomClick,
// until the count runs out and Stop is clicked. Every engine stop reaches onEngineStopped, which
// ends the series. m_running, m_charsRemaining, m_replaying, m_quick and m_seriesCompleted are
// shared by all these paths; the option setters emit the rebuilt status line.
RandomGroupsController::RandomGroupsController(audio::PlaybackEngine& engine,
                                               base::RandomGenerator& random, base::Clock& clock,
                                               RandomPool& pool, QObject* parent)
    : QObject(parent), m_engine(engine), m_pool(pool), m_generator(random), m_countdown(clock) {
    // Whatever stops the engine, the series state is reset in onEngineStopped, which also cancels
    // a running countdown.
    connect(&m_engine, &audio::PlaybackEngine::stopped, this,
            &RandomGroupsController::onEngineStopped);
    // The countdown's image is passed on as the controller's own signal, so the view only observes
    // the controller.
    connect(&m_countdown, &SeriesCountdown::imageChanged, this,
            &RandomGroupsController::countdownImageChanged);
}

RandomGroupsController::~RandomGroupsController() = default;

// Options --------------------------------------------------------------------------------

void RandomGroupsController::setCharacterSet(CharacterSet set) {
    // The generator's options follow the new set.
    m_set = set;
    GroupOptions options = m_generator.options();
    options.followCharacterSet(set);
    m_generator.setOptions(options);
    // A running series restarts its group on a new line. A replay keeps its count because
    // replayCharacter derives its index from it; any other series restarts its count at
    // settings.count.
    if (m_running) {
        m_generator.restartGroup();
        m_memo.startNewLineIfNeeded();
        if (!m_replaying) {
            m_charsRemaining = m_settings.count;
        }
    }
    Q_EMIT characterSetChanged(set);
    updateStatusLine();
}

void RandomGroupsController::setGroupOptions(const GroupOptions& options) {
    m_generator.setOptions(options);
    updateStatusLine();
}

void RandomGroupsController::setSeriesSettings(const RandomSeriesSettings& settings) {
    m_settings = settings;
    // Out-of-range values are pulled to the nearest bound; for example a delay of -3 becomes 0.
    m_settings.count =
        std::clamp(settings.count, RandomSeriesSettings::minCount, RandomSeriesSettings::maxCount);
    m_settings.delaySeconds =
        std::clamp(settings.delaySeconds, 0, RandomSeriesSettings::maxDelaySeconds);
}

void RandomGroupsController::setSpacingShown(int spacing, const QString& realSpeed) {
    m_spacingShown = spacing;
    m_realSpeedShown = realSpeed;
    updateStatusLine();
}

void RandomGroupsController::setStatusTexts(const StatusLineTexts& texts) {
    m_statusTexts = texts;
    updateStatusLine();
}

// Pure: gathers the generator's options and the shown values, then formats them with the current
// texts. updateStatusLine emits the result.
QString RandomGroupsController::statusLine() const {
    const GroupOptions& options = m_generator.options();
    StatusLine line;
    line.randomLength = options.randomLength();
    line.groupLength = m_generator.groupLength();
    line.leadingV = options.leadingV();
    line.nonMixed = options.nonMixed();
    line.callsigns = options.callsigns();
    line.spacing = m_spacingShown;
    line.realSpeed = m_realSpeedShown;
    line.charsRemaining = m_charsRemaining;
    line.examGroups = m_examGroupsShown;
    line.fileName = m_fileNameShown;
    return line.text(m_statusTexts);
}

void RandomGroupsController::setStatusReplacement(bool examGroups, const QString& fileName) {
    m_examGroupsShown = examGroups;
    m_fileNameShown = fileName;
    updateStatusLine();
}

void RandomGroupsController::updateStatusLine() {
    Q_EMIT statusLineChanged(statusLine());
}

// Starting and stopping ------------------------------------------------------------------

void RandomGroupsController::ButtonChoixRandomClick() {
    // m_playPending is set by Play and cleared by beginSeries. If it is still set here, the last
    // Play was refused, and entering the mode retries that series at once.
    if (m_playPending) {
        // the series refused for lack of characters starts again at once
        m_playPending = false;
        m_seriesCompleted = false;
        Q_EMIT nominalPitchRequested();
        setStopButtonShown(true); // the refusal showed Play again
        RadioButtonRandomClick();
        return;
    }
    // A plain mode entry stops playback with the mode-switch flag, so no closing sound follows.
    stopForModeSwitch();
    if (m_settings.entrySheet) {
        Q_EMIT entrySheetRequested();
    }
}

void RandomGroupsController::BitBtnPlayRandomClick() {
    // A second Play while a series or countdown runs is ignored.
    if (m_running || countdownActive()) {
        return;
    }
    // Stays set if RadioButtonRandomClick refuses the series, which lets ButtonChoixRandomClick
    // restart it.
    m_playPending = true;
    m_seriesCompleted = false;
    setStopButtonShown(true);
    Q_EMIT seriesStarting();
    if (m_settings.hideWhenPlaying) {
        m_memo.hideText();
    }
    RadioButtonRandomClick();
    updateStatusLine();
}

void RandomGroupsController::BitBtnPlayRandomRightClick(const QString& selection) {
    if (m_settings.replayOnRightClick) {
        RandomReplay(selection);
    }
}

void RandomGroupsController::RandomReplay(const QString& selection) {
    if (m_running || countdownActive()) {
        return;
    }
    // An empty source, meaning nothing to replay, leaves everything unchanged.
    const QString source = m_memo.replaySource(selection);
    if (source.isEmpty()) {
        return;
    }
    m_replaySource = source;
    // The count becomes the source length, so replayCharacter starts at index 0.
    m_charsRemaining = static_cast<int>(source.size());
    m_replaying = true;
    BitBtnPlayRandomClick();
}

void RandomGroupsController::BitBtnStopRandomClick() {
    // Stop is inert while the countdown shows its images.
    if (countdownActive()) {
        return;
    }
    setStopButtonShown(false);
    m_engine.ButtonStopClick();
    Q_EMIT nominalPitchRequested();
}

// Quick generation reuses the normal Play path. m_quick also keeps RadioButtonRandomClick from
// starting the countdown.
void RandomGroupsController::MenuQuickRandomClick() {
    if (countdownActive()) {
        return;
    }
    if (m_running) {
        m_engine.ButtonStopClick();
    }
    if (!m_memo.isBlank()) {
        ClearMemoRandomClick();
    }
    m_charsRemaining = m_settings.count;
    m_quick = true;
    m_engine.setQuickGeneration(true);
    BitBtnPlayRandomClick();
}

void RandomGroupsController::stopForModeSwitch() {
    // The flag is true only for the duration of ButtonStopClick. It suppresses the closing sound
    // only when the stopped signal arrives within that call.
    m_modeSwitchStop = true;
    m_engine.ButtonStopClick();
    m_modeSwitchStop = false;
}

void RandomGroupsController::onEngineStopped() {
    // the general stop: whatever stopped playback, a series ends here
    m_countdown.cancel();
    // The last character was reached. With a count of 5, a stop from endOfPlay at 1 is a completed
    // series; a Stop clicked at 3 is not.
    const bool completed = m_running && m_charsRemaining <= 1;
    if (completed) {
        // Tells endOfPlay and endOfProducedCharacter, which may still be unwinding, not to start
        // another step.
        m_seriesCompleted = true;
    }
    m_replaying = false;
    m_quick = false;
    setRunning(false);
    setStopButtonShown(false);
    if (completed && m_settings.closingSound && !m_modeSwitchStop) {
        Q_EMIT closingSoundRequested();
    }
}

// m_playPending is left set, so the refused series stays pending.
void RandomGroupsController::refuseSeries() {
    m_replaying = false;
    m_quick = false;
    // a quick series refused midway must not leave the engine silent for what comes next
    m_engine.setQuickGeneration(false);
    setRunning(false);
    setStopButtonShown(false);
    Q_EMIT seriesRefused();
}

void RandomGroupsController::MemoRandomEnter() {
    if (countdownActive()) {
        return;
    }
    // Enter acts as whichever of Play and Stop is shown.
    if (m_stopShown) {
        BitBtnStopRandomClick();
    } else {
        BitBtnPlayRandomClick();
    }
}

void RandomGroupsController::SpinEditRandomNumberEnter() {
    if (countdownActive()) {
        return;
    }
    if (!m_stopShown) {
        BitBtnPlayRandomClick();
    } else if (m_settings.enterStops) {
        BitBtnStopRandomClick();
    }
}

// Text tools -----------------------------------------------------------------------------

MemoToolResult RandomGroupsController::ClearMemoRandomClick() {
    // Clearing is refused while a series runs. A clear also restarts the generator's group, so new
    // text begins with a fresh group.
    if (m_running) {
        return MemoToolResult::RandomRunning;
    }
    if (m_memo.isBlank()) {
        return MemoToolResult::NothingInMemo;
    }
    m_memo.clear();
    m_generator.restartGroup();
    return MemoToolResult::Done;
}

MemoToolResult RandomGroupsController::checkSaveMemoRandom() const {
    if (m_running) {
        return MemoToolResult::RandomRunning;
    }
    return m_memo.isBlank() ? MemoToolResult::NothingInMemo : MemoToolResult::Done;
}

MemoToolResult RandomGroupsController::SaveMemoRandom(const QString& path, QString* fileError) {
    // The same refusals as checkSaveMemoRandom, so the save command and the dialog check always
    // agree.
    const MemoToolResult refusal = checkSaveMemoRandom();
    if (refusal != MemoToolResult::Done) {
        return refusal;
    }
    const MemoTextFile::Result saved = MemoTextFile::save(m_memo.text(), path);
    if (!saved.ok) {
        // The system's reason is passed back only when the caller gave a place for it.
        if (fileError != nullptr) {
            *fileError = saved.errorString;
        }
        return MemoToolResult::FileError;
    }
    return MemoToolResult::Done;
}

// Series steps ---------------------------------------------------------------------------

void RandomGroupsController::RadioButtonRandomClick() {
    if (!m_running) {
        // A producer is chosen once, at the first step of a series, and never for a replay. A
        // factory that returns null keeps the plain random groups.
        m_producer = !m_replaying && m_producerFactory
                         ? m_producerFactory(m_settings, m_generator.options().leadingV())
                         : nullptr;
    }
    // Only non-replay series are refused: when the word list is missing, or when there is no
    // producer and the pool window holds no character.
    if (!m_replaying && (m_wordListMissing || (!m_producer && poolWindow().count == 0))) {
        refuseSeries();
        return;
    }
    if (!m_running) {
        beginSeries();
    }
    if (m_producer) {
        continueProducedStep();
        return;
    }
    // The countdown runs only before the first character of a non-quick series with a delay. Its
    // callback shows Stop again and continues the step.
    const bool firstCharacter = m_settings.count == m_charsRemaining;
    if (firstCharacter && !m_quick && m_settings.delaySeconds > 0) {
        m_countdown.start(m_settings.delaySeconds, [this] {
            setStopButtonShown(true);
            continueStep();
        });
        setStopButtonShown(false); // neither Play nor Stop while the seconds are counted
        return;
    }
    continueStep();
}

void RandomGroupsController::beginSeries() {
    // Play is pending only until its series really starts: a later click on the mode
    // button is a plain mode entry, not the restart of a refused series.
    m_playPending = false;
    // A produced series takes its count from the producer rather than from the settings.
    if (m_producer) {
        m_producer->begin(m_memo);
        m_charsRemaining = m_producer->charsRemaining();
        return;
    }
    // A replay keeps the count that RandomReplay set from its source length.
    m_generator.beginSeries(m_replaying);
    m_memo.startNewLineIfNeeded();
    if (!m_replaying) {
        m_charsRemaining = m_settings.count;
    }
}

void RandomGroupsController::continueStep() {
    m_generator.advancePosition();
    // May be 0 when a replay index falls outside the source. A 0 is still enqueued but not written
    // to the text.
    const std::uint8_t c = nextCharacter();
    // Decided now, not when the engine asks: with a leading silence the character itself
    // is synthesized only after the group has already been closed.
    handOff(c, !m_replaying && m_generator.groupComplete());
    if (c != 0) {
        m_memo.appendCharacter(fromAnsi(c));
    }
    // The group is closed before playback starts: a quick series (or a character the
    // engine cannot play) runs the next step from inside StartClick.
    closeGroupInText();
    startPlayback();
}

void RandomGroupsController::continueProducedStep() {
    // the producer writes its character (and any line break) into the text itself
    const SeriesStep step = m_producer->step(m_memo);
    // The producer's Unicode character is converted to the engine's ANSI byte.
    handOff(morse::ansi::fromUnicode(step.character.unicode()), step.endsGroup);
    updateStatusLine();
    startPlayback();
}

bool RandomGroupsController::endOfProducedCharacter() {
    // The producer decides whether the series goes on. True is returned in every case, as in
    // endOfPlay.
    const bool goesOn = m_producer->characterEnded();
    m_charsRemaining = m_producer->charsRemaining();
    if (!goesOn) {
        BitBtnStopRandomClick();
        return true;
    }
    updateStatusLine();
    if (m_seriesCompleted) {
        m_seriesCompleted = false;
    } else {
        RadioButtonRandomClick();
    }
    return true;
}

std::uint8_t RandomGroupsController::nextCharacter() {
    // A due leading V comes before the replay text and before any drawn character.
    if (m_generator.leadingVDue()) {
        return m_generator.takeLeadingV();
    }
    if (m_replaying) {
        return replayCharacter();
    }
    return m_generator.draw(m_pool, poolWindow());
}

std::uint8_t RandomGroupsController::replayCharacter() const {
    const auto length = m_replaySource.size();
    // With the source "ABC": a count of 3 gives index 0 ('A'), 2 gives 1 and 1 gives 2. A count
    // above the length gives a negative index and a 0 character.
    const auto index = length - m_charsRemaining; // 0-based
    if (index < 0 || index >= length) {
        return 0;
    }
    return morse::ansi::fromUnicode(m_replaySource.at(index).unicode());
}

void RandomGroupsController::handOff(std::uint8_t c, bool endsGroup) {
    m_headEndsGroup = endsGroup;
    // Each step enqueues a one-byte string. setRunning emits runningChanged only at the first
    // step.
    m_engine.enqueue(std::string(1, static_cast<char>(c)));
    setRunning(true);
}

void RandomGroupsController::startPlayback() {
    m_engine.startTransmission();
}

void RandomGroupsController::closeGroupInText() {
    // Replays get no spaces in the text; their groups are closed in endOfPlay instead.
    if (!m_generator.groupComplete() || m_replaying) {
        return;
    }
    m_memo.appendCharacter(QLatin1Char(' '));
    m_generator.closeGroup();
}

bool RandomGroupsController::endOfPlay() {
    // Produced series are counted by their producer. Replays never have a producer, so they take
    // the path below.
    if (m_running && m_producer && !m_replaying) {
        return endOfProducedCharacter();
    }
    if (m_running) {
        // A count of 1 here means the character just played was the last: Stop ends the series
        // instead of decrementing to 0.
        if (m_charsRemaining < 2) {
            BitBtnStopRandomClick();
            return true;
        }
        --m_charsRemaining;
        updateStatusLine();
    }
    if (m_generator.groupComplete()) {
        m_generator.closeGroup(); // replays only: their groups are not closed in the text
    }
    if (m_seriesCompleted) {
        m_seriesCompleted = false;
    } else if (m_running) {
        RadioButtonRandomClick();
    }
    return true;
}

audio::CharacterSilence RandomGroupsController::characterSilence() const {
    // The word silence follows the character that closed its group, as handOff recorded it;
    // outside a series the setting applies.
    return m_running && m_headEndsGroup ? audio::CharacterSilence::WordSilence
                                        : audio::CharacterSilence::Setting;
}

audio::Impairments RandomGroupsController::impairmentsFor(bool character) {
    // No impairments apply outside a series or when no source is set.
    if (!m_running || !m_impairments) {
        return {};
    }
    return m_impairments(character);
}

// State signals ---------------------------------------------------------------------------

void RandomGroupsController::setRunning(bool running) {
    // Emits only on a change, so repeated calls with the same value stay silent.
    if (running != m_running) {
        m_running = running;
        Q_EMIT runningChanged(running);
    }
}

void RandomGroupsController::setStopButtonShown(bool shown) {
    // The same change-only rule keeps the view from redrawing Play and Stop needlessly.
    if (shown != m_stopShown) {
        m_stopShown = shown;
        Q_EMIT stopButtonShownChanged(shown);
    }
}

} // namespace kalventor::training
