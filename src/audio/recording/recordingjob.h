// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

namespace kalventor::audio {

class WaveRecorder;

/// How writing a recording ended.
struct RecordingOutcome {
    enum class Step {
        Done,
        FileError,  ///< an existing file of that name could not be read
        WriteError, ///< creating or writing a file failed
    };
    Step step = Step::Done;
    std::error_code error;
    std::filesystem::path file; ///< the file the error is about

    [[nodiscard]] bool ok() const { return step == Step::Done; }
};

/// Records `text` (as it is recorded, leading space included) into `wav` and, when given, its
/// MP3 encoding into `mp3`. Each file is written aside and put in place only when complete:
/// after a failure no partial file is left and earlier files of those names are untouched.
/// The window's recording and kalventor-cli record both write through here.
/// `stop`, asked before each character, ends the recording early (a signal), as an error.
RecordingOutcome recordToFiles(const WaveRecorder& recorder, std::string_view text,
                               const std::filesystem::path& wav,
                               const std::optional<std::filesystem::path>& mp3,
                               const std::function<bool()>& stop = {});

/// The MP3 written beside a WAV: the same name with the extension ".mp3".
[[nodiscard]] std::filesystem::path mp3Beside(const std::filesystem::path& wav);

} // namespace kalventor::audio
