// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base

namespace kalventor::training {

/// The seconds counted down before the first character of a series: the countdown image
/// d, then d - 1, ... 1 is shown, one second each, and then the series goes on.
class SeriesCountdown : public QObject {
    Q_OBJECT
public:
    explicit SeriesCountdown(base::Clock& clock, QObject* parent = nullptr);
    ~SeriesCountdown() override;

    /// Counts `seconds` down (nothing happens for 0 or less) and calls `done` at the end.
    void start(int seconds, std::function<void()> done);
    /// Ends a countdown without calling its `done`.
    void cancel();
    [[nodiscard]] bool isActive() const { return m_shown > 0; }
    /// The countdown image shown (ImageChrono1..5), 0 for none.
    [[nodiscard]] int shownImage() const { return m_shown; }

Q_SIGNALS:
    /// `image` is the number of the image now shown alone, 0 when the last one is hidden.
    void imageChanged(int image);

private:
    void tick();

    std::unique_ptr<base::Timer> m_timer;
    std::function<void()> m_done;
    int m_shown = 0;
};

} // namespace kalventor::training
