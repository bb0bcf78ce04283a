// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/fontchoice.h"
#include "shell/modechoice.h"
#include "shell/zoomtable.h"

#include <QStringList>
#include <optional>

class QWidget;

namespace kalventor::app {

struct Settings;

/// One mode or panel of the program as the program's life sees it: it takes its settings at
/// start, gives them back at quit, closes its open settings panel when Stop or Quit asks,
/// and says whether something of its own plays. A mode is also entered and left.
class Feature {
public:
    virtual ~Feature() = default;

    virtual void applySettings(const Settings& settings) = 0;
    virtual void storeSettings(Settings& settings) const = 0;
    /// Closes its open settings panel as that panel's exit button would; false when none.
    virtual bool closeOpenPanel() { return false; }
    /// Something of its own plays, counts down or waits to play again.
    [[nodiscard]] virtual bool busy() const { return false; }

    /// What the user must be told once the window shows, about the settings it was given.
    [[nodiscard]] virtual QStringList startupWarnings() const { return {}; }

    /// The mode this feature is, if it is one.
    [[nodiscard]] virtual std::optional<shell::ModeChoice> mode() const { return std::nullopt; }
    /// The mode's own steps after the steps common to every mode switch.
    virtual void entered() {}
    /// The mode is shown again at start-up as the last one used; by default as if entered.
    virtual void restored() { entered(); }
    /// Another mode was chosen.
    virtual void left() {}
    /// The program's texts switched language (the designer forms are retranslated already):
    /// the texts it set at run time are set again in the new language.
    virtual void languageChanged() {}

    /// Its text area that "Copy" and "Paste" reach, if it has one.
    [[nodiscard]] virtual QWidget* clipboardArea() const { return nullptr; }
    /// The font of the text areas was chosen: `byUser` from the "Font" item, otherwise the
    /// choice remembered from an earlier run.
    virtual void textFontChosen(const shell::FontChoice& font, bool byUser) {
        (void)font;
        (void)byUser;
    }
    /// The main window was enlarged, or went back to 100 %, and has scaled every control: the
    /// few the table sizes by hand are set now. `atStart` when restoring the saved enlargement.
    virtual void enlarged(const shell::ZoomStep& step, bool atStart) {
        (void)step;
        (void)atStart;
    }
};

} // namespace kalventor::app
