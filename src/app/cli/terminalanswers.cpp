// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/terminalanswers.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <unistd.h>

namespace kalventor::app::cli {

namespace {

// Ends the answers only on a terminal; from a pipe, a 0x04 byte is a control character and is
// dropped like the others.
constexpr char16_t endOfTransmission = 0x04; // Ctrl+D

} // namespace

TerminalAnswers::TerminalAnswers(int fd, std::function<void(QChar)> onAnswer,
                                 std::function<void()> onEnd)
    : m_fd(fd), m_onAnswer(std::move(onAnswer)), m_onEnd(std::move(onEnd)) {
    termios settings{};
    // Only a terminal whose settings can be read is changed; m_saved then holds the old settings,
    // and isTerminal depends on it.
    if (isatty(fd) != 0 && tcgetattr(fd, &settings) == 0) {
        m_saved = settings;
        settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        // VMIN 1 with VTIME 0 makes each read return as soon as one byte is there, with no wait
        // for Enter.
        settings.c_cc[VMIN] = 1;
        settings.c_cc[VTIME] = 0;
        // ISIG is left on, so the interrupt key still sends SIGINT; only the quit and suspend keys
        // are turned off.
        settings.c_cc[VQUIT] = _POSIX_VDISABLE;
        settings.c_cc[VSUSP] = _POSIX_VDISABLE;
        (void)tcsetattr(fd, TCSANOW, &settings);
    }
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readAvailable(); });
}

TerminalAnswers::~TerminalAnswers() {
    // The notifier goes first so no read is triggered once the old settings are back.
    m_notifier.reset();
    if (m_saved) {
        (void)tcsetattr(m_fd, TCSANOW, &*m_saved);
    }
}

void TerminalAnswers::readAvailable() {
    std::array<char, 256> bytes{};
    const ssize_t n = ::read(m_fd, bytes.data(), bytes.size());
    // EINTR and EAGAIN are transient and ignored; a zero read means end of input, and any other
    // error ends the answers too.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (n <= 0) {
        end();
        return;
    }
    // The decoder keeps state, so a UTF-8 character split across two reads is decoded once the
    // rest arrives.
    const QString text = m_decoder.decode(QByteArrayView(bytes.data(), n));
    for (const QChar c : text) {
        // Checked per character, so nothing after Ctrl+D reaches onAnswer.
        if (m_ended) {
            return;
        }
        if (c == QChar(endOfTransmission) && isTerminal()) {
            end();
        } else if (c.unicode() >= 0x20 && c.unicode() != 0x7F) {
            m_onAnswer(c);
        }
    }
}

void TerminalAnswers::end() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    // Disabling the notifier stops further reads; the m_ended guard lets onEnd run only once.
    m_notifier->setEnabled(false);
    m_onEnd();
}

} // namespace kalventor::app::cli
