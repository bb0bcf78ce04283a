// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/modechoice.h"

#include <QObject>
#include <functional>
#include <map>

namespace kalventor::app {

/// A mode's own steps around the switch that every mode shares.
struct ModeSteps {
    std::function<void()> entered;  ///< after the shared steps, when this mode is chosen
    std::function<void()> left;     ///< when another mode is chosen while this one is shown
    std::function<void()> restored; ///< in place of `entered` when restored at start-up
};

/// Runs the steps every mode switch shares and the chosen mode's own, and restores the
/// last mode at the first show.
class ModeSwitcher : public QObject {
    Q_OBJECT
public:
    /// Shows a mode's panel in the window.
    using ShowMode = std::function<void(shell::ModeChoice)>;

    explicit ModeSwitcher(ShowMode showMode, QObject* parent = nullptr);

    void setSteps(shell::ModeChoice mode, ModeSteps steps);
    void switchTo(shell::ModeChoice mode);
    /// As switchTo, with the mode's restore step in place of its entered step.
    void restoreTo(shell::ModeChoice mode);
    /// The mode just entered could not be shown (no file chosen): the one before it is
    /// shown again, without its steps, as if nothing had happened.
    void switchBack();
    /// The first show: `LASTCHOICE` 2..6 is restored; 1 and 7 (Monitoring) start in Alphabet.
    void restoreLastChoice(int lastChoice);
    [[nodiscard]] int lastChoice() const { return static_cast<int>(m_current); }

private:
    void show(shell::ModeChoice mode, bool restoring);

    ShowMode m_showMode;
    std::map<shell::ModeChoice, ModeSteps> m_steps;
    shell::ModeChoice m_current = shell::ModeChoice::Alphabet;
    shell::ModeChoice m_previous = shell::ModeChoice::Alphabet;
};

} // namespace kalventor::app
