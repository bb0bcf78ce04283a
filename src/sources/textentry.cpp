// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/textentry.h"

#include "audio/playbackengine.h"
#include "morse/ansicodec.h"
#include "morse/morsetable.h"
#include "sources/ansibytes.h"

namespace kalventor::sources {

namespace {

// The dead keys of the usual layouts reach the box but are never played.
bool isDeadKey(char32_t c) {
    return c == U'^' || c == 0xA8 || c == U'~' || c == U'`';
}

// keyTyped neither queues nor plays characters at or above this code.
constexpr char32_t firstUnqueuedCode = 256;

} // namespace

// The single-shot timer drives continuous replay: when the standby ends, it presses the replay
// button. On a stop, typed play ends and a running replay is marked as stopped, so endOfPlay does
// not schedule it again. A replay that was waiting, or whose device is already idle, is finished
// at once.
TextEntry::TextEntry(audio::PlaybackEngine& engine, base::Clock& clock, QObject* parent)
    : QObject(parent), m_engine(engine), m_replayTimer(clock.createTimer()) {
    m_replayTimer->setSingleShot(true);
    m_replayTimer->setCallback([this] { ButtonReplayTextClick(); });
    connect(&m_engine, &audio::PlaybackEngine::stopped, this, [this] {
        m_replayTimer->stop();
        m_playText = false;
        // a stopped replay ends for good: continuous replay does not start it again
        m_replayStopped = m_replayText;
        if (m_waitingToReplay || (m_replayText && m_engine.deviceIdle())) {
            finishReplay();
        }
    });
}

TextEntry::~TextEntry() = default;

// While a replay runs, typing queues nothing. A character the engine cannot play is offered to the
// expander, and the expansion is queued with its unplayable characters removed; a plain character
// is queued as typed. In delayed play the queue is cleared right after, so nothing sounds, yet the
// replacement is still returned for the box.
std::optional<QString> TextEntry::keyTyped(char32_t character) {
    if (m_replayText || isDeadKey(character) || character >= firstUnqueuedCode) {
        return std::nullopt;
    }
    const auto byte = morse::ansi::fromUnicode(character);
    std::optional<QString> replacement;
    QString toQueue = QString::fromUcs4(&character, 1);
    if (m_expander && !m_engine.isPlayableCharacter(byte)) {
        replacement = m_expander(character);
        if (replacement) {
            toQueue = *replacement;
        }
    }
    m_engine.enqueue(replacement ? m_engine.playableOnly(toBytes(toQueue)) : toBytes(toQueue));
    if (m_delayedPlay) {
        m_engine.clearQueue();
        return replacement;
    }
    m_playText = true;
    emitButton();
    startPlaying();
    return replacement;
}

// During a replay the queue holds the box's text, so backspace leaves it alone.
void TextEntry::backspace() {
    if (!m_replayText) {
        m_engine.unqueueLast();
    }
}

// Any edit drops the stored rest, so the next replay starts from the beginning. "Ab c" gives the
// check text "abc".
void TextEntry::textChanged(const QString& text) {
    m_text = text;
    m_checkText = text.toLower().remove(QLatin1Char(' '));
    m_textRest.clear();
    emitButton();
}

void TextEntry::clearClicked() {
    if (m_playText || m_replayText) {
        m_engine.clearQueue();
    }
    Q_EMIT clearRequested();
}

// A press while a replay runs only stops the timer and clears the waiting flag. With characters
// still queued or an empty box, only the button is refreshed. A stored rest resumes from the kept
// highlight; otherwise the whole text plays from highlight zero. In continuous replay a trailing
// space separates the passes.
void TextEntry::ButtonReplayTextClick() {
    m_replayTimer->stop();
    m_waitingToReplay = false;
    if (m_replayText) {
        return;
    }
    if (!m_engine.playQueue().empty() || m_text.isEmpty()) {
        emitButton();
        return;
    }
    const QString tail = continuousReplay() ? QStringLiteral(" ") : QString();
    if (!m_textRest.isEmpty()) {
        m_engine.enqueue(toBytes(m_textRest + tail));
        Q_EMIT highlightChanged(m_highlight);
        m_textRest.clear();
    } else {
        m_engine.enqueue(toBytes(m_text + tail));
        m_highlight = 0;
    }
    m_replayText = true;
    m_expansionRemaining = 0;
    Q_EMIT readOnlyChanged(true);
    Q_EMIT replayRunningChanged(true);
    emitButton();
    startPlaying();
}

// Turning continuous replay off cancels a pending standby and unlocks a replay that was waiting
// for it; a replay that is still sounding goes on.
void TextEntry::setContinuousReplay(std::optional<std::chrono::milliseconds> standby) {
    m_standby = standby;
    if (!standby) {
        m_replayTimer->stop();
        if (m_waitingToReplay) {
            finishReplay();
        }
    }
}

bool TextEntry::replayTimerActive() const {
    return m_replayTimer->isActive();
}

// Each character started in a replay extends the selection by one. Leading silence does not count,
// and the characters of an expanded shortcut count down m_expansionRemaining instead, so the
// highlight follows the box's characters rather than the queued ones.
void TextEntry::characterStarting(bool leadingSilencePlayed) {
    if (!m_replayText || leadingSilencePlayed) {
        return;
    }
    if (m_expansionRemaining > 0) {
        --m_expansionRemaining;
        return;
    }
    ++m_highlight;
    Q_EMIT highlightChanged(m_highlight);
}

void TextEntry::shortcutExpanded(int length) {
    if (m_replayText) {
        m_expansionRemaining = length;
    }
}

// The unplayed queue becomes the rest to resume. If the head character never sounded, it is taken
// out of the highlight and stays in the rest (highlight 5 becomes 4). If it sounded, it is removed
// from the rest, so a resume starts after it.
void TextEntry::playbackStopped(std::string_view remaining, bool headSounded) {
    if (!m_replayText) {
        return;
    }
    m_textRest = fromBytes(remaining);
    if (!headSounded) {
        m_highlight = std::max(0, m_highlight - 1);
    } else if (!m_textRest.isEmpty()) {
        m_textRest.remove(0, 1);
    }
    Q_EMIT highlightChanged(m_highlight);
}

// When a continuous pass ends with nothing left and was not stopped, the box stays locked, the
// standby timer is armed, and false is returned. In every other case typed play ends, a running
// replay is finished, and true is returned.
bool TextEntry::endOfPlay() {
    if (m_replayText && continuousReplay() && m_textRest.isEmpty() && !m_replayStopped) {
        // the box stays locked while the replay waits to start again
        m_replayText = false;
        m_waitingToReplay = true;
        m_replayTimer->start(*m_standby);
        return false;
    }
    m_playText = false;
    if (m_replayText) {
        finishReplay();
    }
    emitButton();
    return true;
}

void TextEntry::startPlaying() {
    m_engine.startTransmission();
}

// Clears every replay flag and unlocks the box. With no rest the caret goes to the end; otherwise
// the selection shows how far the replay got.
void TextEntry::finishReplay() {
    m_replayText = false;
    m_waitingToReplay = false;
    m_replayStopped = false;
    Q_EMIT readOnlyChanged(false);
    Q_EMIT replayRunningChanged(false);
    if (m_textRest.isEmpty()) {
        Q_EMIT caretToEnd();
    } else {
        Q_EMIT highlightChanged(m_highlight);
    }
    emitButton();
}

// The button is enabled when the box has text and no typed play runs, and it stays enabled and
// down while a replay runs. Its caption reads Resume while a rest is stored.
void TextEntry::emitButton() {
    const bool enabled = !m_text.isEmpty() && !m_playText;
    Q_EMIT replayButtonChanged(enabled || m_replayText, !m_textRest.isEmpty(), m_replayText);
}

} // namespace kalventor::sources
