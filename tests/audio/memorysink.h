// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/wavwriter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kalventor::tests {

/// A byte sink in memory that can be made to refuse writes past a size, as a full disk
/// does, or to be a pipe that cannot go back.
class MemorySink final : public audio::ByteSink {
public:
    std::error_code append(std::span<const std::byte> bytes) override {
        ++appends;
        if (bytes.size() > failAfter - std::min(failAfter, data.size())) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        for (const std::byte b : bytes) {
            data.push_back(static_cast<std::uint8_t>(b));
        }
        return {};
    }
    [[nodiscard]] bool canOverwrite() const override { return seekable; }
    std::error_code overwrite(std::uint64_t offset, std::span<const std::byte> bytes) override {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            data.at(offset + i) = static_cast<std::uint8_t>(bytes[i]);
        }
        return {};
    }

    [[nodiscard]] std::uint64_t le(std::size_t at, int count) const {
        std::uint64_t value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = (value << 8U) | data.at(at + static_cast<std::size_t>(i));
        }
        return value;
    }
    [[nodiscard]] std::string tag(std::size_t at) const {
        return {data.begin() + static_cast<std::ptrdiff_t>(at),
                data.begin() + static_cast<std::ptrdiff_t>(at) + 4};
    }

    std::vector<std::uint8_t> data;
    std::size_t failAfter = SIZE_MAX;
    bool seekable = true;
    int appends = 0;
};

} // namespace kalventor::tests
