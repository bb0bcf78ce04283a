// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/playbacksource.h"
#include "base/clock.h"
#include "sources/maskedtext.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kalventor::audio {
class PlaybackEngine;
}

namespace kalventor::sources {

/// What the file panel's two play buttons show.
struct FileButtons {
    bool resume = false;  ///< "Resume F&ile" in place of "Play F&ile"
    bool enabled = false; ///< a file is loaded
    bool down = false;    ///< the file plays
    bool operator==(const FileButtons&) const = default;
};

/// A text file as a source of Morse: it plays the file's text with the part already heard
/// selected in the file box, stops and resumes at the next character, starts where the user
/// clicked, plays line ends as word gaps on request, skips masked passages and plays again
/// after a standby time in continuous replay.
///
/// Positions: the box shows the lines joined by one line break each; the played text is
/// every line followed by CR LF. A CR has no counterpart in the box and counts as skipped.
class FilePlayer : public QObject, public audio::PlaybackSource {
    Q_OBJECT
public:
    FilePlayer(audio::PlaybackEngine& engine, base::Clock& clock, QObject* parent = nullptr);
    ~FilePlayer() override;

    /// A file was read (or news were downloaded): its lines replace the text.
    void load(const QStringList& lines);
    /// The user edited the box: its text replaces the played text.
    void boxEdited(const QString& boxText);
    [[nodiscard]] bool hasFile() const { return !m_fileText.isEmpty(); }
    /// Every line followed by CR LF: what Play queues.
    [[nodiscard]] const QString& fileText() const { return m_fileText; }
    /// The lines joined by line breaks: what the box shows.
    [[nodiscard]] QString boxText() const;

    /// "Play F&ile": Stop while the file plays.
    void playClicked();
    /// "Resume F&ile": a left click resumes (or stops), any other button plays from the start.
    void resumeClicked(bool leftButton);
    /// The mouse was released in the box at `caretPosition` while no file plays.
    void boxClicked(int caretPosition);

    void setSpaceAtLineEnd(bool on) { m_spaceAtLineEnd = on; }
    void setClickToPosition(bool on);
    [[nodiscard]] bool clickToPosition() const { return m_clickToPosition; }
    /// The continuous-replay standby; nullopt is "No".
    void setContinuousReplay(std::optional<std::chrono::milliseconds> standby);
    /// The file panel's noise, fading and drift buttons.
    /// Noise, fading and drift of the file panel, asked for every buffer while a file plays.
    void setImpairmentSource(std::function<audio::Impairments(bool character)> source) {
        m_impairments = std::move(source);
    }
    [[nodiscard]] MaskedText& masked() { return m_masked; }

    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] bool waitingToReplay() const { return m_waitingToReplay; }
    [[nodiscard]] bool continuousReplay() const { return m_standby.has_value(); }
    [[nodiscard]] FileButtons buttons() const;
    [[nodiscard]] bool readOnly() const;
    [[nodiscard]] int fileStart() const { return m_fileStart; }
    [[nodiscard]] int highlightLength() const { return m_highlight; }
    [[nodiscard]] int skipCount() const { return m_skipCount; }
    /// What a Resume plays: the text not yet heard when the file was stopped.
    [[nodiscard]] const QString& fileRest() const { return m_fileRest; }
    /// Where in the played text the selection starts (for the demonstration window).
    [[nodiscard]] int playedIndexOf(int boxPosition) const;

    // the playback engine's questions while the file is the source
    void characterStarting(bool leadingSilencePlayed) override;
    std::optional<std::uint8_t> headCharacter(std::uint8_t c) override;
    void shortcutExpanded(int length) override;
    audio::Impairments impairmentsFor(bool character) override;
    [[nodiscard]] bool steadyPlay() const override { return true; }
    void playbackStopped(std::string_view remaining, bool headSounded) override;
    bool endOfPlay() override;

Q_SIGNALS:
    /// The box selection: `length` characters from `start`.
    void selectionChanged(int start, int length);
    void buttonsChanged(kalventor::sources::FileButtons buttons);
    void readOnlyChanged(bool readOnly);
    /// The file started to play, or its play (and any standby) ended.
    void playingChanged(bool playing);
    /// The play ended with nothing left: caret to the end of the box, nothing selected.
    void caretToEnd();
    /// The text box was played to its end (no rest, no replay): the panel hides its demo.
    void finished();

private:
    void start(const QString& text);
    void resetPosition();
    void finish();
    void emitState();

    audio::PlaybackEngine& m_engine;
    std::unique_ptr<base::Timer> m_replayTimer;
    MaskedText m_masked;
    std::function<audio::Impairments(bool)> m_impairments;
    QString m_fileText;
    QString m_fileRest;
    std::optional<std::chrono::milliseconds> m_standby;
    int m_fileStart = 0;
    int m_highlight = 0;
    int m_skipCount = 0;
    int m_position = 0;           ///< index in the played text of the next character to start
    int m_queuedEnd = 0;          ///< index just past what was queued (a replay's space included)
    int m_expansionRemaining = 0; ///< characters of a shortcut's text still to start
    bool m_playing = false;
    bool m_stopped = false;
    bool m_waitingToReplay = false;
    bool m_spaceAtLineEnd = false;
    bool m_clickToPosition = false;
};

} // namespace kalventor::sources
