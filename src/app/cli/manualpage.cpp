// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/manualpage.h"

#include "app/cli/clioptions.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <string_view>

namespace kalventor::app::cli {

namespace {

/// Running text made safe for roff: a backslash is printed, not read as an escape, and a
/// line may not start with a control character.
std::string roffText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // "\e" prints a backslash, so "a\b" becomes "a\eb".
        out += c == '\\' ? std::string("\\e") : std::string(1, c);
    }
    // Only the start of the text is checked: ".5 s" becomes "\&.5 s", where the zero-width \&
    // stops roff from reading a request.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

/// An option's name or value, where every hyphen is the minus sign a user types.
std::string roffLiteral(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A hyphen becomes "\-" so roff prints a minus a user can copy: "--wpm" is written
        // "\-\-wpm".
        out += c == '-' ? std::string("\\-") : c == '\\' ? std::string("\\e") : std::string(1, c);
    }
    return out;
}

/// The names of an option as a user writes them: "\-o", "\-\-wpm", or a positional's value.
std::string optionNames(const CLI::Option& option) {
    // A positional has no dashed name, so its type name stands in bold, e.g. "FILE|\-" for the
    // script.
    if (option.get_positional()) {
        return "\\fB" + roffLiteral(option.get_type_name()) + "\\fR";
    }
    std::string names;
    // CLI11 stores names without their dashes, so they are added here, short names first, then
    // long ones, separated by commas.
    for (const std::string& name : option.get_snames()) {
        names += (names.empty() ? "" : ", ") + std::string("\\fB\\-") + roffLiteral(name) + "\\fR";
    }
    for (const std::string& name : option.get_lnames()) {
        names +=
            (names.empty() ? "" : ", ") + std::string("\\fB\\-\\-") + roffLiteral(name) + "\\fR";
    }
    // A non-zero type size means the option takes a value, so its type name follows in italics,
    // e.g. "\fB\-\-wpm\fR \fIINT\fR"; flags have size 0 and show none.
    if (option.get_type_size() != 0) {
        names += " \\fI" + roffLiteral(option.get_type_name()) + "\\fR";
    }
    return names;
}

void writeOption(std::ostream& page, const CLI::Option& option) {
    // In a .TP paragraph the first line is the tag (the names) and the next is the indented body.
    page << ".TP\n" << optionNames(option) << "\n" << roffText(option.get_description());
    if (option.get_required()) {
        page << " (required)";
    }
    page << "\n";
}

void writeCommand(std::ostream& page, const CLI::App& command) {
    // Each subcommand gets its own subsection with a synopsis line; its description is written
    // without a closing full stop, which is added here.
    page << ".SS " << command.get_name() << "\n"
         << ".B kalventor\\-cli " << command.get_name() << "\n"
         << "[\\fIOPTIONS\\fR]\n.PP\n"
         << roffText(command.get_description()) << ".\n";
    for (const CLI::Option* option : command.get_options()) {
        writeOption(page, *option);
    }
}

void writeHeader(std::ostream& page, const CLI::App& app, const ManualPageEdition& edition) {
    // The first line is a roff comment; date and version come only from `edition`, so the same
    // edition gives the same page.
    page << ".\\\" Written by kalventor-cli-manpage from the program's own command line.\n"
         << ".TH KALVENTOR\\-CLI 1 \"" << edition.date << "\" \"Kalventor " << edition.version
         << "\" \"User Commands\"\n"
         << ".SH NAME\nkalventor\\-cli \\- play, render, decode and practise Morse code from the"
            " command line\n"
         << ".SH SYNOPSIS\n.B kalventor\\-cli\n.I COMMAND\n[\\fIOPTIONS\\fR]\n.br\n"
         << ".B kalventor\\-cli\n[\\fICOMMAND\\fR]\n.B \\-\\-help\n"
         << ".SH DESCRIPTION\n"
         << roffText(app.get_description()) << "\n.PP\n"
         << "It runs the engine of the desktop program \\fBkalventor\\fR(1) without a window,"
            " for scripts, batch rendering and practice in a terminal. Every option may be"
            " given once; values out of range are refused.\n";
}

void writeExitStatus(std::ostream& page) {
    page << ".SH EXIT STATUS\nThe same for every command; an error is one line on standard"
            " error.\n";
    for (const ExitStatus& status : exitStatuses()) {
        page << ".TP\n.B " << roffLiteral(status.code) << "\n" << roffText(status.meaning) << "\n";
    }
}

void writeClosing(std::ostream& page) {
    page << ".SH FILES\n.TP\n.I ~/.config/kalventor/kalventor.ini\n"
            "The desktop program's settings; \\fB\\-\\-settings\\fR takes its local characters"
            " and shortcuts.\n"
         << ".SH EXAMPLES\n.EX\n"
            "kalventor\\-cli render \\-\\-wpm 20 \\-\\-text \"PARIS PARIS\" \\-o paris.wav\n"
            "kalventor\\-cli groups \\-\\-set koch:5 \\-\\-seed 1 | kalventor\\-cli render"
            " \\-\\-wpm 20 \\- \\-o koch5.wav\n"
            "kalventor\\-cli render \\-\\-wpm 20 \\-\\-text \"cq de f5abc\" \\-o cq.wav &&"
            " kalventor\\-cli decode cq.wav\n"
            ".EE\n"
         << ".SH SEE ALSO\n.BR kalventor (1)\n";
}

} // namespace

std::string manualPage(const ManualPageEdition& edition) {
    // The page is built from the same definitions as a real run, so it follows every option added
    // there; the request and standard-input string only give the options somewhere to store and
    // are not read.
    CliRequest request;
    std::string standardInput;
    CLI::App app("kalventor-cli", "kalventor-cli");
    defineCommandLine(app, request, standardInput);
    // Through a const reference the const overloads are used, which return const pointers to
    // subcommands and options.
    const CLI::App& described = app;
    std::ostringstream page;
    writeHeader(page, described, edition);
    page << ".SH COMMANDS\n";
    // An empty filter takes every subcommand, in the order they were defined.
    for (const CLI::App* command : described.get_subcommands({})) {
        writeCommand(page, *command);
    }
    page << ".SH OPTIONS\n";
    // The program's own options come after the commands, then the exit status list and the closing
    // sections.
    for (const CLI::Option* option : described.get_options()) {
        writeOption(page, *option);
    }
    writeExitStatus(page);
    writeClosing(page);
    return page.str();
}

} // namespace kalventor::app::cli
