// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/textfile.h"

#include "morse/ansicodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace kalventor::sources {

namespace {

using Encoding = TextFileRead::Encoding;

// True when the bytes begin with every byte of `mark`; input shorter than the mark never matches,
// so an empty or one-byte file matches no mark. Each byte is cast to unsigned char because a
// QByteArray element may be a signed char, which would never equal 0xEF.
bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < static_cast<qsizetype>(mark.size())) {
        return false;
    }
    qsizetype i = 0;
    for (const unsigned char byte : mark) {
        if (static_cast<unsigned char>(bytes.at(i++)) != byte) {
            return false;
        }
    }
    return true;
}

// Also true for empty input, since all_of holds over no elements, so an empty file is reported as
// Ascii.
bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Decodes with a strict decoder; nullopt-like empty result with `failed` set on bad input.
QString decodeStrict(QStringConverter::Encoding encoding, QByteArrayView bytes, bool& failed) {
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held back for a later call, so a truncated last character also sends the file to the
    // fallback.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    failed = decoder.hasError();
    return text;
}

// The order of tests decides the reported encoding: byte-order marks first, then pure ASCII, then
// strict UTF-8, and last Windows-1252, which accepts any bytes. For example, bytes "caf" followed
// by 0xE9 are neither ASCII nor valid UTF-8, so they become Windows-1252.
QString decode(const QByteArray& bytes, Encoding& encoding) {
    bool failed = false;
    // The mark is cut off with mid() so it does not turn up as a character at the start of the
    // first line.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        encoding = Encoding::Utf8;
        return QStringDecoder(QStringConverter::Utf8).decode(bytes.mid(3));
    }
    if (startsWith(bytes, {0xFF, 0xFE})) {
        encoding = Encoding::Utf16;
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    }
    if (startsWith(bytes, {0xFE, 0xFF})) {
        encoding = Encoding::Utf16;
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    }
    // Tested before UTF-8 because every ASCII text is also valid UTF-8; for bytes below 0x80,
    // Latin-1 and ASCII give the same characters.
    if (isAscii(bytes)) {
        encoding = Encoding::Ascii;
        return QString::fromLatin1(bytes);
    }
    // Decoded strictly so that one invalid sequence sends the whole file to Windows-1252 rather
    // than leaving replacement characters in it.
    QString utf8 = decodeStrict(QStringConverter::Utf8, bytes, failed);
    if (!failed) {
        encoding = Encoding::Utf8;
        return utf8;
    }
    encoding = Encoding::Windows1252;
    return QString::fromStdString(morse::ansi::toUtf8(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

} // namespace

// NUL is looked for after decoding, so a UTF-16 file with a mark is not taken for binary, because
// its NUL bytes vanish in decoding. An empty input gives no lines and the outcome Read.
TextFileRead decodeTextFile(const QByteArray& bytes, int maxLines) {
    TextFileRead read;
    const QString text = decode(bytes, read.encoding);
    if (text.contains(QChar(u'\0'))) {
        read.outcome = TextFileRead::Outcome::Binary;
        return read;
    }
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r') {
            ++end;
        }
        // The limit is checked before a line is appended, so exactly maxLines lines succeed. With
        // maxLines 2, "a\nb\n" is Read, while "a\nb\nc" reaches "c" with two lines held and
        // returns TooManyLines with the lines cleared.
        if (read.lines.size() == maxLines) {
            read.outcome = TextFileRead::Outcome::TooManyLines;
            read.lines.clear();
            return read;
        }
        read.lines.append(text.mid(begin, end - begin));
        // For "a\r\nb" this steps past both characters, so no empty line appears between "a" and
        // "b". A CR as the last character, or a lone CR or LF, steps one. When the text ends in a
        // break, begin reaches size and the loop stops without an empty line.
        const bool crLf =
            end + 1 < text.size() && text.at(end) == u'\r' && text.at(end + 1) == u'\n';
        begin = end + (crLf ? 2 : 1);
    }
    return read;
}

TextFileRead readTextFile(const QString& path, int maxLines) {
    TextFileRead read;
    // A folder gets its own reason here rather than whatever opening or reading it would report.
    if (QFileInfo(path).isDir()) {
        read.outcome = TextFileRead::Outcome::Unreadable;
        read.reason = QStringLiteral("is a folder");
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.outcome = TextFileRead::Outcome::Unreadable;
        read.reason = file.errorString();
        return read;
    }
    const QByteArray bytes = file.readAll();
    // Catches a failure during reading, after the open has succeeded.
    if (file.error() != QFileDevice::NoError) {
        read.outcome = TextFileRead::Outcome::Unreadable;
        read.reason = file.errorString();
        return read;
    }
    return decodeTextFile(bytes, maxLines);
}

} // namespace kalventor::sources
