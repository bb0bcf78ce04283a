// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QStringDecoder>
#include <functional>
#include <memory>
#include <optional>
#include <termios.h>

class QSocketNotifier;

namespace kalventor::app::cli {

/// The quiz's answers typed on standard input, one key at a time without Enter. On a
/// terminal the line editing and echo are off while it lives (the interrupt key still
/// interrupts; the quit and suspend keys are off, so that no key leaves the terminal in
/// that state) and the terminal's settings come back when it goes. From a pipe, each
/// character is one answer as it arrives. Line ends and other control characters are not
/// answers; the end of the input, or Ctrl+D on a terminal, ends the answers.
class TerminalAnswers {
public:
    /// Starts watching `fd` on the Qt event loop.
    TerminalAnswers(int fd, std::function<void(QChar)> onAnswer, std::function<void()> onEnd);
    ~TerminalAnswers();
    TerminalAnswers(const TerminalAnswers&) = delete;
    TerminalAnswers& operator=(const TerminalAnswers&) = delete;

    [[nodiscard]] bool isTerminal() const { return m_saved.has_value(); }

private:
    void readAvailable();
    void end();

    int m_fd;
    std::function<void(QChar)> m_onAnswer;
    std::function<void()> m_onEnd;
    std::optional<termios> m_saved;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QStringDecoder m_decoder{QStringConverter::Utf8};
    bool m_ended = false;
};

} // namespace kalventor::app::cli
