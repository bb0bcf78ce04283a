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

/// Where one setting lives: its feature's group inside `Settings`, then the member.
template <typename Group, typename T> struct Field {
    Group Settings::*group;
    T Group::*member;
    [[nodiscard]] T& of(Settings& s) const { return (s.*group).*member; }
    [[nodiscard]] const T& of(const Settings& s) const { return (s.*group).*member; }
};

template <typename Group, typename T>
constexpr Field<Group, T> at(Group Settings::*group, T Group::*member) {
    return {group, member};
}

/// A field of any group, for codecs written once for every group that holds such a value.
template <typename T> struct AnyField {
    template <typename Group>
    AnyField(Field<Group, T> field) // NOLINT(google-explicit-constructor): a field is a field
        : mutableOf([field](Settings& s) -> T& { return field.of(s); }),
          constOf([field](const Settings& s) -> const T& { return field.of(s); }) {}
    std::function<T&(Settings&)> mutableOf;
    std::function<const T&(const Settings&)> constOf;
    [[nodiscard]] T& of(Settings& s) const { return mutableOf(s); }
    [[nodiscard]] const T& of(const Settings& s) const { return constOf(s); }
};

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

template <typename G>
SettingsKeyCodec flag(const QString& key, Field<G, bool> member, FlagRead mode = FlagRead::SetOnOn,
                      const FlagTexts& texts = {}) {
    return {key,
            [member, mode, texts](Settings& s, SettingsReadState&, const QString& value) {
                if (mode == FlagRead::AnyValueSets ||
                    (mode != FlagRead::ClearOnOff && value == texts.on)) {
                    member.of(s) = true;
                } else if (mode == FlagRead::SetOrClear ||
                           (mode == FlagRead::ClearOnOff && value == texts.off)) {
                    member.of(s) = false;
                }
            },
            [key, member, texts](const Settings& s, QStringList& lines) {
                if (member.of(s) || !texts.off.isEmpty()) {
                    addLine(lines, key, member.of(s) ? texts.on : texts.off);
                }
            }};
}

/// A flag written as "1" only while on.
template <typename G> SettingsKeyCodec flagWhenOn(const QString& key, Field<G, bool> member) {
    return flag(key, member, FlagRead::SetOnOn, {QStringLiteral("1"), QString()});
}

inline std::function<bool(int)> inRange(int low, int high) {
    return [low, high](int v) { return v >= low && v <= high; };
}

/// An integer taken only when `accept` allows it; any other value leaves the setting alone.
template <typename G>
SettingsKeyCodec integer(const QString& key, Field<G, int> member,
                         std::function<bool(int)> accept) {
    return {key,
            [member, accept = std::move(accept)](Settings& s, SettingsReadState&,
                                                 const QString& value) {
                const auto number = settingsvalues::parseInteger(value);
                if (number && accept(*number)) {
                    member.of(s) = *number;
                }
            },
            [key, member](const Settings& s, QStringList& lines) {
                addLine(lines, key, QString::number(member.of(s)));
            }};
}

/// An integer held by a control with a range: out-of-range numbers end up at the nearer end.
template <typename G>
SettingsKeyCodec bounded(const QString& key, Field<G, int> member, int low, int high) {
    SettingsKeyCodec codec = integer(key, member, [](int) { return true; });
    codec.read = [member, low, high](Settings& s, SettingsReadState&, const QString& value) {
        if (const auto number = settingsvalues::parseInteger(value)) {
            member.of(s) = qBound(low, *number, high);
        }
    };
    return codec;
}

/// An integer whose wrong values give `fallback`; a non-number does too when
/// `nonNumberFallsBack`, otherwise it is ignored.
template <typename G>
SettingsKeyCodec withFallback(const QString& key, Field<G, int> member,
                              const std::function<bool(int)>& accept, int fallback,
                              bool nonNumberFallsBack = true) {
    SettingsKeyCodec codec = integer(key, member, [](int) { return true; });
    codec.read = [=](Settings& s, SettingsReadState&, const QString& value) {
        const auto number = settingsvalues::parseInteger(value);
        if (number) {
            member.of(s) = accept(*number) ? *number : fallback;
        } else if (nonNumberFallsBack) {
            member.of(s) = fallback;
        }
    };
    return codec;
}

/// One of several fixed texts; any other text leaves the setting alone.
template <typename G, typename T>
SettingsKeyCodec choice(const QString& key, Field<G, T> member,
                        std::vector<std::pair<QString, T>> texts) {
    return {key,
            [member, texts](Settings& s, SettingsReadState&, const QString& value) {
                for (const auto& [text, option] : texts) {
                    if (value == text) {
                        member.of(s) = option;
                        return;
                    }
                }
            },
            [key, member, texts](const Settings& s, QStringList& lines) {
                for (const auto& [text, option] : texts) {
                    if (member.of(s) == option) {
                        addLine(lines, key, text);
                        return;
                    }
                }
            }};
}

/// Free text, kept as it stands; written always, or only when not empty.
template <typename G>
SettingsKeyCodec text(const QString& key, Field<G, QString> member, bool writtenWhenEmpty = true) {
    return {
        key,
        [member](Settings& s, SettingsReadState&, const QString& value) { member.of(s) = value; },
        [key, member, writtenWhenEmpty](const Settings& s, QStringList& lines) {
            if (writtenWhenEmpty || !member.of(s).isEmpty()) {
                addLine(lines, key, member.of(s));
            }
        }};
}

} // namespace settingscodecs
} // namespace kalventor::app
