// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/newspage.h"

#include <QRegularExpression>
#include <array>
#include <utility>

namespace kalventor::sources {

namespace {

// The headline list begins on the line holding listStart and ends on the line holding listEnd;
// each item inside it ends at itemEnd.
const QByteArray listStart = QByteArrayLiteral("<ul><li>");
const QByteArray listEnd = QByteArrayLiteral("</li></ul>");
const QByteArray itemEnd = QByteArrayLiteral("</li>");

// path() scans these pairs in order by language code, and address() appends the matching path to
// the host.
constexpr std::array<std::pair<const char*, const char*>, 5> pagePaths{{
    {"en", "/en/products/afp-news"},
    {"es", "/es/productos/afp-news"},
    {"fr", "/fr/produits-services/afp-news"},
    {"pt", "/pt/produtos/afp-news"},
    {"de", "/de/produkte/afp-news"},
}};

// Splits on LF and chops one trailing CR from each line, so CR LF and LF pages give the same
// lines: "a\r\nb\r\n" gives "a" and "b".
QList<QByteArray> pageLines(const QByteArray& page) {
    QList<QByteArray> lines = page.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast(); // a final line end starts no line
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return lines;
}

// Copies from the first line holding listStart through the first line from there on that holds
// listEnd, which may be the same line. Any later list is ignored. Without a start nothing is
// copied; without an end, everything up to the page's end is copied.
QList<QByteArray> headlineList(const QList<QByteArray>& lines) {
    QList<QByteArray> copied;
    for (const QByteArray& line : lines) {
        if (copied.isEmpty() && !line.contains(listStart)) {
            continue;
        }
        copied.append(line);
        if (line.contains(listEnd)) {
            break;
        }
    }
    return copied;
}

// Carries text across lines and cuts after each itemEnd, adding ". ". Lines "<li>A</li><li>B" and
// "</li>" give "<li>A</li>. " and "<li>B</li>. ". Any text left after the last itemEnd becomes a
// final item without ". ".
QList<QByteArray> splitItems(const QList<QByteArray>& lines) {
    QList<QByteArray> items;
    QByteArray carry;
    for (const QByteArray& line : lines) {
        QByteArray rest = carry + line;
        for (qsizetype at = rest.indexOf(itemEnd); at >= 0; at = rest.indexOf(itemEnd)) {
            const qsizetype cut = at + itemEnd.size();
            items.append(rest.left(cut) + ". ");
            rest.remove(0, cut);
        }
        carry = rest;
    }
    if (!carry.isEmpty()) {
        items.append(carry);
    }
    return items;
}

// Removes each "<...>" span from the left, so "<b>10:35</b> x" gives "10:35 x".
QByteArray stripTags(QByteArray line) {
    for (qsizetype open = line.indexOf('<'); open >= 0; open = line.indexOf('<')) {
        const qsizetype close = line.indexOf('>', open);
        if (close < 0) {
            break; // a stray '<': the rest of the line stays as it is
        }
        line.remove(open, close - open + 1);
    }
    return line;
}

/// "10:35 text" -> "10:35" and "  -  text"; other lines are kept whole.
void appendWithTimeSplit(QStringList& lines, const QString& line) {
    // Only the first colon counts, and at least two characters must follow it.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon >= 0 && colon + 2 < line.size()) {
        const QString two = line.mid(colon + 1, 2);
        // Only the two characters after the colon are checked and must be digits from 00 to 59;
        // whatever precedes the colon is not checked. "10:35 text" gives "10:35" and "  -  text",
        // the prefix followed by the line's own space.
        if (two.at(0).isDigit() && two.at(1).isDigit() && two.toInt() <= 59) {
            lines.append(line.left(colon + 3));
            lines.append(QStringLiteral("  - ") + line.mid(colon + 3));
            return;
        }
    }
    lines.append(line);
}

} // namespace

// Tab, LF and CR are kept; other codes below 0x20, DEL and the range 0x80 to 0x9F are dropped. The
// test runs on UTF-16 units, so every unit above 0x9F passes.
QString withoutControlCharacters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool lineLayout = code == u'\t' || code == u'\n' || code == u'\r';
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (!control || lineLayout) {
            kept.append(c);
        }
    }
    return kept;
}

// The match is exact and case-sensitive, so callers lower-case the code first, as languageOfFile
// does.
std::optional<QString> NewsPages::path(const QString& language) {
    for (const auto& [code, pagePath] : pagePaths) {
        if (language == QLatin1String(code)) {
            return QString::fromLatin1(pagePath);
        }
    }
    return std::nullopt;
}

// The pattern ignores case, so "afp_news_Fr.TXT" gives "fr". The two letters must also name a
// known page, so "AFP_News_XX.txt" matches the pattern yet gives nullopt.
std::optional<QString> NewsPages::languageOfFile(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^AFP_News_([A-Z]{2})\\.txt$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(fileName);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString language = match.captured(1).toLower();
    return path(language) ? std::optional(language) : std::nullopt;
}

// Trailing slashes are dropped so the path's own leading slash is not doubled. An unknown language
// appends nothing and leaves the bare host.
QString NewsPages::address(const QString& host, const QString& language) {
    QString base = host;
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base + path(language).value_or(QString());
}

NewsExtraction NewsExtraction::fromPage(const QByteArray& page) {
    // A page counts as markup only when a '<' falls within its first three bytes, so leading
    // whitespace of three bytes or more fails the test.
    if (!page.left(3).contains('<')) {
        return {Result::NotAPage, {}};
    }
    const QList<QByteArray> lines = pageLines(page);
    if (lines.isEmpty()) {
        return {Result::Empty, {}};
    }
    const QList<QByteArray> list = headlineList(lines);
    if (list.isEmpty()) {
        return {Result::NoList, {}};
    }
    NewsExtraction extraction;
    // Each item has its tags stripped, is decoded and cleaned, may be split at a time, and is
    // followed by a separate line holding one space.
    for (const QByteArray& item : splitItems(list)) {
        // the page is UTF-8
        appendWithTimeSplit(extraction.lines,
                            withoutControlCharacters(QString::fromUtf8(stripTags(item))));
        extraction.lines.append(QStringLiteral(" "));
    }
    return extraction;
}

} // namespace kalventor::sources
