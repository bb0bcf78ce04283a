// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/wavwriter.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <variant>

namespace kalventor::audio {

/// A file written under a temporary name in the target's folder and renamed over the target
/// only by commit(): the target appears complete or not at all, and a file of that name that
/// was there before survives any failure. Dropped without commit(), it deletes what it wrote.
class ReplacingFile final : public ByteSink {
public:
    /// Why a file could not be begun: the target could not be read (it exists but something
    /// else is wrong with it), or the temporary file could not be created.
    struct Failure {
        enum class Step { Check, Create };
        Step step = Step::Create;
        std::error_code error;
    };

    [[nodiscard]] static std::variant<std::unique_ptr<ReplacingFile>, Failure>
    create(const std::filesystem::path& target);

    /// Use create(); the token keeps construction there.
    struct Token {
        explicit Token() = default;
    };
    ReplacingFile(Token token, int fd, std::filesystem::path temporary,
                  std::filesystem::path target);
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::error_code append(std::span<const std::byte> bytes) override;
    [[nodiscard]] bool canOverwrite() const override { return true; }
    std::error_code overwrite(std::uint64_t offset, std::span<const std::byte> bytes) override;

    /// Flushes and closes the file and renames it over the target.
    std::error_code commit();

    [[nodiscard]] const std::filesystem::path& temporaryPath() const { return m_temporary; }

private:
    int m_fd;
    std::filesystem::path m_temporary;
    std::filesystem::path m_target;
    bool m_committed = false;
};

} // namespace kalventor::audio
