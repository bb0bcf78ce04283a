// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/newscommand.h"

#include "app/cli/boundedinput.h"
#include "app/cli/clicommands.h"
#include "sources/newsdownload.h"
#include "sources/newspage.h"

#include <CLI/CLI.hpp>
#include <QEventLoop>
#include <ostream>

namespace kalventor::app::cli {

namespace {

// If the extraction's result is not Ok, it is printed as a number and nothing else is written.
// Otherwise every line is printed, and a stream that failed by the flush turns the exit into
// ExitFailure.
int printLines(const sources::NewsExtraction& extraction, std::ostream& out, std::ostream& err) {
    if (extraction.result != sources::NewsExtraction::Result::Ok) {
        err << "kalventor-cli: no headlines in the page (code "
            << static_cast<int>(extraction.result) << ")\n";
        return ExitFailure;
    }
    for (const QString& line : extraction.lines) {
        out << line.toStdString() << '\n';
    }
    out.flush();
    return out ? ExitOk : ExitFailure;
}

int readSavedPage(const std::string& path, std::ostream& out, std::ostream& err) {
    // a saved page is held to the size a downloaded one may have
    const BoundedInput page = readBounded(path, sources::NewsDownload::defaultLimits.maxBytes);
    if (page.error) {
        err << "kalventor-cli: " << *page.error << "\n";
        return ExitFailure;
    }
    // A saved page goes through the same extraction as a downloaded one, so both sources print
    // alike.
    return printLines(sources::NewsExtraction::fromPage(QByteArray::fromStdString(page.bytes)), out,
                      err);
}

} // namespace

// CLI11 rejects any --lang outside the five listed codes before runNews runs. Giving both --url
// and --html is a usage error.
void addNewsOptions(CLI::App& command, NewsOptions& options) {
    command.add_option("--lang", options.language, "language of the page (default en)")
        ->check(CLI::IsMember({"en", "fr", "es", "de", "pt"}));
    auto* url = command.add_option("--url", options.url, "fetch this page instead");
    command.add_option("--html", options.html, "read a saved page instead of downloading")
        ->excludes(url);
}

int runNews(const NewsOptions& options, std::ostream& out, std::ostream& err) {
    // A saved page is read without any network access. The language and URL options are then
    // unused.
    if (!options.html.empty()) {
        return readSavedPage(options.html, out, err);
    }
    // Without --url, the address is built from the default host and the chosen language.
    const QString address =
        options.url.empty()
            ? sources::NewsPages::address(QString::fromLatin1(sources::NewsPages::defaultHost),
                                          QString::fromStdString(options.language))
            : QString::fromStdString(options.url);
    sources::NewsDownload download;
    sources::NewsDownload::Outcome outcome;
    // The download reports through its finished signal. A local event loop turns that into a
    // blocking call: the lambda stores the outcome and quits the loop.
    QEventLoop loop;
    QObject::connect(&download, &sources::NewsDownload::finished, &loop,
                     [&](const sources::NewsDownload::Outcome& result) {
                         outcome = result;
                         loop.quit();
                     });
    download.start(address);
    // The loop is entered only while the download runs. A start that is not running would
    // otherwise leave exec() waiting for a quit that may never come.
    if (download.running()) {
        loop.exec();
    }
    // A failed download that still yielded lines is printed. Only a failure with no lines reports
    // the error against the address.
    if (!outcome.ok && outcome.extraction.lines.isEmpty()) {
        err << "kalventor-cli: " << address.toStdString() << ": " << outcome.error.toStdString()
            << "\n";
        return ExitFailure;
    }
    return printLines(outcome.extraction, out, err);
}

} // namespace kalventor::app::cli
