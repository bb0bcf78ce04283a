// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settingskeycodec.h"

namespace kalventor::app::settingscodecs {

// Keys whose value has a shape or a rule of its own.
SettingsKeyCodec notePitch();
SettingsKeyCodec quizDelay();
SettingsKeyCodec randomStartDelay();
SettingsKeyCodec txDelay();
SettingsKeyCodec lptAddress();
SettingsKeyCodec userLptAddress();
SettingsKeyCodec pinLogic();
SettingsKeyCodec keyerPort();
SettingsKeyCodec keyerPower();
SettingsKeyCodec chosenCharacters();
SettingsKeyCodec maskDelimiters();
SettingsKeyCodec kochList();
SettingsKeyCodec mainZoom();
SettingsKeyCodec beaconMessage(int index);

/// How a part of a "a,b" value that is not a number is taken.
enum class BadPart { Ignored, Zero };
SettingsKeyCodec windowPlace(const QString& key, const AnyField<WindowPlace>& member);
SettingsKeyCodec windowSize(const QString& key, const AnyField<WindowSize>& member,
                            BadPart badPart);
SettingsKeyCodec driftRange();

// Keys that repeat, one line per entry.
SettingsKeyCodec randomSets();
SettingsKeyCodec shortcuts();
SettingsKeyCodec messages();
SettingsKeyCodec lessons();
SettingsKeyCodec localCharacters();

} // namespace kalventor::app::settingscodecs
