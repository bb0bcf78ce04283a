// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// A downloaded news page: any bytes give lines or a reason, never lines with a reason.
#include "fuzzinput.h"
#include "sources/newspage.h"

using kalventor::sources::NewsExtraction;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const NewsExtraction news = NewsExtraction::fromPage(kalventor::fuzz::bytesOf(data, size));
    kalventor::fuzz::require(news.result == NewsExtraction::Result::Ok || news.lines.isEmpty(),
                             "lines of a page that was refused");
    return 0;
}
