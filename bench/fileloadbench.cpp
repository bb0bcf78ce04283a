// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Loads a file of 10000 long lines into the File mode's player and panel as choosing it
// does, then highlights a played part near its end, and prints how long each step takes
// (target: under 0.5 s together).
#include "audio/playbackengine.h"
#include "base/qtclock.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "sources/fileplayer.h"
#include "sources/textfile.h"
#include "sources/views/filepanel.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

// Times one call of `run` on the steady clock, in milliseconds.
template <typename F> double millisecondsOf(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

constexpr int lines = 10000;
constexpr int lineLength = 200;

} // namespace

int main(int argc, char* argv[]) {
    // Set before QApplication exists, so that the panel can be built and shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        QByteArray line;
        for (int i = 0; i < lineLength; ++i) {
            // Every sixth character is a space, the rest cycle through the alphabet: 200
            // characters plus CRLF, 202 bytes per line.
            line += (i % 6 == 5) ? ' ' : static_cast<char>('a' + i % 26);
        }
        line += "\r\n";
        // The file is closed at the end of this block, so it is complete before it is read.
        for (int i = 0; i < lines; ++i) {
            file.write(line);
        }
    }
    const auto table = kalventor::morse::MorseTable::standardTable();
    kalventor::base::RandomGenerator random(1);
    kalventor::audio::PlaybackEngine engine(table, random);
    kalventor::base::QtClock clock;
    kalventor::sources::FilePlayer player(engine, clock);
    kalventor::sources::FilePanel panel;
    // The panel is shown so that the processed events include its layout and painting, which are
    // then part of the timed steps.
    panel.resize(400, 400);
    panel.show();

    kalventor::sources::TextFileRead read;
    const double readMs = millisecondsOf([&] { read = kalventor::sources::readTextFile(path); });
    const double loadMs = millisecondsOf([&] {
        // The player takes the lines first; the panel is then given the player's box text and a
        // selection at its start.
        player.load(read.lines);
        panel.showFile(path, player.boxText());
        panel.select(0, 0);
        // Runs the queued events inside the timed span, so the shown time includes the panel's
        // reaction.
        QApplication::processEvents();
    });
    // Counts 201 per line: 10000 × 201 − 5 × 201 = 2,008,995, five lines before the end.
    const int nearEnd = lines * (lineLength + 1) - 5 * (lineLength + 1);
    const double highlightMs = millisecondsOf([&] {
        panel.select(nearEnd, 1000);
        QApplication::processEvents();
    });
    // The total sums the three timed steps, measured against the 500 ms target.
    std::printf("file of %d lines of %d characters: read %.1f ms, shown %.1f ms, first "
                "highlight near the end %.1f ms, total %.1f ms (target < 500 ms)\n",
                lines, lineLength, readMs, loadMs, highlightMs, readMs + loadMs + highlightMs);
    return 0;
}
