// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/series/wordlist.h"

#include "base/randomgenerator.h"
#include "training/ansitext.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace kalventor::training {

QString WordList::decode(const QByteArray& bytes) {
    // A non-UTF-8 encoding that Qt recognises from the leading bytes decodes the whole array.
    if (const auto bom = QStringConverter::encodingForData(bytes);
        bom && *bom != QStringConverter::Utf8) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    // A stateless UTF-8 decoder lets hasError report any invalid sequence in the array. A UTF-8
    // byte-order mark survives decoding as U+FEFF and is dropped.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    }
    // If the bytes are not valid UTF-8, each byte becomes one character through fromAnsi.
    QString latin;
    latin.reserve(bytes.size());
    for (const char byte : bytes) {
        latin += fromAnsi(static_cast<std::uint8_t>(byte));
    }
    return latin;
}

WordList WordList::fromBytes(const QByteArray& bytes) {
    QString text = decode(bytes);
    // CRLF must become LF before a lone CR does, or each CRLF would give an extra blank line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Only one line end is chopped, so A, LF, LF gives the entries A and an empty line.
    if (text.endsWith(u'\n')) {
        text.chop(1); // the last line's end starts no other line
    }
    // Without this check, split would turn an empty text into one empty entry.
    if (text.isEmpty()) {
        return {};
    }
    return WordList(text.split(u'\n'));
}

WordList::Load WordList::load(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        return {Status::Unreadable, {}, QStringLiteral("Is a directory")};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {Status::Unreadable, {}, file.errorString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {Status::Unreadable, {}, file.errorString()};
    }
    WordList list = fromBytes(bytes);
    // A list of blank lines is still returned, with NothingToPlay as its status.
    const Status status = list.hasText() ? Status::Loaded : Status::NothingToPlay;
    return {status, std::move(list), {}};
}

bool WordList::hasText() const {
    for (const QString& line : m_lines) {
        if (!line.trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

QString WordList::draw(base::RandomGenerator& random) const {
    if (m_lines.isEmpty()) {
        return {};
    }
    return m_lines.at(random.uniform(count()));
}

} // namespace kalventor::training
