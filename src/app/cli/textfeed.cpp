// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/textfeed.h"

#include "app/cli/boundedinput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalventor::app::cli {

namespace {
// Marks a feed that reads from m_argument rather than from a descriptor; read() and open() test
// for it, and such a feed never owns anything for the destructor to close.
constexpr int noFile = -1;
}

// fstat fills the status; a failing call or anything but a regular file (a pipe, a terminal, a
// device) gives nullopt, so only regular files can be compared by device and inode.
std::optional<FileIdentity> regularFileIdentity(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

// Only the last branch opens a descriptor and owns it; standard input is borrowed, so the
// destructor leaves it open, and any source other than Argument and StandardInput has
// argumentOrPath opened as a path.
std::variant<std::unique_ptr<TextFeed>, std::string>
TextFeed::open(TextSource source, const std::string& argumentOrPath) {
    std::unique_ptr<TextFeed> feed;
    if (source == TextSource::Argument) {
        feed = std::make_unique<TextFeed>(Token(), noFile, false, "the text", argumentOrPath);
    } else if (source == TextSource::StandardInput) {
        feed = std::make_unique<TextFeed>(Token(), STDIN_FILENO, false, "standard input",
                                          std::string());
    } else {
        const int fd = ::open(argumentOrPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // The error names the path and the system's reason, as "cannot read <path>: <reason>".
            return "cannot read " + argumentOrPath + ": " + std::strerror(errno);
        }
        feed = std::make_unique<TextFeed>(Token(), fd, true, argumentOrPath, std::string());
    }
    // Standard input also gets an identity here when it is redirected from a regular file.
    if (feed->m_fd != noFile) {
        feed->m_identity = regularFileIdentity(feed->m_fd);
    }
    std::string sample;
    // On a failed first read, the error line goes back instead of the feed, and the feed's
    // destructor closes a descriptor it owns.
    if (!feed->read(sample, sampleBytes)) {
        return feed->m_error;
    }
    // read() returns fewer than sampleBytes only at the end, so a short sample is the whole text.
    // For a 100-byte file, whole is true, finish() runs at once, m_ended is set and next() never
    // calls refill().
    const bool whole = sample.size() < sampleBytes;
    // The decoder built with the member's default encoding is replaced before any bytes pass
    // through it.
    feed->m_decoder = TextDecoder(TextDecoder::detect(sample, whole));
    // The sample is decoded at once, so the first next() hands out codes without another read.
    feed->m_decoder.decode(sample, feed->m_decoded);
    if (whole) {
        feed->m_decoder.finish(feed->m_decoded);
        feed->m_ended = true;
    }
    return feed;
}

TextFeed::TextFeed(Token token, int fd, bool ownsFd, std::string name, std::string argument)
    : m_fd(fd), m_ownsFd(ownsFd), m_name(std::move(name)), m_argument(std::move(argument)) {
    (void)token;
}

TextFeed::~TextFeed() {
    if (m_ownsFd) {
        ::close(m_fd);
    }
}

// An argument is copied from m_argumentAt and the loop is skipped; a descriptor is read until
// `size` bytes or end of file. The limit is checked after the bytes arrive: with a 100-byte limit,
// the first read of 65536 bytes fails, while exactly 100 bytes pass.
bool TextFeed::read(std::string& into, std::size_t size) {
    into.resize(size);
    std::size_t got = 0;
    if (m_fd == noFile) {
        got = std::min(size, m_argument.size() - m_argumentAt);
        std::copy_n(m_argument.begin() + static_cast<std::ptrdiff_t>(m_argumentAt), got,
                    into.begin());
        m_argumentAt += got;
    }
    while (m_fd != noFile && got < size) {
        const ssize_t n = ::read(m_fd, into.data() + got, size - got);
        // A read cut by a signal is retried rather than taken as an error.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            m_error = "cannot read " + m_name + ": " + std::strerror(errno);
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    into.resize(got);
    m_bytesRead += got;
    if (m_byteLimit && m_bytesRead > *m_byteLimit) {
        m_error = "cannot read " + m_name + ": " + moreThan(*m_byteLimit);
        return false;
    }
    return true;
}

// A read error ends the feed with m_error already set; a short read is the end, and finish()
// flushes what the decoder held back, such as a cut UTF-8 sequence or a pending CR.
void TextFeed::refill() {
    m_decoded.clear();
    m_decodedAt = 0;
    if (!read(m_raw, sampleBytes)) {
        m_ended = true;
        return;
    }
    m_decoder.decode(m_raw, m_decoded);
    if (m_raw.size() < sampleBytes) {
        m_decoder.finish(m_decoded);
        m_ended = true;
    }
}

// A refill can decode to nothing, so refilling repeats until codes arrive or the feed ends.
// Interruption is asked before each refill and again before each piece; 65536 decoded codes go out
// as 16 pieces of 4096.
std::optional<std::string> TextFeed::next() {
    const auto interrupted = [this] { return m_interrupted && m_interrupted(); };
    while (m_decodedAt >= m_decoded.size() && !m_ended) {
        if (interrupted()) {
            return std::nullopt;
        }
        refill();
    }
    if (interrupted()) {
        return std::nullopt;
    }
    // Reached only once the feed has ended and every code has been handed out.
    if (m_decodedAt >= m_decoded.size()) {
        return std::nullopt;
    }
    const std::size_t length = std::min(pieceBytes, m_decoded.size() - m_decodedAt);
    std::string piece = m_decoded.substr(m_decodedAt, length);
    m_decodedAt += length;
    return piece;
}

} // namespace kalventor::app::cli
