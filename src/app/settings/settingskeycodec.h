// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"
#include "app/settings/settingsvalues.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kalventor::app {

/// What a read needs to remember from one line to the next: how far the list keys have
/// filled their slots, and the values that only take effect after the last line.
struct SettingsReadState {
    int shortcutLines = 0;
    int messageLines = 0;
    int localCharacterLines = 0;
    bool randomSeen = false;
    std::optional<bool> negativeLogic;
};

/// How one key is read from its value and written back. A writer appends whole
/// "KEY=VALUE" lines, none when the key is not stored in the current state.
struct SettingsKeyCodec {
    using Reader = std::function<void(Settings&, SettingsReadState&, const QString& value)>;
    using Writer = std::function<void(const Settings&, QStringList& lines)>;
    QString key;
    Reader read;
    Writer write;
};

/// Every key, in the order the writer emits them.
const std::vector<SettingsKeyCodec>& settingsKeyCodecs();
/// The steps that run after the last line, once every key has been seen.
void finishSettingsRead(Settings& settings, const SettingsReadState& state);

namespace settingscodecs {

inline void addLine(QStringList& lines, const QString& key, const QString& value) {
    lines.append(key + u'=' + value);
}

/// How a flag's value changes it; values other than the ones named leave it alone.
enum class FlagRead {
    SetOnOn,      ///< the "on" text turns it on
    SetOrClear,   ///< the "on" text turns it on, anything else off
    AnyValueSets, ///< the key alone turns it on
    ClearOnOff,   ///< the "off" text turns it off
};

struct FlagTexts {
    QString on = QStringLiteral("1");
    QString off = QStringLiteral("0"); ///< empty: nothing is written while off
};

inline SettingsKeyCodec flag(const QString& key, bool Settings::*member,
                             FlagRead mode = FlagRead::SetOnOn, const FlagTexts& texts = {}) {
    return {key,
            [member, mode, texts](Settings& s, SettingsReadState&, const QString& value) {
                if (mode == FlagRead::AnyValueSets ||
                    (mode != FlagRead::ClearOnOff && value == texts.on)) {
                    s.*member = true;
                } else if (mode == FlagRead::SetOrClear ||
                           (mode == FlagRead::ClearOnOff && value == texts.off)) {
                    s.*member = false;
                }
            },
            [key, member, texts](const Settings& s, QStringList& lines) {
                if (s.*member || !texts.off.isEmpty()) {
                    addLine(lines, key, s.*member ? texts.on : texts.off);
                }
            }};
}

/// A flag written as "1" only while on.
inline SettingsKeyCodec flagWhenOn(const QString& key, bool Settings::*member) {
    return flag(key, member, FlagRead::SetOnOn, {QStringLiteral("1"), QString()});
}

inline std::function<bool(int)> inRange(int low, int high) {
    return [low, high](int v) { return v >= low && v <= high; };
}

/// An integer taken only when `accept` allows it; any other value leaves the setting alone.
inline SettingsKeyCodec integer(const QString& key, int Settings::*member,
                                std::function<bool(int)> accept) {
    return {key,
            [member, accept = std::move(accept)](Settings& s, SettingsReadState&,
                                                 const QString& value) {
                const auto number = settingsvalues::parseInteger(value);
                if (number && accept(*number)) {
                    s.*member = *number;
                }
            },
            [key, member](const Settings& s, QStringList& lines) {
                addLine(lines, key, QString::number(s.*member));
            }};
}

/// An integer held by a control with a range: out-of-range numbers end up at the nearer end.
inline SettingsKeyCodec bounded(const QString& key, int Settings::*member, int low, int high) {
    SettingsKeyCodec codec = integer(key, member, [](int) { return true; });
    codec.read = [member, low, high](Settings& s, SettingsReadState&, const QString& value) {
        if (const auto number = settingsvalues::parseInteger(value)) {
            s.*member = qBound(low, *number, high);
        }
    };
    return codec;
}

/// An integer whose wrong values give `fallback`; a non-number does too when
/// `nonNumberFallsBack`, otherwise it is ignored.
inline SettingsKeyCodec withFallback(const QString& key, int Settings::*member,
                                     const std::function<bool(int)>& accept, int fallback,
                                     bool nonNumberFallsBack = true) {
    SettingsKeyCodec codec = integer(key, member, [](int) { return true; });
    codec.read = [=](Settings& s, SettingsReadState&, const QString& value) {
        const auto number = settingsvalues::parseInteger(value);
        if (number) {
            s.*member = accept(*number) ? *number : fallback;
        } else if (nonNumberFallsBack) {
            s.*member = fallback;
        }
    };
    return codec;
}

/// One of several fixed texts; any other text leaves the setting alone.
template <typename T>
SettingsKeyCodec choice(const QString& key, T Settings::*member,
                        std::vector<std::pair<QString, T>> texts) {
    return {key,
            [member, texts](Settings& s, SettingsReadState&, const QString& value) {
                for (const auto& [text, option] : texts) {
                    if (value == text) {
                        s.*member = option;
                        return;
                    }
                }
            },
            [key, member, texts](const Settings& s, QStringList& lines) {
                for (const auto& [text, option] : texts) {
                    if (s.*member == option) {
                        addLine(lines, key, text);
                        return;
                    }
                }
            }};
}

/// Free text, kept as it stands; written always, or only when not empty.
inline SettingsKeyCodec text(const QString& key, QString Settings::*member,
                             bool writtenWhenEmpty = true) {
    return {key,
            [member](Settings& s, SettingsReadState&, const QString& value) { s.*member = value; },
            [key, member, writtenWhenEmpty](const Settings& s, QStringList& lines) {
                if (writtenWhenEmpty || !(s.*member).isEmpty()) {
                    addLine(lines, key, s.*member);
                }
            }};
}

} // namespace settingscodecs
} // namespace kalventor::app
