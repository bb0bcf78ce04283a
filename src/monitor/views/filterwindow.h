// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/bandpassfilter.h"

#include <QPoint>
#include <QWidget>
#include <memory>

namespace Ui {
class FilterWindow;
}

namespace kalventor::monitor {

/// "AUDIO FILTER SETTING" (`UnitFilter`): the band-pass filter's centre and bandwidth and
/// its on/off box, for the sound-card decoder. Remembers where it was closed.
class FilterWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int helpTopic = 30;

    explicit FilterWindow(QWidget* parent = nullptr);
    ~FilterWindow() override;

    void setSettings(const FilterSettings& settings);
    [[nodiscard]] FilterSettings settings() const;
    /// Where it was last closed; unset (-1, -1) before that.
    [[nodiscard]] QPoint lastPlace() const { return m_place; }
    void setLastPlace(QPoint place) { m_place = place; }
    /// Shows the window at its last place.
    void showAtLastPlace();

Q_SIGNALS:
    /// The centre or the bandwidth was changed by the user.
    void valuesChanged(kalventor::monitor::FilterSettings settings);
    void activeToggled(bool active);
    void helpRequested(int topic);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::FilterWindow> m_ui;
    QPoint m_place{-1, -1};
};

} // namespace kalventor::monitor
