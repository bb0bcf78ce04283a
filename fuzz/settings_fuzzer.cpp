// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// kalventor.ini as the program reads it at start: whatever the bytes, the settings made of
// them write a file that reads back to the same settings and the same text.
#include "app/settings/settingsformat.h"
#include "fuzzinput.h"

using kalventor::app::SettingsFormat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings = SettingsFormat::parse(kalventor::fuzz::bytesOf(data, size));
    const QByteArray written = SettingsFormat::serialize(settings);
    const auto reread = SettingsFormat::parse(written);
    kalventor::fuzz::require(reread == settings, "a written file reads back to other settings");
    kalventor::fuzz::require(SettingsFormat::serialize(reread) == written,
                             "a written file reads back to another text");
    return 0;
}
