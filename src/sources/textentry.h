// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/playbacksource.h"

#include <QObject>

namespace kalventor::audio {
class PlaybackEngine;
}

namespace kalventor::sources {

/// The text box as a source: every character typed is queued and played at once;
/// Backspace takes back the last character not yet played.
class TextEntry : public QObject, public audio::PlaybackSource {
    Q_OBJECT
public:
    explicit TextEntry(audio::PlaybackEngine& engine, QObject* parent = nullptr);

    /// A keystroke of the text box. Returns true when it was queued or unqueued.
    bool keyTyped(char32_t character);
    /// Backspace in the box.
    bool backspace();

    [[nodiscard]] bool playText() const { return m_playText; }

    void endOfPlay() override;

Q_SIGNALS:
    void playingChanged(bool playing);

private:
    audio::PlaybackEngine& m_engine;
    bool m_playText = false;
};

} // namespace kalventor::sources
