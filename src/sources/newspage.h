// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kalventor::sources {

/// The news agency's headline pages, one per language, and the local file names that stand
/// for them in the file dialog ("AFP_News_FR.txt" ...).
struct NewsPages {
    static constexpr auto defaultHost = "https://www.afp.com";

    /// The page's path for a language ("en", "fr", "es", "de", "pt"); nullopt for others.
    [[nodiscard]] static std::optional<QString> path(const QString& language);
    /// The language of a news file name ("AFP_News_FR.txt" gives "fr"), compared without
    /// regard to case; nullopt for any other name.
    [[nodiscard]] static std::optional<QString> languageOfFile(const QString& fileName);
    /// The page's address on `host` (a base address such as https://www.afp.com).
    [[nodiscard]] static QString address(const QString& host, const QString& language);
};

/// `text` without the control characters that would drive a terminal or garble a window
/// (C0 but for tab and line ends, DEL, C1): what a web server sends is shown as plain text.
[[nodiscard]] QString withoutControlCharacters(const QString& text);

/// Turns a downloaded news page into the lines the file player plays: the first headline
/// list, an item per line closed by ". ", tags stripped, a line of one space after each,
/// a time at the head of a headline ("10:35") on a line of its own, and no control characters.
struct NewsExtraction {
    enum class Result {
        Ok = 0,
        NotAPage = 1, ///< the first three bytes hold no '<'
        Empty = 5,    ///< no line at all
        NoList = 6,   ///< no headline list found
    };
    Result result = Result::Ok;
    QStringList lines;

    [[nodiscard]] static NewsExtraction fromPage(const QByteArray& page);
};

} // namespace kalventor::sources
