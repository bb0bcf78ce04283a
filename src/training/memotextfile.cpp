// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/memotextfile.h"

#include "training/ansitext.h"

#include <QSaveFile>

namespace kalventor::training {

QByteArray MemoTextFile::encode(const QString& text) {
    QString lines = text;
    lines.remove(QLatin1Char('\r'));
    if (lines.endsWith(QLatin1Char('\n'))) {
        lines.chop(1); // the last line is ended once, not followed by an empty one
    }
    QByteArray bytes;
    if (text.isEmpty()) {
        return bytes;
    }
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        const std::string ansi = toAnsi(line);
        bytes.append(ansi.data(), static_cast<qsizetype>(ansi.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

MemoTextFile::Result MemoTextFile::save(const QString& text, const QString& path) {
    QSaveFile file(path);
    // unbuffered: a buffered write that fails at the commit's flush would go unnoticed and
    // a cut file would replace the old one
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {false, file.errorString()};
    }
    const QByteArray bytes = encode(text);
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return {false, file.errorString()};
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {};
}

} // namespace kalventor::training
