// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "sources/messagememories.h"

#include <QString>
#include <QTime>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base

namespace kalventor::sources {

/// What the beacon sends, as its window sets it.
struct BeaconContent {
    QString header;
    bool time = false; ///< "QTR hh:mm"
    std::array<bool, MessageMemories::count> messages{};
    QString textFile;
    QString end;
};

/// An assembled beacon: the text to send (empty: nothing to send) and how its file went.
struct BeaconText {
    enum class File {
        None,       ///< no file named, or it was read and added
        Missing,    ///< "Pathname or filename error"
        Unreadable, ///< "Opening file error"
        TooLong,    ///< "1000 characters max"
    };
    QString text;
    File file = File::None;
};

/// The most characters of a text file the beacon adds to its text.
inline constexpr int beaconFileLimit = 1000;

/// Puts the beacon's text together from its parts, joined by " = ": the header, the time
/// at `now`, the checked memories that hold a text, the text file (read afresh) and the end
/// text. A file that is missing, unreadable or too long is left out.
[[nodiscard]] BeaconText assembleBeacon(const BeaconContent& content,
                                        const MessageMemories& memories, QTime now);

/// The beacon's periods, by the position of its up-down (1..6).
class BeaconPeriod {
public:
    static constexpr std::array<int, 6> minutes{5, 10, 15, 20, 30, 60};

    /// The position of a stored period text; a text that is not one of the periods is 5 min.
    [[nodiscard]] static int positionOf(const QString& text);
    /// Minutes of a position, clamped to 1..6.
    [[nodiscard]] static int minutesAt(int position);
};

/// Sends the beacon once every period while it runs: the first one a period after it is
/// started, each next one a period after the previous one began, however long it plays.
class BeaconSchedule {
public:
    BeaconSchedule(base::Clock& clock, std::function<void()> send);
    ~BeaconSchedule();
    BeaconSchedule(const BeaconSchedule&) = delete;
    BeaconSchedule& operator=(const BeaconSchedule&) = delete;

    void setRunning(bool running);
    [[nodiscard]] bool running() const { return m_running; }
    /// A running schedule counts the new period from now.
    void setPeriod(std::chrono::minutes period);
    [[nodiscard]] std::chrono::minutes period() const { return m_period; }

private:
    void expired();

    std::unique_ptr<base::Timer> m_timer;
    std::function<void()> m_send;
    std::chrono::minutes m_period{5};
    bool m_running = false;
};

} // namespace kalventor::sources
