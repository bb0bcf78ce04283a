// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/modechoice.h"
#include "shell/playbackcontrols.h"

#include <QObject>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QAction;
class QRadioButton;

namespace kalventor::audio {
class PlaybackEngine;
class PlaybackSource;
} // namespace kalventor::audio

namespace kalventor::app {

/// Who holds the playback, or a part of the window's shared controls.
enum class PlaybackHolder {
    TextReplay,        ///< the text box replays its text
    RandomSeries,      ///< a random series runs (from Play on, through the countdown)
    RandomCountdown,   ///< the seconds before a series are counted
    AlphabetEntry,     ///< a line of the alphabet list plays
    QCodeEntry,        ///< a line of the Q codes list plays
    AbbreviationEntry, ///< a line of the abbreviations list plays
    FilePlay,          ///< a file plays (or waits to play again)
    Quiz,              ///< a quiz runs, from PLAY to its stop
    Monitoring,        ///< the user keys: the text box queues nothing audible
    Message,           ///< a message memory plays from the messages panel
};

/// A control, or group of controls, that several features share.
enum class SharedControl {
    TextBox,
    ReplayText,
    PlayFile,
    ContinueFile,
    MessageButtons,
    ReferenceLists,
    ModeButtons, ///< every mode button but the holder's own mode
    Stop,
    SeriesItems, ///< Random's quick series, exam and vocabulary items
    SetItems,    ///< Random's character set items
};

/// Who may want the text box read-only: it is while any of them does.
enum class ReadOnlyOwner {
    TextEntry, ///< the text entry while it replays or waits
    Recording, ///< the recording panel records the box's text
};

/// What one holder does to the shared controls while it holds.
struct HolderLocks {
    std::vector<SharedControl> locked;
    std::optional<shell::ModeChoice> ownMode; ///< its mode button stays usable
    bool showsStop = false;                   ///< Stop in place of Quit, even while silent
};

/// The only code that chooses the engine's source and that enables or disables the controls
/// several features share. A feature takes the playback (or a lock) and releases it; what
/// each holder locks is the table `locksOf`, and a control is usable while no holder locks it.
class PlaybackArbiter : public QObject {
    Q_OBJECT
public:
    /// The shared controls and a way to show Stop or Quit, as the main window offers them.
    using Window = shell::PlaybackControls;

    /// `idleSource` plays whatever no holder plays: the text typed into the box.
    PlaybackArbiter(audio::PlaybackEngine& engine, audio::PlaybackSource& idleSource, Window window,
                    QObject* parent = nullptr);

    [[nodiscard]] static HolderLocks locksOf(PlaybackHolder holder);

    /// `holder` starts to hold; with a source, the engine plays from it from now on.
    void take(PlaybackHolder holder, audio::PlaybackSource* source = nullptr);
    /// `holder` is done; the engine goes back to the idle source when it was playing its.
    void release(PlaybackHolder holder);
    [[nodiscard]] bool holds(PlaybackHolder holder) const;
    /// The owner of a shared control would have it usable or not (Replay Text without a
    /// text); it is usable when its owner wants it and no holder locks it.
    void setWanted(SharedControl control, bool wanted);
    [[nodiscard]] bool isLocked(SharedControl control) const;
    void setTextBoxReadOnly(ReadOnlyOwner owner, bool readOnly);

    /// Stop, as its button: what plays stops, or the open settings panel closes.
    void requestStop();
    /// Quit, as its button.
    void requestQuit();
    /// Escape in a mode's text: Stop while Stop is shown, otherwise Quit.
    void requestStopOrQuit();
    /// The text box takes the focus when it is usable.
    void focusTextBox();

private:
    void applyLocks();
    void showStop();
    void setLocked(SharedControl control, bool locked);
    [[nodiscard]] std::vector<QWidget*> widgetsOf(SharedControl control) const;

    audio::PlaybackEngine& m_engine;
    audio::PlaybackSource& m_idleSource;
    Window m_window;
    std::vector<PlaybackHolder> m_holders;
    std::optional<PlaybackHolder> m_sourceHolder;
    std::map<SharedControl, bool> m_wanted;
    std::set<ReadOnlyOwner> m_readOnly;
    bool m_enginePlaying = false;
};

} // namespace kalventor::app
