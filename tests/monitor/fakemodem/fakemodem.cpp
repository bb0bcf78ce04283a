// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Preloaded into a test: gives pseudo-terminals (/dev/pts/N) the modem-control lines a real
// serial port has, so the real termios backend runs against them. TIOCMGET, TIOCMBIS,
// TIOCMBIC, TIOCMSET and TIOCMIWAIT are served here for any pts; the test sets the input
// lines (fakemodem_set_inputs) and reads the output lines and their recorded changes. Like
// the kernel, opening a pts raises DTR and RTS, and closing it with HUPCL set drops them.
// With FAKEMODEM_LOG naming a file, every entry is also appended there as a line
// "<monotonic ns> <output lines> <kind>", for a test that runs the program as a process.
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int outputBits = TIOCM_DTR | TIOCM_RTS;
constexpr std::array inputBits = {TIOCM_DSR, TIOCM_CTS, TIOCM_CD, TIOCM_RI};

enum Kind { Opened = 0, Changed = 1, Closed = 2 };

struct Entry {
    long long timeNs;
    int outputs;
    int kind;
};

struct Modem {
    std::mutex mutex;
    int outputs = 0;
    int inputs = 0;
    std::array<unsigned, 4> edges{}; ///< changes per input line, as the kernel counts them
    int waiters = 0;
    int wakeFd = -1;
    int hupclAtClose = -1;
    std::vector<Entry> log;
};

Modem& modem() {
    static Modem* instance = new Modem; // never destroyed: used until the process ends
    return *instance;
}

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using IoctlFn = int (*)(int, unsigned long, ...);
using CloseFn = int (*)(int);

bool isPts(int fd) {
    std::array<char, 64> link{};
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(path.c_str(), link.data(), link.size() - 1);
    return n > 0 &&
           std::string_view(link.data(), static_cast<std::size_t>(n)).starts_with("/dev/pts/");
}

using OpenFn = int (*)(const char*, int, ...);

/// The file named by FAKEMODEM_LOG, opened on first use; -1 when there is none.
int logFile() {
    static const int fd = [] {
        const char* path = std::getenv("FAKEMODEM_LOG");
        if (path == nullptr || *path == '\0') {
            return -1;
        }
        static const auto realOpen = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, "open"));
        return realOpen(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return fd;
}

void record(Modem& m, int kind) {
    const Entry entry{nowNs(), m.outputs, kind};
    m.log.push_back(entry);
    if (const int fd = logFile(); fd >= 0) {
        const std::string line = std::to_string(entry.timeNs) + ' ' +
                                 std::to_string(entry.outputs) + ' ' + std::to_string(kind) + '\n';
        (void)!write(fd, line.data(), line.size());
    }
}

int waitForChange(int mask) {
    Modem& m = modem();
    std::unique_lock lock(m.mutex);
    if (m.wakeFd < 0) {
        m.wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }
    const auto start = m.edges;
    ++m.waiters;
    for (;;) {
        for (std::size_t i = 0; i < inputBits.size(); ++i) {
            if ((mask & inputBits[i]) != 0 && m.edges[i] != start[i]) {
                --m.waiters;
                return 0;
            }
        }
        pollfd wake{m.wakeFd, POLLIN, 0};
        lock.unlock();
        const int polled = poll(&wake, 1, -1);
        const int pollError = errno;
        lock.lock();
        if (polled < 0 && pollError == EINTR) {
            --m.waiters;
            errno = EINTR;
            return -1;
        }
        std::uint64_t count = 0;
        (void)!read(m.wakeFd, &count, sizeof count);
    }
}

int serve(unsigned long request, unsigned long arg) {
    Modem& m = modem();
    if (request == TIOCMIWAIT) {
        return waitForChange(static_cast<int>(arg));
    }
    auto* bits = reinterpret_cast<int*>(arg);
    const std::lock_guard lock(m.mutex);
    switch (request) {
    case TIOCMGET:
        *bits = m.outputs | m.inputs;
        return 0;
    case TIOCMBIS:
        m.outputs |= *bits & outputBits;
        break;
    case TIOCMBIC:
        m.outputs &= ~(*bits & outputBits);
        break;
    default: // TIOCMSET
        m.outputs = *bits & outputBits;
        break;
    }
    record(m, Changed);
    return 0;
}

void opened(const char* path, int fd) {
    if (fd >= 0 && path != nullptr && std::strncmp(path, "/dev/pts/", 9) == 0) {
        Modem& m = modem();
        const std::lock_guard lock(m.mutex);
        m.outputs = outputBits;
        record(m, Opened);
    }
}

int openWith(OpenFn fn, const char* path, int flags, va_list args) {
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(args, mode_t) : 0;
    const int fd = fn(path, flags, mode);
    opened(path, fd);
    return fd;
}

} // namespace

extern "C" {

int ioctl(int fd, unsigned long request, ...) {
    va_list args;
    va_start(args, request);
    const unsigned long arg = va_arg(args, unsigned long);
    va_end(args);
    const bool modemRequest = request == TIOCMGET || request == TIOCMBIS || request == TIOCMBIC ||
                              request == TIOCMSET || request == TIOCMIWAIT;
    if (modemRequest && isPts(fd)) {
        return serve(request, arg);
    }
    static const auto next = real<IoctlFn>("ioctl");
    return next(fd, request, arg);
}

int open(const char* path, int flags, ...) {
    static const auto next = real<OpenFn>("open");
    va_list args;
    va_start(args, flags);
    const int fd = openWith(next, path, flags, args);
    va_end(args);
    return fd;
}

int open64(const char* path, int flags, ...) {
    static const auto next = real<OpenFn>("open64");
    va_list args;
    va_start(args, flags);
    const int fd = openWith(next, path, flags, args);
    va_end(args);
    return fd;
}

int close(int fd) {
    static const auto next = real<CloseFn>("close");
    if (fd >= 0 && isPts(fd)) {
        termios settings{};
        const bool hupcl = tcgetattr(fd, &settings) == 0 && (settings.c_cflag & HUPCL) != 0;
        Modem& m = modem();
        const std::lock_guard lock(m.mutex);
        m.hupclAtClose = hupcl ? 1 : 0;
        if (hupcl) {
            m.outputs = 0;
        }
        record(m, Closed);
    }
    return next(fd);
}

// What the test drives and reads.
int fakemodem_present() {
    return 1;
}

void fakemodem_set_inputs(int bits) {
    Modem& m = modem();
    const std::lock_guard lock(m.mutex);
    for (std::size_t i = 0; i < inputBits.size(); ++i) {
        if (((bits ^ m.inputs) & inputBits[i]) != 0) {
            ++m.edges[i];
        }
    }
    m.inputs = bits;
    if (m.wakeFd < 0) {
        m.wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }
    const std::uint64_t one = 1;
    (void)!write(m.wakeFd, &one, sizeof one);
}

int fakemodem_outputs() {
    Modem& m = modem();
    const std::lock_guard lock(m.mutex);
    return m.outputs;
}

int fakemodem_waiters() {
    Modem& m = modem();
    const std::lock_guard lock(m.mutex);
    return m.waiters;
}

int fakemodem_hupcl_at_close() {
    Modem& m = modem();
    const std::lock_guard lock(m.mutex);
    return m.hupclAtClose;
}

int fakemodem_log_size() {
    Modem& m = modem();
    const std::lock_guard lock(m.mutex);
    return static_cast<int>(m.log.size());
}

/// Entry `i`: its kind (0 opened, 1 lines changed, 2 closed), output lines and time (ns).
int fakemodem_log_entry(int i, int* kind, int* outputs, long long* timeNs) {
    Modem& m = modem();
    const std::lock_guard lock(m.mutex);
    if (i < 0 || i >= static_cast<int>(m.log.size())) {
        return -1;
    }
    const Entry& e = m.log[static_cast<std::size_t>(i)];
    *kind = e.kind;
    *outputs = e.outputs;
    *timeNs = e.timeNs;
    return 0;
}

void fakemodem_clear_log() {
    Modem& m = modem();
    const std::lock_guard lock(m.mutex);
    m.log.clear();
}

} // extern "C"
