// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/boundedinput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kalventor::app::cli {

namespace {
// Each read asks for at most 64 KiB, the buffer growing by that much first.
constexpr std::size_t chunkBytes = std::size_t{64} * 1024;
constexpr std::size_t mebibyte = std::size_t{1024} * 1024;
} // namespace

std::string moreThan(std::size_t maxBytes) {
    // Whole mebibytes are given as MiB: 5242880 gives "more than 5 MiB", while 1000 gives "more
    // than 1000 bytes".
    if (maxBytes % mebibyte == 0) {
        return "more than " + std::to_string(maxBytes / mebibyte) + " MiB";
    }
    return "more than " + std::to_string(maxBytes) + " bytes";
}

BoundedInput readBounded(const std::string& path, std::size_t maxBytes) {
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : path;
    BoundedInput input;
    // Standard input is used as it is and never closed; O_CLOEXEC keeps an opened file from
    // passing to child processes.
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        input.error = "cannot read " + name + ": " + std::strerror(errno);
        return input;
    }
    while (!input.error) {
        const std::size_t at = input.bytes.size();
        input.bytes.resize(at + chunkBytes);
        const ssize_t n = ::read(fd, input.bytes.data() + at, chunkBytes);
        // errno is saved at once, before resize() can change it.
        const int readError = errno;
        // The buffer shrinks back to the bytes actually read; a failed read adds none.
        input.bytes.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        // A read interrupted by a signal is retried.
        if (n < 0 && readError == EINTR) {
            continue;
        }
        if (n < 0) {
            input.error = "cannot read " + name + ": " + std::strerror(readError);
        } else if (input.bytes.size() > maxBytes) {
            input.error = "cannot read " + name + ": " + moreThan(maxBytes);
        } else if (n == 0) {
            // A read of 0 bytes is the end of input.
            break;
        }
    }
    if (!standardInput) {
        ::close(fd);
    }
    if (input.error) {
        // A failed read leaves no partial bytes behind.
        input.bytes.clear();
    }
    return input;
}

} // namespace kalventor::app::cli
