// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/soundfilereader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sndfile.h>
#include <string>
#include <vector>

namespace kalventor::monitor {

namespace {

// Lets the unique_ptr close the libsndfile handle on every return path. A null handle from a
// failed open never reaches sf_close, because unique_ptr skips its deleter for null.
struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

/// The memory libsndfile reads through its virtual I/O.
struct MemoryFile {
    // The bytes are viewed, not owned, so they must outlive the SNDFILE reading them. memorySeek
    // keeps position within 0 to the size.
    std::string_view bytes;
    sf_count_t position = 0;
};

MemoryFile& memoryOf(void* data) {
    return *static_cast<MemoryFile*>(data);
}

sf_count_t memoryLength(void* data) {
    return static_cast<sf_count_t>(memoryOf(data).bytes.size());
}

// Seeks are clamped into the data. With 100 bytes, SEEK_END plus 10 lands at 100, and SEEK_CUR
// minus 50 from 20 lands at 0. Any other whence counts from the start.
sf_count_t memorySeek(sf_count_t offset, int whence, void* data) {
    MemoryFile& file = memoryOf(data);
    const sf_count_t base = whence == SEEK_CUR   ? file.position
                            : whence == SEEK_END ? memoryLength(data)
                                                 : 0;
    file.position = std::clamp<sf_count_t>(base + offset, 0, memoryLength(data));
    return file.position;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* data) {
    MemoryFile& file = memoryOf(data);
    // Copies at most what is left, so a read at the end returns 0, which ends libsndfile's
    // reading. For example, 4096 asked with 1000 left copies 1000.
    const sf_count_t n = std::min(count, memoryLength(data) - file.position);
    std::memcpy(destination, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
}

// Reports nothing written, since the file is only ever opened for reading.
sf_count_t memoryWrite(const void* /*source*/, sf_count_t /*count*/, void* /*data*/) {
    return 0;
}

sf_count_t memoryTell(void* data) {
    return memoryOf(data).position;
}

std::optional<std::string> convertAll(SNDFILE* file, const SF_INFO& info,
                                      const InputConverter::BlockHandler& handler) {
    if (file == nullptr) {
        // With a null handle, sf_strerror reports why the last open failed.
        return std::string(sf_strerror(nullptr));
    }
    // An opened file may still report no rate or no channels; it is refused before a converter is
    // built.
    if (info.samplerate <= 0 || info.channels <= 0) {
        return std::string("no sound in it");
    }
    // The rate is checked here, against the converter's limits, so that the message can name the
    // rate and the range.
    if (info.samplerate < InputConverter::minSourceRate ||
        info.samplerate > InputConverter::maxSourceRate) {
        return "a sample rate of " + std::to_string(info.samplerate) + " Hz, outside " +
               std::to_string(InputConverter::minSourceRate) + " to " +
               std::to_string(InputConverter::maxSourceRate) + " Hz";
    }
    InputConverter converter(info.samplerate, info.channels, handler);
    constexpr sf_count_t readFrames = 4096;
    // One read holds readFrames interleaved frames: for example 4096 × 2 = 8192 floats for stereo.
    std::vector<float> samples(static_cast<std::size_t>(readFrames * info.channels));
    while (true) {
        const sf_count_t frames = sf_readf_float(file, samples.data(), readFrames);
        // A return of 0 means either end of file or a read error; the sf_error check after the
        // loop tells the two apart.
        if (frames <= 0) {
            break;
        }
        // Only the frames actually read are passed, so a short last read hands on no stale samples
        // from the read before.
        converter.write(std::span(samples).first(static_cast<std::size_t>(frames * info.channels)));
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        return std::string(sf_strerror(file));
    }
    // Reached only when the whole file was read without error, and called once, after every sample
    // has been written.
    converter.finish();
    return std::nullopt;
}

} // namespace

std::optional<std::string> readSoundFile(const std::string& path,
                                         const InputConverter::BlockHandler& handler) {
    SF_INFO info{};
    // A failed open leaves the handle null; convertAll turns that into libsndfile's reason.
    const SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    return convertAll(file.get(), info, handler);
}

std::optional<std::string> readSoundBytes(std::string_view bytes,
                                          const InputConverter::BlockHandler& handler) {
    // The callbacks are listed in the order SF_VIRTUAL_IO declares them: length, seek, read,
    // write, tell.
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    // Declared before file, so the handle is destroyed and closed first, while the memory it reads
    // is still alive.
    MemoryFile memory{bytes};
    SF_INFO info{};
    const SoundFile file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    return convertAll(file.get(), info, handler);
}

} // namespace kalventor::monitor
