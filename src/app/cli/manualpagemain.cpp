// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Writes the manual page of kalventor-cli to standard output, at build time.
#include "app/cli/manualpage.h"

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: kalventor-cli-manpage VERSION DATE\n";
        return 2;
    }
    std::cout << kalventor::app::cli::manualPage({argv[1], argv[2]});
    return std::cout.good() ? 0 : 1;
}
