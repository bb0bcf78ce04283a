// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::training {

/// A vocabulary word list: the lines of any text file, one word or phrase each, sent
/// exactly as written. The file is read as UTF-8 when it is valid UTF-8 (or starts with a
/// UTF-16 byte-order mark), else as Windows-1252. Blank lines are entries too; a list of
/// blank lines only has nothing to play.
class WordList {
public:
    enum class Status {
        Loaded,
        Unreadable,    ///< the file cannot be opened or read
        NothingToPlay, ///< no line holds anything but blanks
    };
    struct Load;

    WordList() = default;
    explicit WordList(QStringList lines) : m_lines(std::move(lines)) {}

    /// Reads the file at `path`.
    [[nodiscard]] static Load load(const QString& path);
    /// The lines of a file's bytes.
    [[nodiscard]] static WordList fromBytes(const QByteArray& bytes);
    [[nodiscard]] static QString decode(const QByteArray& bytes);

    [[nodiscard]] const QStringList& lines() const { return m_lines; }
    [[nodiscard]] int count() const { return static_cast<int>(m_lines.size()); }
    /// Some line holds a character other than a blank.
    [[nodiscard]] bool hasText() const;
    /// A line drawn uniformly; empty for an empty list.
    [[nodiscard]] QString draw(base::RandomGenerator& random) const;

private:
    QStringList m_lines;
};

struct WordList::Load {
    Status status = Status::Loaded;
    WordList list;
    QString errorString; ///< the system's reason when unreadable
};

} // namespace kalventor::training
