// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// A text file opened for playing: any bytes decode to lines, never more than the limit.
#include "fuzzinput.h"
#include "sources/textfile.h"

using kalventor::sources::decodeTextFile;
using kalventor::sources::TextFileRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = kalventor::fuzz::bytesOf(data, size);
    // a small limit as well, so that the line count check is reached by short inputs
    for (const int limit : {kalventor::sources::maxTextFileLines, 3}) {
        const TextFileRead read = decodeTextFile(bytes, limit);
        kalventor::fuzz::require(read.lines.size() <= limit, "more lines than the limit");
        kalventor::fuzz::require(read.ok() || read.lines.isEmpty(), "lines of a refused file");
    }
    return 0;
}
