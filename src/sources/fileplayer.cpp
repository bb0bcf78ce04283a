// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/fileplayer.h"

#include "audio/playbackengine.h"
#include "morse/ansicodec.h"
#include "sources/ansibytes.h"

namespace kalventor::sources {

FilePlayer::FilePlayer(audio::PlaybackEngine& engine, base::Clock& clock, QObject* parent)
    : QObject(parent), m_engine(engine), m_replayTimer(clock.createTimer()) {
    m_replayTimer->setSingleShot(true);
    // After the standby, the whole file is played again from the top with a fresh masking state.
    m_replayTimer->setCallback([this] {
        m_waitingToReplay = false;
        m_masked.reset();
        start(m_fileText);
    });
    // A stop cancels any pending replay. m_stopped keeps endOfPlay from scheduling another replay
    // after a stop. Play finishes here only when waiting to replay or when the device is idle;
    // otherwise it does not finish at this point.
    connect(&m_engine, &audio::PlaybackEngine::stopped, this, [this] {
        m_replayTimer->stop();
        m_stopped = m_playing;
        if (m_waitingToReplay || (m_playing && m_engine.deviceIdle())) {
            finish();
        }
    });
}

FilePlayer::~FilePlayer() = default;

void FilePlayer::load(const QStringList& lines) {
    m_fileText.clear();
    for (const QString& line : lines) {
        // Each line is stored with CR LF, so non-empty file text always ends with one.
        m_fileText += line + QStringLiteral("\r\n");
    }
    m_fileRest.clear();
    resetPosition();
    emitState();
}

void FilePlayer::boxEdited(const QString& boxText) {
    if (m_playing) {
        return;
    }
    QString text = boxText;
    text.replace(u'\n', QStringLiteral("\r\n"));
    // This mirrors boxText: "AB\nC" is stored as "AB\r\nC\r\n", and boxText returns "AB\nC".
    m_fileText = text.isEmpty() ? QString() : text + QStringLiteral("\r\n");
    m_skipCount = 0;
    emitState();
}

QString FilePlayer::boxText() const {
    QString text = m_fileText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text;
}

// Box positions do not count CR. For "AB\r\nC\r\n" and position 3, the walk counts A, B and LF,
// passing over the CR, and returns 4, the index of C.
int FilePlayer::playedIndexOf(int boxPosition) const {
    int index = 0;
    for (int box = 0; box < boxPosition && index < m_fileText.size(); ++index) {
        if (m_fileText.at(index) != u'\r') {
            ++box;
        }
    }
    return index;
}

void FilePlayer::playClicked() {
    if (m_playing) {
        // Play while playing acts as Stop.
        m_engine.ButtonStopClick();
        return;
    }
    if (m_fileText.isEmpty()) {
        m_engine.clearQueue();
        emitState();
        return;
    }
    resetPosition();
    m_fileRest.clear();
    start(m_fileText);
}

void FilePlayer::resumeClicked(bool leftButton) {
    if (!leftButton) {
        // The right button discards the saved rest and plays from the top.
        m_fileRest.clear();
        playClicked();
        return;
    }
    if (m_playing) {
        m_engine.ButtonStopClick();
        return;
    }
    if (m_fileRest.isEmpty()) {
        playClicked();
        return;
    }
    // The rest is copied so it can be cleared before start, which needs only its argument.
    const QString rest = m_fileRest;
    m_fileRest.clear();
    start(rest);
}

void FilePlayer::boxClicked(int caretPosition) {
    // Clicks are ignored while playing, on empty text, or when there is neither a rest to resume
    // nor click-to-position.
    if (m_playing || !(buttons().resume || m_clickToPosition) || m_fileText.isEmpty()) {
        return;
    }
    m_fileStart = caretPosition;
    // The rest runs from the file character under the caret, and the selection shrinks to an empty
    // one there.
    m_fileRest = m_fileText.mid(playedIndexOf(caretPosition));
    m_highlight = 0;
    m_skipCount = 0;
    Q_EMIT selectionChanged(m_fileStart, 0);
    emitState();
}

void FilePlayer::setClickToPosition(bool on) {
    m_clickToPosition = on;
    Q_EMIT readOnlyChanged(readOnly());
}

void FilePlayer::setContinuousReplay(std::optional<std::chrono::milliseconds> standby) {
    m_standby = standby;
    if (!standby && m_waitingToReplay) {
        m_replayTimer->stop();
        finish();
    }
}

FileButtons FilePlayer::buttons() const {
    // The first entry is the resume flag that boxClicked reads; stopping is offered only while
    // sounding, not while waiting to replay.
    return {!m_fileRest.isEmpty(), hasFile(), m_playing && !m_waitingToReplay};
}

bool FilePlayer::readOnly() const {
    return m_playing || !m_fileRest.isEmpty() || m_clickToPosition;
}

void FilePlayer::start(const QString& text) {
    // With continuous replay, a trailing space separates the end of the file from its next
    // playing.
    const QString tail = m_standby ? QStringLiteral(" ") : QString();
    // The text to play is a suffix of the file, so this is where it starts: a 10-character file
    // with a 4-character rest gives 6.
    m_position = static_cast<int>(m_fileText.size() - text.size());
    // The end includes the tail space, so playbackStopped can tell when a trailing space came from
    // it.
    m_queuedEnd = static_cast<int>(m_fileText.size() + tail.size());
    m_masked.reset();
    m_expansionRemaining = 0;
    m_engine.enqueue(toBytes(text + tail));
    m_stopped = false;
    const bool wasPlaying = m_playing;
    m_playing = true;
    // A replay restarts while already playing, so playingChanged is emitted only on a real
    // transition.
    if (!wasPlaying) {
        Q_EMIT playingChanged(true);
    }
    Q_EMIT selectionChanged(m_fileStart, m_highlight);
    emitState();
    m_engine.startTransmission();
}

void FilePlayer::resetPosition() {
    m_fileStart = 0;
    m_highlight = 0;
    m_skipCount = 0;
    m_position = 0;
}

void FilePlayer::characterStarting(bool leadingSilencePlayed) {
    if (!m_playing || leadingSilencePlayed) {
        return;
    }
    if (m_expansionRemaining > 0) {
        --m_expansionRemaining; // a shortcut's text stands for its one key in the box
        return;
    }
    // A CR has no place in the box, so it counts as skipped rather than highlighted, and the
    // highlight keeps counting box characters.
    if (m_position < m_fileText.size()) {
        if (m_fileText.at(m_position) == u'\r') {
            ++m_skipCount;
        } else {
            ++m_highlight;
        }
    }
    ++m_position;
    Q_EMIT selectionChanged(m_fileStart, m_highlight);
}

std::optional<std::uint8_t> FilePlayer::headCharacter(std::uint8_t c) {
    if (!m_playing) {
        return c;
    }
    // Masked text can drop a character from the queue entirely.
    if (m_masked.skips(QChar(morse::ansi::toUnicode(c)))) {
        return std::nullopt;
    }
    if (c == '\n' && m_spaceAtLineEnd) {
        return static_cast<std::uint8_t>(' ');
    }
    return c;
}

void FilePlayer::shortcutExpanded(int length) {
    if (m_playing) {
        m_expansionRemaining = length;
    }
}

audio::Impairments FilePlayer::impairmentsFor(bool character) {
    return m_playing && m_impairments ? m_impairments(character) : audio::Impairments{};
}

void FilePlayer::playbackStopped(std::string_view remaining, bool headSounded) {
    if (!m_playing) {
        return;
    }
    QString rest = fromBytes(remaining);
    // The tail space is present only when the queued end lies beyond the file text.
    if (m_standby && rest.endsWith(u' ') && m_queuedEnd > m_fileText.size()) {
        rest.chop(1); // the replay's separating space is no part of the file
    }
    // If the head was counted by characterStarting but never sounded, the count is undone; if it
    // was heard, it is removed from the rest. A rest of "ABC" with A heard becomes "BC".
    if (!headSounded) {
        --m_position;
        if (m_position >= 0 && m_position < m_fileText.size() &&
            m_fileText.at(m_position) == u'\r') {
            m_skipCount = std::max(0, m_skipCount - 1);
        } else {
            m_highlight = std::max(0, m_highlight - 1);
        }
    } else if (!rest.isEmpty()) {
        rest.remove(0, 1);
    }
    m_fileRest = rest;
    Q_EMIT selectionChanged(m_fileStart, m_highlight);
}

bool FilePlayer::endOfPlay() {
    if (!m_playing) {
        return true;
    }
    m_masked.reset();
    // No replay is scheduled after a stop, with nothing left to play, or without standby.
    if (m_fileRest.isEmpty() && m_standby && !m_stopped) {
        // the file plays again after the standby; the transmitter stays keyed meanwhile
        resetPosition();
        m_waitingToReplay = true;
        m_replayTimer->start(*m_standby);
        emitState();
        // false tells the caller that playing goes on.
        return false;
    }
    finish();
    return true;
}

void FilePlayer::finish() {
    m_playing = false;
    m_waitingToReplay = false;
    m_stopped = false;
    // Without a rest, the position is reset and the caret moves to the end. With one, the
    // selection stays where resuming will continue.
    if (m_fileRest.isEmpty()) {
        resetPosition();
        Q_EMIT caretToEnd();
        Q_EMIT finished();
    } else {
        Q_EMIT selectionChanged(m_fileStart, m_highlight);
    }
    emitState();
    Q_EMIT playingChanged(false);
}

void FilePlayer::emitState() {
    Q_EMIT buttonsChanged(buttons());
    Q_EMIT readOnlyChanged(readOnly());
}

} // namespace kalventor::sources
