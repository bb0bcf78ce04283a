// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The release list fetched by the release check: any bytes give a version text or none,
// and the version is compared as the check compares it.
#include "app/releaselist.h"
#include "fuzzinput.h"

using namespace kalventor::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString version =
        versionInList(kalventor::fuzz::bytesOf(data, size), QString::fromLatin1(releaseListName));
    kalventor::fuzz::require(!version.contains(u'\n'), "a version running over its line");
    const int number = ConvVersion(version);
    kalventor::fuzz::require(number >= 0 && number <= 999, "a version number out of range");
    return 0;
}
