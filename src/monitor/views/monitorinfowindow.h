// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class MonitorInfoWindow;
}

namespace kalventor::monitor {

/// Keying hints for the Monitoring mode: which port, where the mouse goes, the CTRL key's
/// focus, the key's supply, adjusting the speed and the two error signs. "More help" and "?"
/// ask for the mode's help topic; OK closes.
class MonitorInfoWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int helpTopic = 30;

    explicit MonitorInfoWindow(QWidget* parent = nullptr);
    ~MonitorInfoWindow() override;

    /// Shows it over the middle of `over`, or hides it when it is shown.
    void toggle(const QWidget& over);

Q_SIGNALS:
    void helpRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::MonitorInfoWindow> m_ui;
};

} // namespace kalventor::monitor
