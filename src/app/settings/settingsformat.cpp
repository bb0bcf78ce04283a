// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsformat.h"

#include "app/settings/settingskeycodec.h"
#include "morse/ansicodec.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <string_view>

namespace kalventor::app {

namespace {

namespace ansi = morse::ansi;

QString decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    }
    const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return QString::fromStdString(ansi::toUtf8(raw));
}

QByteArray encode(const QString& text) {
    return QByteArray::fromStdString(ansi::fromUtf8(text.toStdString()));
}

/// Lines end at CR LF, LF or a lone CR; a last line without an end still counts.
QList<QStringView> splitLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append(text.mid(start));
    }
    return lines;
}

/// The longest line worth reading: the longest key kept, "=" and the longest value.
constexpr qsizetype longestLine = Settings::maxUnknownKeyLength + 1 + Settings::maxValueLength;

/// Control characters have no place in a value; line breaks become spaces, so that a
/// value never starts a line of its own. At most `limit` characters are kept.
QString withoutControlCharacters(QStringView line, qsizetype limit) {
    QString clean;
    clean.reserve(std::min(line.size(), limit));
    for (const QChar c : line) {
        if (clean.size() == limit) {
            break;
        }
        if (c == u'\r' || c == u'\n') {
            clean.append(u' ');
        } else if (c.category() != QChar::Other_Control) {
            clean.append(c);
        }
    }
    return clean;
}

const QHash<QString, const SettingsKeyCodec*>& codecsByKey() {
    static const auto byKey = [] {
        QHash<QString, const SettingsKeyCodec*> map;
        for (const SettingsKeyCodec& codec : settingsKeyCodecs()) {
            map.insert(codec.key, &codec);
        }
        return map;
    }();
    return byKey;
}

} // namespace

Settings SettingsFormat::parse(const QByteArray& bytes) {
    Settings settings;
    SettingsReadState state;
    const QString text = decode(bytes);
    for (const QStringView rawLine : splitLines(text)) {
        const QString line = withoutControlCharacters(rawLine, longestLine);
        // the key is everything before the first "=", and it is never empty
        const auto equals = line.indexOf(u'=');
        if (equals < 1) {
            continue;
        }
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1).left(Settings::maxValueLength);
        const auto codec = codecsByKey().constFind(key);
        if (codec != codecsByKey().constEnd()) {
            (*codec)->read(settings, state, value);
        } else if (key.size() <= Settings::maxUnknownKeyLength) {
            // all of them: the file's own size cap bounds how many there can be
            settings.unknownLines.append(key + u'=' + value);
        }
    }
    finishSettingsRead(settings, state);
    return settings;
}

QByteArray SettingsFormat::serialize(const Settings& settings) {
    QStringList lines{QString::fromLatin1(titleLine)};
    for (const SettingsKeyCodec& codec : settingsKeyCodecs()) {
        codec.write(settings, lines);
    }
    QByteArray bytes;
    lines.append(settings.unknownLines);
    for (const QString& line : lines) {
        bytes += encode(withoutControlCharacters(line, line.size()));
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace kalventor::app
