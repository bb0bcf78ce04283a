// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QStringList>
#include <optional>

namespace kalventor::app {

/// What the program's command line asks for: a language letter ("/E" English, "/F" French,
/// "/D" German, "/I" Italian, "/P" Portuguese, "/S" Spanish, "/M" Hungarian) and a speed
/// ("x=NN"). Both override the settings file.
struct CommandLine {
    std::optional<QChar> language;
    std::optional<int> speed;

    /// Reads the first three arguments (the program name excluded); later ones win.
    static CommandLine parse(const QStringList& arguments);
};

} // namespace kalventor::app
