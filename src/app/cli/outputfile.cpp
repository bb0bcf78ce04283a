// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/outputfile.h"

#include "base/filecreationmask.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalventor::app::cli {

namespace {

constexpr int followedLinksAtMost = 40;
constexpr mode_t fileModeBits = 07777;
constexpr mode_t newFileMode = 0666;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// What a name for the output leads to, symbolic links followed.
struct Resolved {
    enum class Kind { Missing, Regular, Special, Folder };
    Kind kind = Kind::Missing;
    std::filesystem::path path; ///< the file to write or replace
    struct stat status {};
};

std::variant<Resolved, std::error_code> resolve(std::filesystem::path path) {
    for (int hop = 0; hop < followedLinksAtMost; ++hop) {
        Resolved resolved;
        resolved.path = path;
        if (lstat(path.c_str(), &resolved.status) != 0) {
            if (errno == ENOENT) {
                return resolved;
            }
            return lastError();
        }
        if (S_ISLNK(resolved.status.st_mode)) {
            if (stat(path.c_str(), &resolved.status) != 0) {
                // a link to nothing yet: follow it one step to the name it gives
                std::error_code error;
                const auto target = std::filesystem::read_symlink(path, error);
                if (error) {
                    return error;
                }
                path = target.is_absolute() ? target : path.parent_path() / target;
                continue;
            }
            if (S_ISREG(resolved.status.st_mode)) {
                std::error_code error;
                resolved.path = std::filesystem::canonical(path, error);
                if (error) {
                    return error;
                }
            }
        }
        if (S_ISREG(resolved.status.st_mode)) {
            resolved.kind = Resolved::Kind::Regular;
        } else if (S_ISDIR(resolved.status.st_mode)) {
            resolved.kind = Resolved::Kind::Folder;
        } else {
            resolved.kind = Resolved::Kind::Special;
        }
        return resolved;
    }
    return std::error_code(ELOOP, std::generic_category());
}

bool isSeekable(int fd, off_t& start) {
    const int flags = fcntl(fd, F_GETFL);
    start = lseek(fd, 0, SEEK_CUR);
    // writes to a file open for appending land at its end whatever the offset
    return start >= 0 && flags >= 0 && (static_cast<unsigned>(flags) & O_APPEND) == 0;
}

OutputFile::Refusal cannotWrite(const std::string& name, std::error_code error) {
    return {"cannot write " + name + ": " + error.message()};
}

} // namespace

std::variant<std::unique_ptr<OutputFile>, OutputFile::Refusal>
OutputFile::open(const std::string& name, const std::optional<FileIdentity>& input) {
    if (name == "-") {
        if (input && regularFileIdentity(STDOUT_FILENO) == input) {
            return Refusal{"standard output is the input file", true};
        }
        auto file = std::make_unique<OutputFile>(Token(), "standard output", STDOUT_FILENO, false);
        file->m_seekable = isSeekable(STDOUT_FILENO, file->m_start);
        return file;
    }
    const auto resolved = resolve(name);
    if (const auto* error = std::get_if<std::error_code>(&resolved)) {
        return cannotWrite(name, *error);
    }
    const auto& target = std::get<Resolved>(resolved);
    using Kind = Resolved::Kind;
    if (target.kind == Kind::Folder) {
        return cannotWrite(name, std::error_code(EISDIR, std::generic_category()));
    }
    if (target.kind == Kind::Regular && input &&
        *input == FileIdentity{target.status.st_dev, target.status.st_ino}) {
        return Refusal{"the output " + name + " is the input file", true};
    }
    if (target.kind == Kind::Special) {
        const int fd = ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            return cannotWrite(name, lastError());
        }
        auto file = std::make_unique<OutputFile>(Token(), name, fd, true);
        file->m_seekable = isSeekable(fd, file->m_start);
        return file;
    }
    const auto folder =
        target.path.has_parent_path() ? target.path.parent_path() : std::filesystem::path(".");
    const std::string suffix = ".part";
    std::string pattern = (folder / target.path.filename()).string() + ".XXXXXX" + suffix;
    const int fd = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0) {
        return cannotWrite(name, lastError());
    }
    auto file = std::make_unique<OutputFile>(Token(), name, fd, true);
    file->m_temporary = pattern;
    file->m_final = target.path;
    file->m_seekable = true;
    // mkstemps makes the file private; give it the mode the old file had, or a new one's
    const mode_t mode = target.kind == Kind::Regular ? target.status.st_mode & fileModeBits
                                                     : newFileMode & ~base::fileCreationMask();
    if (fchmod(fd, mode) != 0) {
        return cannotWrite(name, lastError());
    }
    return file;
}

OutputFile::OutputFile(Token token, std::string name, int fd, bool ownsFd)
    : m_name(std::move(name)), m_fd(fd), m_ownsFd(ownsFd) {
    (void)token;
}

OutputFile::~OutputFile() {
    discard();
}

std::error_code OutputFile::append(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return lastError();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code OutputFile::overwrite(std::uint64_t offset, std::span<const std::byte> bytes) {
    auto at = static_cast<off_t>(m_start + static_cast<off_t>(offset));
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(m_fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return lastError();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        at += n;
    }
    return {};
}

std::error_code OutputFile::closeFile() {
    std::error_code error;
    if (m_ownsFd && m_fd >= 0 && ::close(m_fd) != 0) {
        error = lastError();
    }
    m_fd = -1;
    return error;
}

std::error_code OutputFile::commit() {
    std::error_code error = closeFile();
    if (!error && !m_temporary.empty() && std::rename(m_temporary.c_str(), m_final.c_str()) != 0) {
        error = lastError();
    }
    if (error) {
        discard();
        return error;
    }
    m_temporary.clear();
    return {};
}

void OutputFile::discard() {
    closeFile();
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace kalventor::app::cli
