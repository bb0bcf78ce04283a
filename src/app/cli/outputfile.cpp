// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/outputfile.h"

#include "base/filecreationmask.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalventor::app::cli {

namespace {

// This is how many symbolic-link hops resolve follows before giving up with ELOOP.
constexpr int followedLinksAtMost = 40;
// These are the permission bits, including setuid, setgid and sticky, carried over from a file
// being replaced.
constexpr mode_t fileModeBits = 07777;
// A new file's mode before the creation mask is removed: with a mask of 022 it becomes 0644.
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

// lstat is used so a link is seen as a link. A link whose target exists is followed by stat in one
// go; a dangling link is followed by hand, one hop per turn, so the name it points to can be
// created. A name that does not exist returns Kind::Missing with that path.
std::variant<Resolved, std::error_code> resolve(std::filesystem::path path) {
    for (int hop = 0; hop < followedLinksAtMost; ++hop) {
        Resolved resolved;
        resolved.path = path;
        if (lstat(path.c_str(), &resolved.status) != 0) {
            // ENOENT is not an error here: it means the output is a file still to be created.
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
                // A relative target is taken from the link's folder. For example, /tmp/x/out.wav
                // pointing to ../a.wav leads to /tmp/x/../a.wav.
                path = target.is_absolute() ? target : path.parent_path() / target;
                continue;
            }
            if (S_ISREG(resolved.status.st_mode)) {
                std::error_code error;
                // A link to a regular file is replaced through its canonical path. The temporary
                // file is then made beside the real file, and the rename replaces that file rather
                // than the link.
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
    // A cycle of links makes stat fail on every turn, so the loop uses up its hops and ends here.
    return std::error_code(ELOOP, std::generic_category());
}

// start records the current offset, so overwrite counts from where this output began. lseek fails
// on pipes and terminals, which makes them unseekable.
bool isSeekable(int fd, off_t& start) {
    const int flags = fcntl(fd, F_GETFL);
    start = lseek(fd, 0, SEEK_CUR);
    // writes to a file open for appending land at its end whatever the offset
    return start >= 0 && flags >= 0 && (static_cast<unsigned>(flags) & O_APPEND) == 0;
}

// Inputs are compared by device and inode, so another name for the same file still matches.
bool isInput(const FileIdentity& file, std::span<const FileIdentity> inputs) {
    return std::find(inputs.begin(), inputs.end(), file) != inputs.end();
}

/// Where a name for an output leads: the file, device or pipe it names, or, for a file
/// still to be made, its absolute path without links or "..".
std::variant<FileIdentity, std::filesystem::path> destination(const std::string& name) {
    struct stat status {};
    // For an existing target, or standard output for "-", the device and inode are the identity.
    // Two names for one file, or the same pipe, therefore compare equal.
    if (name == "-" ? fstat(STDOUT_FILENO, &status) == 0 : stat(name.c_str(), &status) == 0) {
        return FileIdentity{status.st_dev, status.st_ino};
    }
    std::filesystem::path path = name;
    // A name that does not exist yet is compared by the path resolve leads to. A dangling link and
    // the name it points to thus count as one destination.
    const auto resolved = resolve(name);
    if (const auto* target = std::get_if<Resolved>(&resolved)) {
        path = target->path;
    }
    std::error_code error;
    auto absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    // If weakly_canonical fails, the lexically normalised path is compared instead.
    return error ? path.lexically_normal() : absolute;
}

// System failures are never marked as usage faults, so the caller can tell them from a bad command
// line.
OutputFile::Refusal cannotWrite(const std::string& name, std::error_code error) {
    return {"cannot write " + name + ": " + error.message(), false, error};
}

} // namespace

std::variant<std::unique_ptr<OutputFile>, OutputFile::Refusal>
OutputFile::open(const std::string& name, std::span<const FileIdentity> inputs) {
    // Standard output is written where it is and is not closed afterwards, because ownsFd is
    // false. It is refused only when it leads to a regular file among the inputs.
    if (name == "-") {
        if (const auto output = regularFileIdentity(STDOUT_FILENO);
            output && isInput(*output, inputs)) {
            return Refusal{"standard output is the input file", true, {}};
        }
        auto file = std::make_unique<OutputFile>(Token(), "standard output", STDOUT_FILENO, false);
        // Seekability is probed so that a header can be rewritten through a redirected file but
        // not through a pipe or terminal.
        file->m_seekable = isSeekable(STDOUT_FILENO, file->m_start);
        return file;
    }
    const auto resolved = resolve(name);
    if (const auto* error = std::get_if<std::error_code>(&resolved)) {
        return cannotWrite(name, *error);
    }
    const auto& target = std::get<Resolved>(resolved);
    using Kind = Resolved::Kind;
    // A folder cannot be replaced; EISDIR gives the usual system message.
    if (target.kind == Kind::Folder) {
        return cannotWrite(name, std::error_code(EISDIR, std::generic_category()));
    }
    // Only a regular file can be among the inputs, so the identity check is made for that kind
    // alone.
    if (target.kind == Kind::Regular &&
        isInput(FileIdentity{target.status.st_dev, target.status.st_ino}, inputs)) {
        return Refusal{"the output " + name + " is the input file", true, {}};
    }
    // Devices, FIFOs and sockets are opened without truncation and without a temporary file.
    // O_NOCTTY keeps a terminal from becoming the controlling terminal.
    if (target.kind == Kind::Special) {
        const int fd = ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            return cannotWrite(name, lastError());
        }
        auto file = std::make_unique<OutputFile>(Token(), name, fd, true);
        file->m_seekable = isSeekable(fd, file->m_start);
        return file;
    }
    // The temporary file sits in the destination's folder, so the final rename stays inside one
    // directory and replaces the old file in one step.
    const auto folder =
        target.path.has_parent_path() ? target.path.parent_path() : std::filesystem::path(".");
    const std::string suffix = ".part";
    // mkstemps replaces the six X's and keeps the ".part" suffix. For example, out.wav is written
    // as something like out.wav.a1B2c3.part.
    std::string pattern = (folder / target.path.filename()).string() + ".XXXXXX" + suffix;
    const int fd = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0) {
        return cannotWrite(name, lastError());
    }
    auto file = std::make_unique<OutputFile>(Token(), name, fd, true);
    file->m_temporary = pattern;
    file->m_final = target.path;
    // The temporary file is always a fresh regular file at offset 0, so it can always be
    // overwritten.
    file->m_seekable = true;
    // mkstemps makes the file private; give it the mode the old file had, or a new one's
    const mode_t mode = target.kind == Kind::Regular ? target.status.st_mode & fileModeBits
                                                     : newFileMode & ~base::fileCreationMask();
    // On failure the returned refusal drops the unique_ptr. The destructor then discards, which
    // deletes the temporary file.
    if (fchmod(fd, mode) != 0) {
        return cannotWrite(name, lastError());
    }
    return file;
}

bool OutputFile::sameDestination(const std::string& first, const std::string& second) {
    return destination(first) == destination(second);
}

std::variant<Outputs, OutputFile::Refusal>
openOutputs(const std::string& wav, const std::string& mp3, std::span<const FileIdentity> inputs) {
    // This check comes before anything is opened, so this refusal leaves no temporary file behind.
    if (!mp3.empty() && OutputFile::sameDestination(wav, mp3)) {
        return OutputFile::Refusal{
            "the MP3 " + mp3 + " is the same file as the WAV " + wav, true, {}};
    }
    Outputs outputs;
    auto opened = OutputFile::open(wav, inputs);
    if (auto* refusal = std::get_if<OutputFile::Refusal>(&opened)) {
        return *refusal;
    }
    outputs.wav = std::move(std::get<std::unique_ptr<OutputFile>>(opened));
    if (!mp3.empty()) {
        auto openedMp3 = OutputFile::open(mp3, inputs);
        if (auto* refusal = std::get_if<OutputFile::Refusal>(&openedMp3)) {
            return *refusal; // the WAV's temporary file goes with it
        }
        outputs.mp3 = std::move(std::get<std::unique_ptr<OutputFile>>(openedMp3));
    }
    return outputs;
}

std::optional<FileIdentity> regularFileIdentity(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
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
        // An interrupted write is retried, and a short write continues with the rest until every
        // byte is written.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            m_failure = lastError();
            return m_failure;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code OutputFile::overwrite(std::uint64_t offset, std::span<const std::byte> bytes) {
    // Offsets count from where this output began. For example, with standard output already at
    // 1000, offset 4 is written at 1004.
    auto at = static_cast<off_t>(m_start + static_cast<off_t>(offset));
    while (!bytes.empty()) {
        // pwrite leaves the file position unchanged, so later appends still continue at the end.
        const ssize_t n = ::pwrite(m_fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            m_failure = lastError();
            return m_failure;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        at += n;
    }
    return {};
}

std::error_code OutputFile::closeFile() {
    std::error_code error;
    // A descriptor this object does not own, such as standard output, is left open. m_fd becomes
    // -1 in every case, so later calls do nothing.
    if (m_ownsFd && m_fd >= 0 && ::close(m_fd) != 0) {
        error = lastError();
    }
    m_fd = -1;
    return error;
}

std::error_code OutputFile::commit() {
    std::error_code error = closeFile();
    // The rename happens only after a successful close. A file whose close failed never replaces
    // the old one.
    if (!error && !m_temporary.empty() && std::rename(m_temporary.c_str(), m_final.c_str()) != 0) {
        error = lastError();
    }
    if (error) {
        // On failure the temporary file is deleted, and any old file at the final path is left as
        // it was.
        discard();
        return error;
    }
    // Clearing the name keeps the destructor's discard from unlinking the path the file was
    // renamed from.
    m_temporary.clear();
    return {};
}

// This can run more than once: the closed descriptor and cleared name make each later call do
// nothing.
void OutputFile::discard() {
    closeFile();
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace kalventor::app::cli
