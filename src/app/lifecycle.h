// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace kalventor::audio {
class PlaybackEngine;
}

namespace kalventor::app {

/// What the quit paths need from the rest of the program; unset hooks do nothing.
struct QuitHooks {
    /// The kids animation: stops it and returns true when it was running.
    std::function<bool()> stopKidsAnimation;
    /// Closes an open settings panel as its exit or cancel button would; true if one was.
    std::function<bool()> closeOpenSettingsPanel;
    /// Stops the quiz and replay-loop timers before the question is asked.
    std::function<void()> stopTimers;
    /// The yes/no question; true for Yes.
    std::function<bool(const QString&)> askYesNo;
    /// Releases the transmitter lines and closes the ports.
    std::function<void()> releasePorts;
    /// Writes the settings file. Nothing when it was written (or is saved nowhere in this
    /// run), else the failed file's path and the system's reason, "path: reason".
    std::function<std::optional<QString>()> saveSettings;
    /// Shows a warning and waits for OK.
    std::function<void(const QString&)> warn;
    /// Tells of a failure when nobody may be there to answer a dialog (the end of the
    /// session, a kill): it must not wait.
    std::function<void(const QString&)> reportUnattended;
    /// Closes the warning or question that waits for an answer, if any.
    std::function<void()> dismissDialogs;
};

/// The two ways the program ends: the Quit button asks first, the Quit menu item (and the
/// window's close button) does not. Both then go down the same way: playback stopped, the
/// sound device and ports closed, the settings written.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    Lifecycle(audio::PlaybackEngine& engine, QuitHooks hooks, QObject* parent = nullptr);

    void ButtonQuitterClick();
    void MenuOutilsQuitClick();
    /// A signal asks the program to end: the Quit menu's way down, or the end of a way down
    /// already under way, and nothing on it waits for the user.
    void quitBySignal();
    [[nodiscard]] bool ending() const { return m_ending; }

    void setQuitQuestion(const QString& text) { m_question = text; }
    /// The first line of the save failure warning; the file and the reason follow it.
    void setSaveFailedText(const QString& text) { m_saveFailed = text; }

Q_SIGNALS:
    /// Everything is closed and saved: the application may terminate.
    void finished();

private:
    void goDown();

    audio::PlaybackEngine& m_engine;
    QuitHooks m_hooks;
    QString m_question = QStringLiteral("You quit ! Are you sure ?");
    QString m_saveFailed = QStringLiteral("Can't create kalventor.ini !");
    bool m_ending = false;
    bool m_unattended = false;
};

} // namespace kalventor::app
