// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/playbacksource.h"
#include "base/clock.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kalventor::audio {
class PlaybackEngine;
}

namespace kalventor::sources {

/// The text box as a source of Morse: characters typed are queued and played at once, the
/// whole box can be replayed with the part already played highlighted, a stopped replay
/// resumes where it stopped, and a continuous replay starts again after a standby time.
class TextEntry : public QObject, public audio::PlaybackSource {
    Q_OBJECT
public:
    /// Expands a shortcut key into its text; nullopt when the key is no shortcut.
    using ShortcutExpander = std::function<std::optional<QString>(char32_t)>;

    TextEntry(audio::PlaybackEngine& engine, base::Clock& clock, QObject* parent = nullptr);
    ~TextEntry() override;

    /// A character typed into the box (or the zoom window, or the pitch window's Test).
    /// Returns the text that replaces the typed character in the box when it was a shortcut;
    /// the text is played as written, its own shortcut keys silent.
    std::optional<QString> keyTyped(char32_t character);
    /// Backspace in the box: the last character still queued is taken back.
    void backspace();
    /// Any edit of the box's text.
    void textChanged(const QString& text);
    /// The clear button beside the box.
    void clearClicked();
    /// The replay button ("Replay &Text" / "Resume &Text").
    void ButtonReplayTextClick();

    void setDelayedPlay(bool on) { m_delayedPlay = on; }
    [[nodiscard]] bool delayedPlay() const { return m_delayedPlay; }
    /// The continuous-replay standby; nullopt is "No".
    void setContinuousReplay(std::optional<std::chrono::milliseconds> standby);
    [[nodiscard]] bool continuousReplay() const { return m_standby.has_value(); }
    void setShortcutExpander(ShortcutExpander expander) { m_expander = std::move(expander); }

    [[nodiscard]] bool playText() const { return m_playText; }
    [[nodiscard]] bool replayText() const { return m_replayText; }
    [[nodiscard]] int highlightLength() const { return m_highlight; }
    [[nodiscard]] const QString& textRest() const { return m_textRest; }
    [[nodiscard]] bool resumePending() const { return !m_textRest.isEmpty(); }
    [[nodiscard]] const QString& text() const { return m_text; }
    /// The box's text in lower case without spaces, for the monitor's text check.
    [[nodiscard]] const QString& checkText() const { return m_checkText; }
    [[nodiscard]] bool replayTimerActive() const;
    /// A continuous replay is waiting for its standby time: the box stays locked.
    [[nodiscard]] bool waitingToReplay() const { return m_waitingToReplay; }

    // the playback engine's questions while the box is the source
    void characterStarting(bool leadingSilencePlayed) override;
    void shortcutExpanded(int length) override;
    void playbackStopped(std::string_view remaining, bool headSounded) override;
    bool endOfPlay() override;

Q_SIGNALS:
    /// The replay button's state: its caption is "Resume &Text" when `resume`.
    void replayButtonChanged(bool enabled, bool resume, bool down);
    /// Select the first `length` characters of the box.
    void highlightChanged(int length);
    /// The caret goes to the end of the box with nothing selected.
    void caretToEnd();
    void readOnlyChanged(bool readOnly);
    /// The box is to be emptied.
    void clearRequested();
    /// A replay started or ended: the other sources' controls are disabled meanwhile.
    void replayRunningChanged(bool running);

private:
    void startPlaying();
    void finishReplay();
    void emitButton();

    audio::PlaybackEngine& m_engine;
    std::unique_ptr<base::Timer> m_replayTimer;
    ShortcutExpander m_expander;
    QString m_text;
    QString m_checkText;
    QString m_textRest;
    std::optional<std::chrono::milliseconds> m_standby;
    int m_highlight = 0;
    int m_expansionRemaining = 0;
    bool m_playText = false;
    bool m_replayText = false;
    bool m_replayStopped = false;
    bool m_waitingToReplay = false; ///< a continuous replay waits for its standby time
    bool m_delayedPlay = false;
};

} // namespace kalventor::sources
