// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace kalventor::shell::helpfiles {

// The help comes as one Qt Help file per language. Each numbered place that opens help asks
// for the page registered under the keyword id topicId(N); contentsId names the first page.

/// "kalventor_en.qch" ... "kalventor_hu.qch" for the language letters E, F, D, I, P, S and M;
/// English for any other letter.
[[nodiscard]] QString fileName(QChar language);
[[nodiscard]] QString topicId(int topic);
[[nodiscard]] QString contentsId();
/// The path of `name` in the first of `folders` that holds it, or empty when none does.
[[nodiscard]] QString find(const QString& name, const QStringList& folders);

} // namespace kalventor::shell::helpfiles
