// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

class QMainWindow;

namespace kalventor::shell {

/// Completes the main menu built by the form where a form file cannot say it: submenus that
/// carry a check mark or a shortcut of their own, the keyboard-only commands hidden from the
/// menu bar, and the check marks a submenu shows while one of its later choices is selected. Every
/// submenu's action takes the submenu's object name so that all items are found the same way.
void finishMainMenu(QMainWindow& window);

} // namespace kalventor::shell
