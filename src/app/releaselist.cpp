// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/releaselist.h"

#include <QStringList>

namespace kalventor::app {

namespace {

/// The part after the first ".", or nothing when there is no dot.
QString afterDot(const QString& text) {
    const auto dot = text.indexOf(u'.');
    return dot < 0 ? QString() : text.mid(dot + 1);
}

} // namespace

// "5..9": part "5..9" adds 500, ".9" counts as an empty part and adds nothing, "9" adds 9, giving
// 509; "5.b" stops at "b" and gives 500.
int ConvVersion(const QString& version) {
    int sum = 0;
    QString part = version;
    for (const int weight : {100, 10, 1}) {
        if (!part.isEmpty() && !part.startsWith(u'.')) {
            const QChar first = part.front();
            if (first < u'0' || first > u'9') {
                return sum;
            }
            sum += (first.unicode() - u'0') * weight;
        }
        part = afterDot(part);
    }
    return sum;
}

QString versionInList(const QByteArray& list, const QString& program) {
    if (list.left(3).contains('<')) {
        return {};
    }
    const QString wanted = program + u'=';
    const QStringList lines = QString::fromUtf8(list).split(u'\n');
    // Each line is a copy, so the "\r" of a CRLF line end can be cut before comparing.
    for (QString line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        const auto equals = line.indexOf(u'=');
        // Since wanted ends in "=", this holds only when the line's first "=" follows the name
        // exactly: "kalventor=5.1.0" gives "5.1.0", while "kalventorx=5.1.0" and "=5.1.0" give
        // nothing.
        if (equals >= 1 && line.left(equals + 1) == wanted) {
            return line.mid(equals + 1);
        }
    }
    return {};
}

} // namespace kalventor::app
