// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QByteArray>
#include <QString>

namespace kalventor::training {

/// Writes the random panel's text as a text file the way the program writes all its text
/// files: Windows-1252, every line ended by CR LF. The file is replaced only once it has
/// been written completely, so a failed save leaves an existing file as it was.
class MemoTextFile {
public:
    struct Result {
        bool ok = true;
        QString errorString; ///< the system's reason when not ok
    };

    /// The bytes written for `text` (lines separated by "\n").
    [[nodiscard]] static QByteArray encode(const QString& text);
    [[nodiscard]] static Result save(const QString& text, const QString& path);
};

} // namespace kalventor::training
