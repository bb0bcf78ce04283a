// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// kalventor.ini as the program reads it at start: whatever the bytes, the file written from
// the settings made of them reads back to settings that write the very same file. (The
// settings themselves may change on the first write: a character the file's Windows-1252
// cannot hold is written as a stand-in.)
#include "app/settings/settingsformat.h"
#include "fuzzinput.h"

using kalventor::app::SettingsFormat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings = SettingsFormat::parse(kalventor::fuzz::bytesOf(data, size));
    const QByteArray written = SettingsFormat::serialize(settings);
    const auto reread = SettingsFormat::parse(written);
    kalventor::fuzz::require(SettingsFormat::serialize(reread) == written,
                             "a written file reads back to another text");
    return 0;
}
