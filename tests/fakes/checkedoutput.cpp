// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "fakes/checkedoutput.h"

#include <algorithm>

namespace kalventor::test {

/// Marks the time spent inside a call to the device.
class CheckedOutput::Call {
public:
    // Each forwarding method holds a Call for its whole duration, and the destructor runs even
    // during unwinding. Calls that reenter through a handler nest, so m_depth counts the levels.
    explicit Call(CheckedOutput& owner) : m_owner(owner) { ++m_owner.m_depth; }
    ~Call() { --m_owner.m_depth; }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

private:
    CheckedOutput& m_owner;
};

CheckedOutput::CheckedOutput(audio::AudioOutput& device) : m_device(device) {
    // Every device completion goes through record. The lambda captures `this`, which is why the
    // destructor clears the device's handler.
    m_device.setCompletionHandler([this](audio::BufferId id) { record(id); });
}

CheckedOutput::~CheckedOutput() {
    m_device.setCompletionHandler({});
}

int CheckedOutput::open(int deviceIndex) {
    const Call call(*this);
    return m_device.open(deviceIndex);
}

void CheckedOutput::close() {
    const Call call(*this);
    m_device.close();
}

int CheckedOutput::write(std::span<const std::int16_t> values, audio::BufferId id,
                         audio::BufferKind kind) {
    const Call call(*this);
    // The kind is stored before forwarding, so even a write the device refuses has a kind. Writing
    // an id again overwrites its kind.
    m_kinds[id] = kind;
    return m_device.write(values, id, kind);
}

int CheckedOutput::reset() {
    const Call call(*this);
    return m_device.reset();
}

bool CheckedOutput::notifyPlayedOut(audio::BufferId id) {
    const Call call(*this);
    return m_device.notifyPlayedOut(id);
}

void CheckedOutput::setPaused(bool paused) {
    const Call call(*this);
    m_device.setPaused(paused);
}

void CheckedOutput::setVolume(double volume) {
    const Call call(*this);
    m_device.setVolume(volume);
}

// No Call is held for these reads, so a completion arriving during them is not counted as inside a
// call.
double CheckedOutput::volume() const {
    return m_device.volume();
}

std::chrono::microseconds CheckedOutput::latency() const {
    return m_device.latency();
}

void CheckedOutput::setCompletionHandler(CompletionHandler handler) {
    // Only the test's handler is replaced; the device keeps calling record.
    m_handler = std::move(handler);
}

std::vector<audio::BufferId> CheckedOutput::characterCompletions() const {
    // Filters m_completed in reporting order. An id with no kind on record was never written
    // through this wrapper and is skipped.
    std::vector<audio::BufferId> ids;
    for (const auto id : m_completed) {
        const auto kind = m_kinds.find(id);
        if (kind != m_kinds.end() && kind->second == audio::BufferKind::Character) {
            ids.push_back(id);
        }
    }
    return ids;
}

long CheckedOutput::reports(audio::BufferId id) const {
    // Duplicates count: an id reported twice gives 2.
    return std::count(m_completed.begin(), m_completed.end(), id);
}

void CheckedOutput::record(audio::BufferId id) {
    // A nonzero depth means the device reported from inside one of the forwarded calls.
    if (m_depth > 0) {
        ++m_inside;
    }
    // The completion is recorded before the handler runs, so the handler already sees it in
    // completions().
    m_completed.push_back(id);
    if (m_handler) {
        m_handler(id);
    }
}

} // namespace kalventor::test
