// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/modeswitcher.h"

#include <utility>

namespace kalventor::app {

// The show callback is called on every switch, restore and switch-back, so it alone decides which
// panel the window shows.
ModeSwitcher::ModeSwitcher(ShowMode showMode, QObject* parent)
    : QObject(parent), m_showMode(std::move(showMode)) {}

void ModeSwitcher::setSteps(shell::ModeChoice mode, ModeSteps steps) {
    m_steps[mode] = std::move(steps);
}

void ModeSwitcher::switchTo(shell::ModeChoice mode) {
    show(mode, false);
}

void ModeSwitcher::restoreTo(shell::ModeChoice mode) {
    show(mode, true);
}

void ModeSwitcher::show(shell::ModeChoice mode, bool restoring) {
    const auto previous = m_steps.find(m_current);
    // A left step runs only when the mode really changes. Choosing the mode already shown runs no
    // left step, but it still shows that mode and runs its entered or restored step again.
    if (m_current != mode && previous != m_steps.end() && previous->second.left) {
        previous->second.left();
    }
    m_previous = m_current;
    m_current = mode;
    m_showMode(mode);
    const auto own = m_steps.find(mode);
    if (own == m_steps.end()) {
        return;
    }
    // The restored step falls back to entered when the mode has none. For example,
    // restoreTo(Monitoring) with only entered set runs entered.
    const auto& step =
        restoring && own->second.restored ? own->second.restored : own->second.entered;
    if (step) {
        step();
    }
}

// Only one step back is kept because m_previous is not updated here, so a second switchBack shows
// the same mode again. No left, entered or restored step runs.
void ModeSwitcher::switchBack() {
    m_current = m_previous;
    m_showMode(m_current);
}

void ModeSwitcher::restoreLastChoice(int lastChoice) {
    constexpr int firstRestored = 2;
    constexpr int lastRestored = 6;
    // A stored 4 restores mode 4. A 1, a 7, a negative or any other value outside 2..6 restores
    // Alphabet.
    if (lastChoice >= firstRestored && lastChoice <= lastRestored) {
        restoreTo(static_cast<shell::ModeChoice>(lastChoice));
    } else {
        restoreTo(shell::ModeChoice::Alphabet);
    }
}

} // namespace kalventor::app
