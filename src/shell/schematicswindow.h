// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>

namespace kalventor::shell {

/// "Schematics": the wiring of the keying interface between the serial port and the
/// transmitter, and of the key paddle back to the port's status lines.
class SchematicsWindow : public QWidget {
    Q_OBJECT
public:
    /// The drawing in the program's resources.
    static constexpr const char* drawing = ":/kalventor/schematics.svg";

    explicit SchematicsWindow(QWidget* parent = nullptr);
    /// Shows the window, or brings it to the front when it is shown.
    void MenuSchematicsClick();
};

} // namespace kalventor::shell
