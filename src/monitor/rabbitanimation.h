// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"

#include <QObject>
#include <memory>

namespace kalventor::monitor {

/// The kids' reward for keying the target word: the rabbit hops through pictures 1, 2 and 3
/// every 200 ms until it is stopped, and the applause plays. Picture 0 is the rabbit at
/// rest. The pictures and the sound are the view's; this only says which and when.
class RabbitAnimation : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds stepInterval{200};

    explicit RabbitAnimation(std::unique_ptr<base::Timer> timer, QObject* parent = nullptr);

    [[nodiscard]] int picture() const { return m_picture; }
    [[nodiscard]] bool running() const { return m_timer->isActive(); }

    /// The target word was keyed.
    void success();
    /// Back to rest: the timer stops, picture 0 shows, any sound stops.
    void stop();

    /// The kids' window size in pixels from the stored percentages and the display zoom.
    [[nodiscard]] static int kidsPixels(int percent, int zoomPercent) {
        return percent * zoomPercent / 100;
    }
    /// The size stored for the kids' window: pixels as a percentage of the zoom.
    [[nodiscard]] static int kidsPercent(int pixels, int zoomPercent) {
        return pixels * 100 / zoomPercent;
    }

Q_SIGNALS:
    void pictureChanged(int picture);
    void applauseRequested();
    void soundStopRequested();

private:
    void step();
    void show(int picture);

    std::unique_ptr<base::Timer> m_timer;
    int m_picture = 0;
};

} // namespace kalventor::monitor
