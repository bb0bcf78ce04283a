// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/textfeed.h"
#include "audio/wavwriter.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace kalventor::app::cli {

/// What `-o` names, open for writing. "-" is standard output. A device, FIFO or socket is
/// written directly. A regular file, a new one, or the file a symbolic link leads to is
/// written to a temporary file with a unique name in the same folder and moved into place
/// by commit(), so that the file appears only complete and an old one survives a failure.
class OutputFile final : public audio::ByteSink {
public:
    /// Why the output cannot be opened, in one line; `usage` when the command line itself
    /// is at fault (the output is the input).
    struct Refusal {
        std::string message;
        bool usage = false;
        std::error_code error; ///< the system's reason, when it has one
    };

    /// Opens `name`; `inputs` are the regular files the command reads, which the output must
    /// not replace.
    [[nodiscard]] static std::variant<std::unique_ptr<OutputFile>, Refusal>
    open(const std::string& name, std::span<const FileIdentity> inputs);

    /// Whether two names for outputs lead to the same place: the same file, device or pipe,
    /// or the same name once links and ".." are resolved.
    [[nodiscard]] static bool sameDestination(const std::string& first, const std::string& second);

    /// Use open(); the token keeps construction there.
    struct Token {
        explicit Token() = default;
    };
    OutputFile(Token token, std::string name, int fd, bool ownsFd);
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::error_code append(std::span<const std::byte> bytes) override;
    [[nodiscard]] bool canOverwrite() const override { return m_seekable; }
    std::error_code overwrite(std::uint64_t offset, std::span<const std::byte> bytes) override;

    /// Closes the output and moves a temporary file into place.
    std::error_code commit();
    /// Closes the output and deletes the temporary file, if there is one.
    void discard();

    /// The first write error, to tell which of several outputs failed.
    [[nodiscard]] std::error_code failure() const { return m_failure; }
    /// The name to show in messages: as given, or "standard output".
    [[nodiscard]] const std::string& name() const { return m_name; }
    /// The temporary file being written, empty when writing directly.
    [[nodiscard]] const std::filesystem::path& temporaryPath() const { return m_temporary; }

private:
    std::error_code closeFile();

    std::string m_name;
    int m_fd;
    bool m_ownsFd;
    bool m_seekable = false;
    off_t m_start = 0; ///< where the output began in a file that was already open
    std::error_code m_failure;
    std::filesystem::path m_temporary;
    std::filesystem::path m_final;
};

/// The files a command writes: the WAV of `-o` and, when asked, the MP3 of `--mp3`, both
/// opened through OutputFile and checked against the inputs and against each other.
struct Outputs {
    std::unique_ptr<OutputFile> wav;
    std::unique_ptr<OutputFile> mp3; ///< null without --mp3

    /// The output a write error came from: the MP3 if it failed, else the WAV.
    [[nodiscard]] const OutputFile& failed() const { return mp3 && mp3->failure() ? *mp3 : *wav; }
};

/// Opens `wav` and, unless `mp3` is empty, `mp3`; nothing is left behind when refused.
[[nodiscard]] std::variant<Outputs, OutputFile::Refusal>
openOutputs(const std::string& wav, const std::string& mp3, std::span<const FileIdentity> inputs);

/// The identity of the regular file `path` leads to, if it is one.
[[nodiscard]] std::optional<FileIdentity> regularFileIdentity(const std::string& path);

} // namespace kalventor::app::cli
