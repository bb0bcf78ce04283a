// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/beacon.h"

#include "base/clock.h"
#include "sources/textfile.h"

#include <QFileInfo>
#include <algorithm>

namespace kalventor::sources {

namespace {

void appendPart(QString& text, const QString& part) {
    // The first part stands alone, and later ones follow " = ": "CQ" then "TEST" gives "CQ =
    // TEST".
    text = text.isEmpty() ? part : text + QStringLiteral(" = ") + part;
}

/// The file's part of the text, or why it has none.
BeaconText::File readFilePart(const QString& path, QString& part) {
    // A path naming a directory fails the check too.
    if (!QFileInfo(path).isFile()) {
        return BeaconText::File::Missing;
    }
    const TextFileRead read = readTextFile(path);
    if (!read.ok()) {
        return BeaconText::File::Unreadable;
    }
    // An empty file leaves part empty and reports None, so nothing is added.
    if (read.lines.isEmpty()) {
        return BeaconText::File::None;
    }
    // measured as the lines stand in the file; sent with its line ends as word gaps
    if (read.lines.join(QStringLiteral("\r\n")).size() > beaconFileLimit) {
        return BeaconText::File::TooLong;
    }
    // Line ends become single spaces in the sent text.
    part = read.lines.join(u' ');
    return BeaconText::File::None;
}

} // namespace

BeaconText assembleBeacon(const BeaconContent& content, const MessageMemories& memories,
                          QTime now) {
    BeaconText beacon;
    QString& text = beacon.text;
    text = content.header;
    if (content.time) {
        // With an empty header the text begins " QTR "; the time part always ends with a space.
        text += text.isEmpty() ? QStringLiteral(" QTR ") : QStringLiteral(" = QTR ");
        text += now.toString(QStringLiteral("HH:mm")) + u' ';
    }
    // Memories are numbered from 1, while their flags are indexed from 0.
    for (int number = 1; number <= MessageMemories::count; ++number) {
        if (content.messages.at(static_cast<std::size_t>(number - 1)) &&
            !memories.isEmpty(number)) {
            appendPart(text, memories.text(number));
        }
    }
    if (!content.textFile.isEmpty()) {
        QString part;
        // The outcome is kept even when no part is added, so the caller can report it while the
        // other parts are still sent.
        beacon.file = readFilePart(content.textFile, part);
        if (!part.isEmpty()) {
            appendPart(text, part);
        }
    }
    if (!content.end.isEmpty()) {
        appendPart(text, content.end);
    }
    return beacon;
}

int BeaconPeriod::positionOf(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    const auto* found = std::find(minutes.begin(), minutes.end(), value);
    // For example, "30" is found at index 4 and gives position 5, while "7" or "abc" gives 1,
    // which is 5 minutes.
    return ok && found != minutes.end() ? static_cast<int>(found - minutes.begin()) + 1 : 1;
}

int BeaconPeriod::minutesAt(int position) {
    // Out-of-range positions are clamped: 0 gives 5 minutes and 9 gives 60.
    const int index = std::clamp(position, 1, static_cast<int>(minutes.size())) - 1;
    return minutes.at(static_cast<std::size_t>(index));
}

BeaconSchedule::BeaconSchedule(base::Clock& clock, std::function<void()> send)
    : m_timer(clock.createTimer()), m_send(std::move(send)) {
    // The timer is single-shot because expired restarts it itself.
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { expired(); });
}

BeaconSchedule::~BeaconSchedule() = default;

void BeaconSchedule::setRunning(bool running) {
    m_running = running;
    if (running) {
        // Calling this again while running restarts the wait for a full period.
        m_timer->start(m_period);
    } else {
        m_timer->stop();
    }
}

void BeaconSchedule::setPeriod(std::chrono::minutes period) {
    m_period = period;
    if (m_running) {
        m_timer->start(m_period);
    }
}

void BeaconSchedule::expired() {
    // restarted first: the next beacon is due a period after this one began
    if (m_running) {
        m_timer->start(m_period);
    }
    // The send comes after the restart, so a send that stops the schedule also stops the timer
    // just started.
    m_send();
}

} // namespace kalventor::sources
