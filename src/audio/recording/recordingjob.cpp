// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/recording/recordingjob.h"

#include "audio/recording/mp3encoder.h"
#include "audio/recording/replacingfile.h"
#include "audio/recording/waverecorder.h"

#include <memory>
#include <variant>

namespace kalventor::audio {

namespace {

using Step = RecordingOutcome::Step;

// Maps ReplacingFile's failures onto an outcome naming `path`. An existing target that could not
// be read is a FileError. A temporary that could not be made, or could not be given its mode, is a
// WriteError.
std::variant<std::unique_ptr<ReplacingFile>, RecordingOutcome>
begin(const std::filesystem::path& path) {
    auto created = ReplacingFile::create(path);
    if (const auto* failure = std::get_if<ReplacingFile::Failure>(&created)) {
        const Step step = failure->step == ReplacingFile::Failure::Step::Check ? Step::FileError
                                                                               : Step::WriteError;
        return RecordingOutcome{step, failure->error, path};
    }
    return std::move(std::get<std::unique_ptr<ReplacingFile>>(created));
}

RecordingOutcome writeError(std::error_code error, const std::filesystem::path& path) {
    return {Step::WriteError, error, path};
}

} // namespace

// replace_extension swaps only the last extension, and adds one when there is none: "take.wav" and
// "take" both give "take.mp3", and "a.b.wav" gives "a.b.mp3".
std::filesystem::path mp3Beside(const std::filesystem::path& wav) {
    auto mp3 = wav;
    mp3.replace_extension(".mp3");
    return mp3;
}

RecordingOutcome recordToFiles(const WaveRecorder& recorder, std::string_view text,
                               const std::filesystem::path& wav,
                               const std::optional<std::filesystem::path>& mp3,
                               const std::function<bool()>& stop) {
    auto wavBegun = begin(wav);
    if (auto* outcome = std::get_if<RecordingOutcome>(&wavBegun)) {
        return *outcome;
    }
    auto& wavFile = *std::get<std::unique_ptr<ReplacingFile>>(wavBegun);
    std::unique_ptr<ReplacingFile> mp3File;
    std::unique_ptr<Mp3Encoder> encoder;
    // Returning here drops the WAV's ReplacingFile, which deletes its temporary. encoder is
    // declared after mp3File, so it is destroyed first, while the file it writes into still
    // exists.
    if (mp3) {
        auto mp3Begun = begin(*mp3);
        if (auto* outcome = std::get_if<RecordingOutcome>(&mp3Begun)) {
            return *outcome;
        }
        mp3File = std::move(std::get<std::unique_ptr<ReplacingFile>>(mp3Begun));
        encoder = std::make_unique<Mp3Encoder>(*mp3File, recorder.format());
    }
    // A stop request comes back from write as ECANCELED. Like any error from writing the WAV or
    // feeding the encoder, it is reported against the WAV.
    if (const auto error = recorder.write(text, wavFile, encoder.get(), stop)) {
        return writeError(error, wav);
    }
    if (encoder) {
        // finish() overwrites the start of the MP3 with the Info tag. It therefore runs while the
        // temporary is still open, before either file is committed.
        if (const auto error = encoder->finish()) {
            return writeError(error, *mp3);
        }
    }
    if (const auto error = wavFile.commit()) {
        return writeError(error, wav);
    }
    if (mp3File) {
        if (const auto error = mp3File->commit()) {
            return writeError(error, *mp3);
        }
    }
    return {};
}

} // namespace kalventor::audio
