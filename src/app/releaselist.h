// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QByteArray>
#include <QString>

namespace kalventor::app {

/// This release, as the caption, the info window and the release list write it.
inline constexpr const char* programVersion = "5.0.9";
/// The program's own name in the release list.
inline constexpr const char* releaseListName = "kalventor";
/// Where the release list lies on the maker's web site.
inline constexpr const char* releaseListPath = "/index_fichiers/versions.txt";

/// A version text as a number for comparing releases: the first character of each of the
/// first three dot-separated parts counts for 100, 10 and 1 ("5.0.9" is 509, "5.1.12" is
/// 511); reading stops at the first character that is not a digit.
[[nodiscard]] int ConvVersion(const QString& version);

/// The version of `program` in a release list (one "name=version" line per program): the
/// rest of the first line that starts with exactly "program=". Empty when there is none,
/// and for a list whose first three bytes hold a "<" (an HTML page instead of the list).
[[nodiscard]] QString versionInList(const QByteArray& list, const QString& program);

} // namespace kalventor::app
