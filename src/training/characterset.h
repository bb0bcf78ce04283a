// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <optional>

namespace kalventor::training {

/// The character sets random groups and the quiz draw from. The values are the ones the
/// settings file keeps under RANDOM; the exam (8) and the vocabulary (9) are modes of their
/// own and have no window on the pool.
enum class CharacterSet {
    Letters = 1,
    Figures = 2,
    Stops = 3,
    Local = 4,
    LettersFigures = 5,
    All = 6,
    Chosen = 7,
};

/// The RANDOM= value of a set.
[[nodiscard]] int settingValue(CharacterSet set);
/// The set of a RANDOM= value 1..7; nothing for other values.
[[nodiscard]] std::optional<CharacterSet> characterSetFromSetting(int value);

/// The English menu caption with its accelerator mark, such as "&Letters".
[[nodiscard]] QString menuCaption(CharacterSet set);
/// A caption as it is shown outside its menu: the accelerator mark removed.
[[nodiscard]] QString withoutAccelerator(const QString& caption);

} // namespace kalventor::training
