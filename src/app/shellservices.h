// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/userfilefolder.h"
#include "base/localizedtexts.h"

#include <QChar>
#include <QString>
#include <optional>

namespace kalventor::app {

/// What the program's shell offers every feature: the warning and question dialog, the beep,
/// the help, the current language with its texts, and the folder of the user's files.
class ShellServices {
public:
    virtual ~ShellServices() = default;

    /// Shows a warning and returns once it has been acknowledged.
    virtual void warn(const QString& text) = 0;
    /// Tells of a success (a file saved) and returns once it has been acknowledged.
    virtual void inform(const QString& text) = 0;
    /// A warning the user may switch off for good; true when they did.
    [[nodiscard]] virtual bool warnWithOptOut(const QString& text) = 0;
    /// Asks a yes/no question; true for Yes.
    [[nodiscard]] virtual bool ask(const QString& question) = 0;
    /// Asks for a line of text, starting from `initial`; none when cancelled.
    [[nodiscard]] virtual std::optional<QString> askText(const QString& question,
                                                         const QString& initial) = 0;
    virtual void beep() = 0;
    /// While muted, beep() stays silent (the quiz's answers must not beep).
    virtual void setBeepMuted(bool muted) = 0;
    virtual void openHelp(int topic) = 0;
    /// The language letter whose item is checked (E, F, D, I, P, S or M).
    [[nodiscard]] virtual QChar language() const = 0;
    [[nodiscard]] virtual const base::LocalizedTexts& texts() const = 0;
    /// Where the user's files go and the file dialogs open, shared by every feature.
    [[nodiscard]] virtual UserFileFolder& userFiles() = 0;
};

} // namespace kalventor::app
