// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/keyscript.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>

namespace kalventor::app::cli {

namespace {

std::optional<monitor::KeyTime> parseTime(const std::string& text) {
    double ms = 0;
    const char* end = text.data() + text.size();
    // The whole word must be a number: "12ms" stops from_chars early and is refused.
    const auto [ptr, ec] = std::from_chars(text.data(), end, ms);
    // NaN, infinity, negatives and anything over 1e12 ms are refused; 1e12 ms is 1e15 µs, well
    // inside a 64-bit count.
    if (ec != std::errc() || ptr != end || !std::isfinite(ms) || ms < 0 || ms > 1e12) {
        return std::nullopt;
    }
    // Rounded to whole microseconds: "2.5" gives 2500 µs and "0.0004" gives 0.
    return monitor::KeyTime(std::llround(ms * 1000.0));
}

std::optional<bool> parseDirection(const std::string& word) {
    if (word == "down") {
        return true;
    }
    if (word == "up") {
        return false;
    }
    return std::nullopt;
}

std::optional<KeyEvent> parseLine(const std::string& line, bool paddles) {
    std::istringstream words(line);
    std::string time;
    std::string paddle;
    std::string direction;
    std::string extra;
    words >> time;
    if (paddles) {
        words >> paddle;
    }
    words >> direction;
    // Any word past the expected ones fails the line, e.g. "10 down now"; a missing word stays
    // empty and then fails to parse below.
    if (words >> extra) {
        return std::nullopt;
    }
    const auto at = parseTime(time);
    const auto down = parseDirection(direction);
    if (!at || !down || (paddles && paddle != "dot" && paddle != "dash")) {
        return std::nullopt;
    }
    return KeyEvent{*at, *down, paddle == "dash"};
}

} // namespace

std::variant<std::vector<KeyEvent>, KeyScriptError> readKeyScript(std::istream& in, bool paddles) {
    std::vector<KeyEvent> events;
    std::string line;
    // Numbers count every line, skipped ones included, so an error names the line as it stands in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // A CR left by CRLF line ends is removed before parsing.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const auto event = parseLine(line, paddles);
        if (!event) {
            return KeyScriptError{number, paddles ? "expected '<ms> dot|dash down|up'"
                                                  : "expected '<ms> down|up'"};
        }
        // Equal times are allowed, so a key may go up and down at the same moment; only a decrease
        // is refused.
        if (!events.empty() && event->time < events.back().time) {
            return KeyScriptError{number, "the time goes back"};
        }
        events.push_back(*event);
    }
    return events;
}

} // namespace kalventor::app::cli
