// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/textdecoder.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <variant>

namespace kalventor::app::cli {

/// Where the text to play comes from.
enum class TextSource { None, Argument, File, StandardInput };

/// A file as the system knows it, to tell whether two names are the same file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// The identity of the regular file open as `fd`; nullopt for anything else.
[[nodiscard]] std::optional<FileIdentity> regularFileIdentity(int fd);

/// The text of a play or render command, read and decoded in pieces of bounded size, so
/// that a text of any length plays in the same memory and in time proportional to it.
/// The encoding is decided on the first `sampleBytes` (see TextDecoder::detect).
class TextFeed {
public:
    static constexpr std::size_t sampleBytes = std::size_t{64} * 1024;
    /// The most next() hands out at once: the play queue never holds more.
    static constexpr std::size_t pieceBytes = 4096;

    /// Opens the text and reads its first sample; an error is one line naming the source.
    [[nodiscard]] static std::variant<std::unique_ptr<TextFeed>, std::string>
    open(TextSource source, const std::string& argumentOrPath);

    /// Use open(); the token keeps construction there.
    struct Token {
        explicit Token() = default;
    };
    TextFeed(Token token, int fd, bool ownsFd, std::string name, std::string argument);
    ~TextFeed();
    TextFeed(const TextFeed&) = delete;
    TextFeed& operator=(const TextFeed&) = delete;

    /// The next piece of 8-bit text, never empty; nullopt at the end, after a read error or
    /// once `interrupted` says so.
    std::optional<std::string> next();
    /// Asked before every piece and every read, so that a signal ends even an input that
    /// never gives a character to play.
    void setInterruption(std::function<bool()> interrupted) {
        m_interrupted = std::move(interrupted);
    }
    /// Makes more than `bytes` of input a read error, for a reader that keeps it all.
    void setByteLimit(std::size_t bytes) { m_byteLimit = bytes; }
    /// The read error that ended the text early, empty if none.
    [[nodiscard]] const std::string& error() const { return m_error; }
    /// The regular file the text is read from, if it is one.
    [[nodiscard]] const std::optional<FileIdentity>& identity() const { return m_identity; }
    [[nodiscard]] TextDecoder::Encoding encoding() const { return m_decoder.encoding(); }

private:
    /// Reads up to `size` bytes (fewer only at the end); false after a read error.
    bool read(std::string& into, std::size_t size);
    void refill();

    int m_fd;
    bool m_ownsFd;
    std::string m_name;
    std::string m_argument;
    std::size_t m_argumentAt = 0;
    TextDecoder m_decoder{TextDecoder::Encoding::Utf8};
    std::optional<FileIdentity> m_identity;
    std::string m_raw;
    std::string m_decoded;
    std::size_t m_decodedAt = 0;
    bool m_ended = false;
    std::string m_error;
    std::function<bool()> m_interrupted;
    std::optional<std::size_t> m_byteLimit;
    std::size_t m_bytesRead = 0;
};

} // namespace kalventor::app::cli
