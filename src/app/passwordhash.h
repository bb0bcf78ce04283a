// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>

namespace kalventor::app {

/// A password as the settings file keeps it: never the password itself but a salted, slow
/// hash that says how it was made, "pbkdf2-sha256$iterations$salt$hash" with the salt and
/// the hash in base 64. Checking a password repeats the hash with the stored salt and count.
class PasswordHash {
public:
    /// What the program uses for a new password: slow enough to make guessing expensive,
    /// quick enough for one OK click.
    static constexpr int defaultIterations = 600000;
    /// A stored count beyond this is not taken: checking it would freeze the window.
    static constexpr int maxIterations = 10000000;
    static constexpr int saltBytes = 16;
    static constexpr int hashBytes = 32;

    /// A new hash of `password` with a fresh random salt.
    [[nodiscard]] static QString create(const QString& password, int iterations);
    /// `password` is the one `stored` was made from; false for a text that is not a hash.
    [[nodiscard]] static bool matches(const QString& stored, const QString& password);
    /// `stored` begins as a hash does ("pbkdf2-sha256$"), whether or not the rest is sound.
    [[nodiscard]] static bool looksLikeHash(const QString& stored);
    /// `stored` is a complete hash that matches() can check.
    [[nodiscard]] static bool isValid(const QString& stored);
};

} // namespace kalventor::app
