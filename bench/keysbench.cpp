// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// kalventor-cli keys on a long script: a straight-key script of about 200,000 events (text
// keyed at 20 wpm with some unsteadiness) decoded by the fixed-threshold and the adaptive
// classifiers, and a paddle script through the keyer; prints events per second for each.
#include "app/cli/keyscommand.h"
#include "morse/morsetable.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>

using kalventor::app::cli::decodeKeys;
using kalventor::app::cli::KeysOptions;

namespace {

struct Script {
    std::string text;
    int events = 0;
};

Script straightScript(int wantedEvents) {
    const auto& table = kalventor::morse::MorseTable::standardTable();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_real_distribution<double> unsteady(0.85, 1.15);
    std::ostringstream out;
    double t = 0;
    const double dot = 60.0; // 20 wpm
    Script script;
    while (script.events < wantedEvents) {
        for (int k = 0; k < 5; ++k) {
            for (const char sign : table.code(static_cast<std::uint8_t>('A' + letter(random)))) {
                const double length = (sign == '.' ? dot : 3 * dot) * unsteady(random);
                out << t << " down\n" << t + length << " up\n";
                t += length + dot * unsteady(random);
                script.events += 2;
            }
            t += 2 * dot;
        }
        t += 4 * dot;
    }
    script.text = out.str();
    return script;
}

Script paddleScript(int wantedEvents) {
    std::ostringstream out;
    Script script;
    double t = 0;
    while (script.events < wantedEvents) {
        // a squeeze, then a dash alone, then a rest that closes the word
        out << t << " dot down\n" << t + 20 << " dash down\n";
        out << t + 400 << " dot up\n" << t + 400 << " dash up\n";
        out << t + 700 << " dash down\n" << t + 760 << " dash up\n";
        t += 2500;
        script.events += 6;
    }
    script.text = out.str();
    return script;
}

void measure(const char* name, const Script& script, const KeysOptions& options) {
    std::istringstream in(script.text);
    std::ostringstream out;
    std::ostringstream err;
    const auto start = std::chrono::steady_clock::now();
    decodeKeys(options, in, out, err);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-10s %7d events in %6.3f s: %10.0f events/s (%zu characters shown)\n", name,
                script.events, seconds, script.events / seconds, out.str().size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Script straight = straightScript(200000);
    KeysOptions options;
    options.wpm = 20;
    measure("straight", straight, options);
    options.adaptive = true;
    measure("adaptive", straight, options);
    options.adaptive = false;
    options.paddles = true;
    measure("paddles", paddleScript(200000), options);
    return 0;
}
