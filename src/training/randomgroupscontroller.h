// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/playbacksource.h"
#include "training/characterset.h"
#include "training/groupgenerator.h"
#include "training/randommemo.h"
#include "training/randompool.h"
#include "training/randomseriessettings.h"
#include "training/seriescountdown.h"
#include "training/seriesproducer.h"
#include "training/statusline.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::base {
class Clock;
class RandomGenerator;
} // namespace kalventor::base

namespace kalventor::training {

/// Outcome of the clear and save tools of the random panel; the view shows the texts.
enum class MemoToolResult {
    Done,
    RandomRunning, ///< "Stop random before clearing !" / "Stop random before recording !"
    NothingInMemo, ///< "Nothing to clear !" / "Nothing to record !"
    FileError,     ///< the save failed; the system's reason comes with it
};

/// The Random mode: series of random code groups sent one character at a time. Each step
/// draws (or, in a replay, takes) one character, appends it to MemoRandom and hands it to
/// the playback engine alone; the engine's end of play counts it and runs the next step.
/// The last character of each group is followed by the word silence. The controller owns
/// the series state, the character set and options, the countdown and the text box; the
/// view observes the signals and forwards the user's clicks to the handlers.
///
/// While Stop is shown or the countdown runs (stopButtonShown(), countdownActive()) the
/// view hides Play and disables the message buttons; Stop itself is hidden during the
/// countdown. While a series runs (isRunning()) the text box is read-only and the mode
/// buttons, the character-set items, the text entry and the file and replay buttons are
/// disabled.
class RandomGroupsController : public QObject, public audio::PlaybackSource {
    Q_OBJECT
public:
    RandomGroupsController(audio::PlaybackEngine& engine, base::RandomGenerator& random,
                           base::Clock& clock, RandomPool& pool, QObject* parent = nullptr);
    ~RandomGroupsController() override;

    // Options ------------------------------------------------------------------------------
    /// A character-set menu item (MenuLetters .. MenuChoixCaracteres). A running series
    /// restarts its group on a new line and, unless replaying, its count.
    void setCharacterSet(CharacterSet set);
    [[nodiscard]] CharacterSet characterSet() const { return m_set; }
    /// The part of the pool the chosen set draws from (follows the local characters).
    [[nodiscard]] PoolWindow poolWindow() const { return m_pool.window(m_set); }
    void setGroupOptions(const GroupOptions& options);
    [[nodiscard]] const GroupOptions& groupOptions() const { return m_generator.options(); }
    /// Count, delay and the other series options; the count is kept within 5..1000.
    void setSeriesSettings(const RandomSeriesSettings& settings);
    [[nodiscard]] const RandomSeriesSettings& seriesSettings() const { return m_settings; }

    /// The character spacing and real speed the status label shows.
    void setSpacingShown(int spacing, const QString& realSpeed);
    void setStatusTexts(const StatusLineTexts& texts);
    [[nodiscard]] QString statusLine() const;

    /// Noise, fading and drift of the random panel, asked only while a series runs.
    /// "Vocabulary" is the set in force but no word list is loaded: every series is refused.
    void setWordListMissing(bool missing) { m_wordListMissing = missing; }
    void setImpairmentSource(std::function<audio::Impairments(bool character)> source) {
        m_impairments = std::move(source);
    }

    /// Makes the series sent in place of random groups (a vocabulary series, a phase of the
    /// exam), asked at the first step of every series that is not a replay; null keeps the
    /// random groups. Such a series has no start countdown and ends when its producer says.
    using ProducerFactory = std::function<std::unique_ptr<SeriesProducer>(
        const RandomSeriesSettings& settings, bool leadingV)>;
    void setProducerFactory(ProducerFactory factory) { m_producerFactory = std::move(factory); }
    /// What replaces the options in the status label: the exam's fixed group options, or
    /// the vocabulary file's name (empty: none).
    void setStatusReplacement(bool examGroups, const QString& fileName);

    [[nodiscard]] RandomMemo& memo() { return m_memo; }
    [[nodiscard]] const RandomMemo& memo() const { return m_memo; }

    // Handlers -----------------------------------------------------------------------------
    /// Entering the Random mode (RadioButtonRandom).
    void ButtonChoixRandomClick();
    /// Play: starts a series.
    void BitBtnPlayRandomClick();
    /// A right click on Play: replays `selection` of the text box (its last line when
    /// nothing is selected) when MenuReplayRandom is checked.
    void BitBtnPlayRandomRightClick(const QString& selection = {});
    /// Replays `selection` of the text box, or its last line when nothing is selected.
    void RandomReplay(const QString& selection = {});
    /// Stop of the random panel.
    void BitBtnStopRandomClick();
    /// Generates a whole series at once, without sound, into the text box.
    void MenuQuickRandomClick();
    /// The general stop on a mode switch: no closing sound plays.
    void stopForModeSwitch();
    /// Another mode was entered: a refused series is no longer pending.
    void otherModeEntered() { m_playPending = false; }
    /// Enter in MemoRandom (the view passes it while the random panel is shown).
    void MemoRandomEnter();
    /// Enter in SpinEditRandomNumber (the same condition).
    void SpinEditRandomNumberEnter();
    MemoToolResult ClearMemoRandomClick();
    /// The refusals of the save command, checked before the save dialog opens.
    [[nodiscard]] MemoToolResult checkSaveMemoRandom() const;
    MemoToolResult SaveMemoRandom(const QString& path, QString* fileError = nullptr);

    // State --------------------------------------------------------------------------------
    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] bool isReplaying() const { return m_replaying; }
    [[nodiscard]] bool quickGeneration() const { return m_quick; }
    [[nodiscard]] bool countdownActive() const { return m_countdown.isActive(); }
    [[nodiscard]] bool stopButtonShown() const { return m_stopShown; }
    [[nodiscard]] bool playPending() const { return m_playPending; }
    [[nodiscard]] bool seriesCompleted() const { return m_seriesCompleted; }
    [[nodiscard]] int charsRemaining() const { return m_charsRemaining; }
    [[nodiscard]] int groupLength() const { return m_generator.groupLength(); }
    [[nodiscard]] int groupPosition() const { return m_generator.groupPosition(); }

    // PlaybackSource -----------------------------------------------------------------------
    [[nodiscard]] audio::CharacterSilence characterSilence() const override;
    audio::Impairments impairmentsFor(bool character) override;
    bool endOfPlay() override;

Q_SIGNALS:
    void runningChanged(bool running);
    /// Stop (BitBtnStopRandom) shown instead of Play.
    void stopButtonShownChanged(bool shown);
    /// The countdown image shown alone (1..5), 0 when none; Stop and Enter are inert
    /// while one is shown.
    void countdownImageChanged(int image);
    void statusLineChanged(const QString& text);
    void characterSetChanged(kalventor::training::CharacterSet set);
    /// Play was pressed: the fading phase is drawn and the drift restarts.
    void seriesStarting();
    /// No character to draw: the view warns "No morse characters to play !", releases the
    /// transmitter and unchecks the Random mode button; Play stays pending.
    void seriesRefused();
    /// A series completed and the closing sound is wanted.
    void closingSoundRequested();
    /// Pitch and drift go back to their nominal values.
    void nominalPitchRequested();
    /// The entry sheet opens with the Random mode.
    void entrySheetRequested();

private:
    void RadioButtonRandomClick();
    void beginSeries();
    void continueStep();
    void continueProducedStep();
    bool endOfProducedCharacter();
    std::uint8_t nextCharacter();
    std::uint8_t replayCharacter() const;
    void handOff(std::uint8_t c, bool endsGroup);
    void closeGroupInText();
    void startPlayback();
    void refuseSeries();
    void onEngineStopped();
    void setRunning(bool running);
    void setStopButtonShown(bool shown);
    void updateStatusLine();

    audio::PlaybackEngine& m_engine;
    RandomPool& m_pool;
    GroupGenerator m_generator;
    RandomMemo m_memo;
    SeriesCountdown m_countdown;
    RandomSeriesSettings m_settings;
    CharacterSet m_set = CharacterSet::All;

    StatusLineTexts m_statusTexts;
    int m_spacingShown = 1;
    QString m_realSpeedShown;
    std::function<audio::Impairments(bool)> m_impairments;
    ProducerFactory m_producerFactory;
    std::unique_ptr<SeriesProducer> m_producer; ///< the series in force, null for groups
    bool m_examGroupsShown = false;
    QString m_fileNameShown;

    QString m_replaySource;
    int m_charsRemaining = 0;
    bool m_running = false;
    bool m_replaying = false;
    bool m_quick = false;
    bool m_playPending = false;
    bool m_seriesCompleted = false;
    bool m_modeSwitchStop = false;
    bool m_stopShown = false;
    bool m_headEndsGroup = false;
    bool m_wordListMissing = false;
};

} // namespace kalventor::training
