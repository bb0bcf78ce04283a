// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"
#include "app/cli/interruptwatch.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

/// Keeps a closed standard stream closed for this program's purposes: a descriptor that
/// fails every read and write with EBADF takes its number, so that no file opened later
/// (Qt's own included) is taken for it.
void holdClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            (void)open("/dev/null", O_PATH); // inherited on purpose, like the stream it holds
        }
    }
}

/// Writes `text` to standard output; 0 or the error number.
int writeStandardOutput(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    holdClosedStandardStreams();
    // A reader that went away is a write error like any other, reported with exit code 1.
    std::signal(SIGPIPE, SIG_IGN);
    const QCoreApplication application(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // What the commands print is short; written at the end, its errors are known exactly.
    std::ostringstream out;
    const auto outcome = kalventor::app::cli::runCli(args, out, std::cerr);
    if (outcome.signal != 0) {
        kalventor::app::cli::InterruptWatch::raiseAgain(outcome.signal);
    }
    if (const int error = writeStandardOutput(out.str()); error != 0) {
        std::cerr << "kalventor-cli: cannot write standard output: " << std::strerror(error)
                  << "\n";
        return kalventor::app::cli::ExitFailure;
    }
    return outcome.exitCode;
}
