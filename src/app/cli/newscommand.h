// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace kalventor::app::cli {

/// The options of `kalventor-cli news`.
struct NewsOptions {
    std::string language = "en";
    std::string url;  ///< the page to fetch instead of the agency's page for the language
    std::string html; ///< a saved page to read instead of downloading
};

/// Declares the options of the news command on `command`, storing into `options`.
void addNewsOptions(CLI::App& command, NewsOptions& options);

/// Prints the lines the file player would play from the news page, downloaded or saved.
/// Returns an ExitCode; needs a QCoreApplication for the download.
int runNews(const NewsOptions& options, std::ostream& out, std::ostream& err);

} // namespace kalventor::app::cli
