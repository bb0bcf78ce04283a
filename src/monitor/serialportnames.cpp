// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/serialportnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kalventor::monitor {

namespace {

// Returns the file's first line, trimmed, or an empty string when the file cannot be opened.
// Callers treat empty as "no value": toInt fails on it and split yields no names.
QString readLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(file.readLine()).trimmed();
}

// The UART type sysfs gives for a ttyS port: 0 is "unknown", a port with no chip behind it.
bool hasUart(const QString& entry) {
    bool ok = false;
    // A missing or unreadable type file makes toInt fail, so ok stays false and the port is left
    // out.
    const int type = readLine(entry + QStringLiteral("/type")).toInt(&ok);
    return ok && type != 0;
}

} // namespace

bool isSystemConsole(const QString& name, const QString& sysClassTty) {
    // The file may list several consoles separated by spaces. SkipEmptyParts keeps an empty or
    // missing file from yielding an empty name that could match.
    const QStringList active =
        readLine(sysClassTty + QStringLiteral("/console/active")).split(u' ', Qt::SkipEmptyParts);
    return active.contains(name);
}

QStringList serialPortNames(const QString& sysClassTty) {
    QStringList names;
    const QDir dir(sysClassTty);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString entry = dir.filePath(name);
        // Only entries with a device link are considered; the others are skipped before their
        // names are looked at.
        if (!QFileInfo::exists(entry + QStringLiteral("/device"))) {
            continue;
        }
        // ttyUSB and ttyACM entries are taken as they are. A ttyS entry must also report a nonzero
        // UART type.
        const bool wanted = name.startsWith(QStringLiteral("ttyUSB")) ||
                            name.startsWith(QStringLiteral("ttyACM")) ||
                            (name.startsWith(QStringLiteral("ttyS")) && hasUart(entry));
        if (wanted && !isSystemConsole(name, sysClassTty)) {
            names.append(name);
        }
    }
    // The sort is plain text order, so ttyS10 comes before ttyS2.
    names.sort();
    return names;
}

} // namespace kalventor::monitor
