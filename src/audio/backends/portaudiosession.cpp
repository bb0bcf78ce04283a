// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/portaudiosession.h"

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <portaudio.h>
#include <unistd.h>

namespace kalventor::audio {

namespace {

/// Redirects stderr to /dev/null for its lifetime.
class QuietStderr {
public:
    // Flushes first so output buffered before the redirect still reaches the real stderr, then
    // keeps a duplicate of it to restore later.
    QuietStderr() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when both descriptors exist, so the destructor never restores from a
        // missing copy; otherwise stderr stays as it was.
        if (m_saved >= 0 && devNull >= 0) {
            ::dup2(devNull, STDERR_FILENO);
        }
        if (devNull >= 0) {
            ::close(devNull);
        }
    }
    // Flushes what was buffered while quiet into /dev/null before putting the saved descriptor
    // back on stderr.
    ~QuietStderr() {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

} // namespace

PortAudioSession::PortAudioSession() {
    // Lives until the constructor ends, so only the library's start is silenced.
    const QuietStderr quiet;
    m_error = Pa_Initialize();
}

PortAudioSession::~PortAudioSession() {
    // Terminates only a library this session started.
    if (m_error == paNoError) {
        Pa_Terminate();
    }
}

std::shared_ptr<PortAudioSession> PortAudioSession::shared() {
    // held while the library starts: it takes seconds where ALSA probes many devices, and
    // two threads must not start it at once
    static std::mutex starting;
    // Holds no session alive: once the last holder lets go, the next call starts a new one.
    static std::weak_ptr<PortAudioSession> current;
    const std::lock_guard lock(starting);
    auto session = current.lock();
    if (session == nullptr) {
        session = std::make_shared<PortAudioSession>();
        current = session;
    }
    return session;
}

std::vector<AudioDeviceInfo> PortAudioSession::devices() {
    std::vector<AudioDeviceInfo> list;
    // A negative error count leaves the list empty.
    const int count = Pa_GetDeviceCount();
    for (int i = 0; i < count; ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (info == nullptr) {
            // Skipped devices leave gaps, so each entry keeps the library's own index.
            continue;
        }
        list.push_back({i, info->name != nullptr ? info->name : "", info->maxOutputChannels,
                        info->maxInputChannels});
    }
    return list;
}

} // namespace kalventor::audio
