// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/firstplayoutput.h"

#include "audio/backends/nullaudiooutput.h"

#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace kalventor::app {

// The real output is not opened here; until the first write, audio is kept in memory.
FirstPlayOutput::FirstPlayOutput(Options options, base::Clock& clock)
    : m_options(std::move(options)), m_clock(clock) {}

FirstPlayOutput::~FirstPlayOutput() {
    close();
}

// Only the device index is recorded, and 0 is always returned. Opening the card waits for the
// first write, so an error from that open comes later through the failed option.
int FirstPlayOutput::open(int deviceIndex) {
    close();
    m_options.deviceIndex = deviceIndex;
    return 0;
}

// Raising m_requests makes a pending ready callback stale, so soundSystemReady ignores it after a
// close or a reopen.
void FirstPlayOutput::close() {
    if (m_target != nullptr) {
        m_target->close();
        m_target.reset();
    }
    m_kept.clear();
    m_playedOut.reset();
    m_waiting = false;
    ++m_requests;
}

// Before the target exists, pending fillers are dropped and a copy of the new buffer is kept. The
// first kept buffer starts the preparation. Without a prepare option, ready runs at once, still
// inside this write. The QPointer guards against the object being deleted before the callback
// runs.
int FirstPlayOutput::write(std::span<const std::int16_t> values, audio::BufferId id,
                           audio::BufferKind kind) {
    if (m_target != nullptr) {
        return m_target->write(values, id, kind);
    }
    // as on the card: a filler not yet played gives way to what follows it
    std::erase_if(m_kept, [](const Kept& kept) { return kept.kind == audio::BufferKind::Filler; });
    m_kept.push_back({{values.begin(), values.end()}, id, kind});
    if (!m_waiting) {
        m_waiting = true;
        const unsigned request = ++m_requests;
        const auto ready = [self = QPointer(this), request] {
            if (self != nullptr) {
                self->soundSystemReady(request);
            }
        };
        if (m_options.prepare) {
            m_options.prepare(ready);
        } else {
            ready();
        }
    }
    return 0;
}

void FirstPlayOutput::soundSystemReady(unsigned request) {
    // A callback from before a close, or one that arrives when nothing waits, is ignored.
    if (request != m_requests || !m_waiting) {
        return;
    }
    m_waiting = false;
    openTarget();
    std::vector<audio::BufferId> lost;
    // Kept buffers are replayed in order. A character buffer the card rejects is reported as
    // finished, because the engine believes it was queued.
    for (const Kept& kept : std::exchange(m_kept, {})) {
        if (m_target->write(kept.values, kept.id, kept.kind) != 0 &&
            kept.kind == audio::BufferKind::Character) {
            lost.push_back(kept.id); // the engine was told it queued: it hears it ended
        }
    }
    // A played-out request kept while waiting is passed on now. If the card refuses it, its id is
    // reported as finished too.
    if (const auto id = std::exchange(m_playedOut, std::nullopt)) {
        if (!m_target->notifyPlayedOut(*id)) {
            lost.push_back(*id);
        }
    }
    reportLater(std::move(lost));
}

void FirstPlayOutput::openTarget() {
    // When the card cannot open, a NullAudioOutput takes its place, so writes still complete. The
    // volume, pause state and handlers are then copied in, because they were recorded while no
    // target existed.
    auto card = m_options.card();
    const int error = card->open(m_options.deviceIndex);
    if (error == 0) {
        m_target = std::move(card);
    } else {
        m_target = std::make_unique<audio::NullAudioOutput>(m_clock);
        // not from inside a call of the engine's: the warning and the switch to no-sound
        // mode come once it has returned
        QMetaObject::invokeMethod(
            this, [this, error] { m_options.failed(error); }, Qt::QueuedConnection);
    }
    m_target->setVolume(m_volume);
    m_target->setPaused(m_paused);
    m_target->setCompletionHandler(m_completion);
    m_target->setFailureHandler(m_failure);
}

void FirstPlayOutput::reportLater(std::vector<audio::BufferId> ids) {
    if (ids.empty()) {
        return;
    }
    // Queued, so that completion handlers never run inside the engine's own call. m_completion is
    // read when the queued call runs, not when it is posted.
    QMetaObject::invokeMethod(
        this,
        [this, ids = std::move(ids)] {
            for (const audio::BufferId id : ids) {
                if (m_completion) {
                    m_completion(id);
                }
            }
        },
        Qt::QueuedConnection);
}

int FirstPlayOutput::reset() {
    if (m_target != nullptr) {
        return m_target->reset();
    }
    // Without a target, dropped character buffers are reported as finished; dropped fillers are
    // not reported.
    std::vector<audio::BufferId> dropped;
    for (const Kept& kept : m_kept) {
        if (kept.kind == audio::BufferKind::Character) {
            dropped.push_back(kept.id);
        }
    }
    m_kept.clear();
    reportLater(std::move(dropped));
    return 0;
}

bool FirstPlayOutput::notifyPlayedOut(audio::BufferId id) {
    if (m_target != nullptr) {
        return m_target->notifyPlayedOut(id);
    }
    // With nothing kept, there is nothing to play out and false is returned. Otherwise only the
    // latest id is remembered, so an earlier one is overwritten.
    if (m_kept.empty()) {
        return false;
    }
    m_playedOut = id;
    return true;
}

void FirstPlayOutput::setPaused(bool paused) {
    m_paused = paused;
    if (m_target != nullptr) {
        m_target->setPaused(paused);
    }
}

void FirstPlayOutput::setVolume(double volume) {
    m_volume = volume;
    if (m_target != nullptr) {
        m_target->setVolume(volume);
    }
}

// No target means no queued sound, so the latency is zero.
std::chrono::microseconds FirstPlayOutput::latency() const {
    return m_target != nullptr ? m_target->latency() : std::chrono::microseconds{0};
}

// This is stored for a target opened later, and passed on at once when one exists. The setters
// above follow the same rule.
void FirstPlayOutput::setCompletionHandler(CompletionHandler handler) {
    m_completion = std::move(handler);
    if (m_target != nullptr) {
        m_target->setCompletionHandler(m_completion);
    }
}

void FirstPlayOutput::setFailureHandler(const FailureHandler& handler) {
    m_failure = handler;
    if (m_target != nullptr) {
        m_target->setFailureHandler(m_failure);
    }
}

} // namespace kalventor::app
