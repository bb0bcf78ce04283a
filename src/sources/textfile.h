// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kalventor::sources {

/// How a text file was read, and its lines when it was.
struct TextFileRead {
    enum class Outcome {
        Read,
        Unreadable,   ///< missing, a folder, or the system refused it (`reason`)
        Binary,       ///< holds NUL characters: not a text file
        TooManyLines, ///< more than the limit
    };
    /// How the bytes were decoded.
    enum class Encoding { Ascii, Utf8, Utf16, Windows1252 };

    Outcome outcome = Outcome::Read;
    Encoding encoding = Encoding::Ascii;
    QStringList lines;
    QString reason;

    [[nodiscard]] bool ok() const { return outcome == Outcome::Read; }
};

/// The longest file the file player takes.
inline constexpr int maxTextFileLines = 10000;

/// Decodes a text file's bytes into lines. A byte-order mark decides the encoding (UTF-8,
/// UTF-16 either way); without one, valid UTF-8 is read as UTF-8 and anything else as
/// Windows-1252. Lines end at CR LF, LF or CR; a last line break adds no empty line.
[[nodiscard]] TextFileRead decodeTextFile(const QByteArray& bytes, int maxLines = maxTextFileLines);
/// Reads and decodes a file.
[[nodiscard]] TextFileRead readTextFile(const QString& path, int maxLines = maxTextFileLines);

} // namespace kalventor::sources
