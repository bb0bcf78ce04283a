// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/keyinputs.h"

#include <QWidget>
#include <array>
#include <memory>

class QButtonGroup;
class QLabel;

namespace Ui {
class KeyerLinesBox;
}

namespace kalventor::monitor {

/// The key lines of the serial port (GroupBoxkeyerCom: the DOT and DASH lines, whose labels
/// light up while a line is on) and the keyer's power (GroupBoxKeyerPower: DTR, RTS and the
/// "on" toggle), shown in the port panel. Its form is keyerlinesbox.ui.
class KeyerLinesBox : public QWidget {
    Q_OBJECT
public:
    explicit KeyerLinesBox(QWidget* parent = nullptr);
    ~KeyerLinesBox() override;

    void showLines(const ComKeyLines& lines);
    void showPowerLines(const KeyerPowerLines& lines);
    void setPowerDown(bool down);
    [[nodiscard]] bool powerDown() const;
    /// The DOT and DASH groups and the power boxes are usable with the COM keyer port only.
    void setComControlsEnabled(bool enabled);
    /// A line's label: green while on, red once it went off.
    void showLineState(ComLine line, bool on);
    [[nodiscard]] QString lineColour(ComLine line) const;

Q_SIGNALS:
    void dotLineChosen(kalventor::monitor::ComLine line);
    void dashLineChosen(kalventor::monitor::ComLine line);
    void powerLineClicked(bool dtr, bool on);
    void powerToggled(bool down);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The texts of the language installed.
    void retranslate();
    void connectControls();

    std::unique_ptr<Ui::KeyerLinesBox> m_ui;
    QButtonGroup* m_dot;
    QButtonGroup* m_dash;
    std::array<QLabel*, 3> m_lineLabels{};
};

} // namespace kalventor::monitor
