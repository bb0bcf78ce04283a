// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/recording/replacingfile.h"

#include "base/filecreationmask.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kalventor::audio {

namespace {

// A new file starts from read and write for everyone, less the bits of the creation mask. 07777
// keeps the set-id and sticky bits along with the permissions.
constexpr mode_t newFileMode = 0666;
constexpr mode_t permissionBits = 07777;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// The mode the finished file gets: the old file's, or what a new file would get.
mode_t finalMode(const std::filesystem::path& target) {
    struct stat status {};
    if (stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        return status.st_mode & permissionBits;
    }
    return newFileMode & ~base::fileCreationMask();
}

} // namespace

std::variant<std::unique_ptr<ReplacingFile>, ReplacingFile::Failure>
ReplacingFile::create(const std::filesystem::path& target) {
    // a file that exists must be readable: anything but "not there" is a file error
    const int probe = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // The probe is opened non-blocking, so a FIFO target cannot hang it. Only ENOENT lets a
    // missing target through; any other error, such as EACCES, stops before anything is created.
    if (probe < 0 && errno != ENOENT) {
        return Failure{Failure::Step::Check, lastError()};
    }
    if (probe >= 0) {
        ::close(probe);
    }
    // The temporary sits beside the target, so the final rename stays within one file system. A
    // bare file name uses the current folder.
    const auto folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // the same temporary names as render's: NAME.XXXXXX.part
    const std::string suffix = ".part";
    std::string pattern = (folder / (target.filename().string() + ".XXXXXX" + suffix)).string();
    // mkostemps fills in the six X's in `pattern` itself, so `pattern` then holds the real name
    // kept as the temporary. The suffix length tells it that ".part" follows them.
    const int fd = mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) {
        return Failure{Failure::Step::Create, lastError()};
    }
    // The mode is set before any byte is written. If that fails, the empty temporary is removed
    // here, because no object owns it yet.
    if (fchmod(fd, finalMode(target)) != 0) {
        const auto error = lastError();
        ::close(fd);
        ::unlink(pattern.c_str());
        return Failure{Failure::Step::Create, error};
    }
    return std::make_unique<ReplacingFile>(Token{}, fd, pattern, target);
}

ReplacingFile::ReplacingFile(Token /*token*/, int fd, std::filesystem::path temporary,
                             std::filesystem::path target)
    : m_fd(fd), m_temporary(std::move(temporary)), m_target(std::move(target)) {}

ReplacingFile::~ReplacingFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    if (!m_committed) {
        ::unlink(m_temporary.c_str());
    }
}

std::error_code ReplacingFile::append(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked. The loop goes on from where it stopped, and a
        // call interrupted by a signal is retried.
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code ReplacingFile::overwrite(std::uint64_t offset, std::span<const std::byte> bytes) {
    auto at = static_cast<off_t>(offset);
    while (!bytes.empty()) {
        // pwrite leaves the file offset where it is, so later appends still go to the end.
        const ssize_t written = ::pwrite(m_fd, bytes.data(), bytes.size(), at);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        at += written;
    }
    return {};
}

std::error_code ReplacingFile::commit() {
    // EINVAL means the file does not support syncing, and that is not treated as a failure.
    if (::fsync(m_fd) != 0 && errno != EINVAL) {
        return lastError();
    }
    const int fd = m_fd;
    // m_fd is cleared before close, so the destructor never closes this number again, even when
    // close reports an error. m_committed stays false, so the temporary is still unlinked.
    m_fd = -1;
    if (::close(fd) != 0) {
        return lastError();
    }
    // rename replaces an existing target in one step. Only once it succeeds is the temporary kept
    // rather than deleted.
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        return lastError();
    }
    m_committed = true;
    return {};
}

} // namespace kalventor::audio
