// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"
#include "app/cli/clioptions.h"
#include "app/cli/groupscommand.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        std::cout << kalventor::app::cli::cliUsage() << kalventor::app::cli::groupsUsage();
        return kalventor::app::cli::ExitOk;
    }
    if (!args.empty() && args.front() == "groups") {
        return kalventor::app::cli::groupsMain({args.begin() + 1, args.end()}, std::cout,
                                               std::cerr);
    }
    const auto parsed = kalventor::app::cli::parseCliOptions(args);
    if (const auto* error = std::get_if<kalventor::app::cli::CliError>(&parsed)) {
        std::cerr << "kalventor-cli: " << error->message << "\n";
        return kalventor::app::cli::ExitUsage;
    }
    return kalventor::app::cli::runCommand(std::get<kalventor::app::cli::CliOptions>(parsed),
                                           std::cout, std::cerr);
}
