// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpfiles.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <utility>

namespace kalventor::shell::helpfiles {

QString fileName(QChar language) {
    // Language letter to the two-letter code used in the file name.
    static constexpr std::array<std::pair<char16_t, const char*>, 7> codes{{
        {u'E', "en"},
        {u'F', "fr"},
        {u'D', "de"},
        {u'I', "it"},
        {u'P', "pt"},
        {u'S', "es"},
        {u'M', "hu"},
    }};
    // English stays chosen when no letter matches.
    const char* code = "en";
    for (const auto& [letter, name] : codes) {
        // No break is needed: the letters are distinct, so at most one entry matches.
        if (language == QChar(letter)) {
            code = name;
        }
    }
    // The letter 'F', for example, gives "kalventor_fr.qch".
    return QStringLiteral("kalventor_%1.qch").arg(QLatin1String(code));
}

QString topicId(int topic) {
    return QStringLiteral("topic-%1").arg(topic);
}

QString contentsId() {
    return QStringLiteral("contents");
}

QString find(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        // An empty path would make QDir name the current directory, so it is skipped.
        if (folder.isEmpty()) {
            continue;
        }
        const QFileInfo file(QDir(folder), name);
        // A file that exists but cannot be read lets the search go on to the next folder.
        if (file.isFile() && file.isReadable()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

} // namespace kalventor::shell::helpfiles
