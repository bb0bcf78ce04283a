// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "fakes/fakeaudiooutput.h"

namespace kalventor::test {

int FakeAudioOutput::open(int deviceIndex) {
    // Closing first drops the pending buffers, so nothing from an earlier opening is ever
    // reported. If openError is set, the fake stays closed.
    close();
    if (openError != 0) {
        return openError;
    }
    m_open = true;
    // Clears the failure set by stopPlaying, so writes succeed again after reopening.
    m_failure = 0;
    openedDevice = deviceIndex;
    return 0;
}

void FakeAudioOutput::close() {
    m_pending.clear();
    m_open = false;
}

int FakeAudioOutput::write(std::span<const std::int16_t> values, audio::BufferId id,
                           audio::BufferKind kind) {
    // Checks run in this order: closed, then stopped, then forced failure. A refused write is
    // neither recorded nor made pending, and only the forced-failure case uses up failNextWrites.
    if (!m_open) {
        return closedError;
    }
    if (m_failure != 0) {
        return m_failure;
    }
    if (failNextWrites > 0) {
        --failNextWrites;
        return writeError;
    }
    written.push_back(
        {std::vector<std::int16_t>(values.begin(), values.end()), id, kind, steadyPlay});
    // Pending ids complete in the order they were written.
    m_pending.push_back(id);
    return 0;
}

int FakeAudioOutput::reset() {
    // The dropped buffers stay pending: like a real device, the fake reports them later.
    ++resets;
    return 0;
}

bool FakeAudioOutput::notifyPlayedOut(audio::BufferId id) {
    // Returning false means nothing is held. When the request is held, it is queued behind earlier
    // writes and completes after them.
    if (!m_open || !holdPlayedOut) {
        return false;
    }
    m_pending.push_back(id);
    playedOutRequests.push_back(id);
    return true;
}

void FakeAudioOutput::setCompletionHandler(CompletionHandler handler) {
    m_handler = std::move(handler);
}

void FakeAudioOutput::setFailureHandler(const FailureHandler& handler) {
    m_failureHandler = handler;
}

void FakeAudioOutput::stopPlaying(int error) {
    // The failure is stored before the handler runs, so writes made from inside the handler
    // already return `error`.
    m_failure = error;
    if (m_failureHandler) {
        m_failureHandler(error);
    }
}

bool FakeAudioOutput::completeNext() {
    if (m_pending.empty()) {
        return false;
    }
    // The id is taken off the queue before the handler runs, so a handler that writes or completes
    // again never sees the same entry twice.
    const auto id = m_pending.front();
    m_pending.pop_front();
    if (m_handler) {
        m_handler(id);
    }
    return true;
}

int FakeAudioOutput::completeAll(int limit) {
    int count = 0;
    // The limit ends the loop even when a handler writes a new buffer for every completion and
    // keeps the queue from emptying.
    while (count < limit && completeNext()) {
        ++count;
    }
    return count;
}

} // namespace kalventor::test
