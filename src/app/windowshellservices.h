// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/shellservices.h"

#include <functional>

namespace kalventor::shell {
class HelpDispatcher;
class MainWindow;
class MessageDialog;
} // namespace kalventor::shell

namespace kalventor::app {

/// The shell services of the program's main window: its dialog, its help and its Language
/// menu.
class WindowShellServices final : public ShellServices {
public:
    /// Asks for a line of text; tests answer in its place.
    using TextQuestion =
        std::function<std::optional<QString>(const QString& question, const QString& initial)>;

    /// `ownFolder`: a portable copy's folder for the user's files; empty when installed.
    /// `askText` stands in for the desktop's input dialog when given.
    WindowShellServices(shell::MainWindow& window, shell::MessageDialog& dialog,
                        shell::HelpDispatcher& help, const QString& ownFolder,
                        TextQuestion askText = {});

    void warn(const QString& text) override;
    void inform(const QString& text) override;
    [[nodiscard]] bool warnWithOptOut(const QString& text) override;
    [[nodiscard]] bool ask(const QString& question) override;
    [[nodiscard]] std::optional<QString> askText(const QString& question,
                                                 const QString& initial) override;
    void beep() override;
    void setBeepMuted(bool muted) override { m_beepMuted = muted; }
    void openHelp(int topic) override;
    [[nodiscard]] QChar language() const override;
    [[nodiscard]] const base::LocalizedTexts& texts() const override;
    [[nodiscard]] UserFileFolder& userFiles() override { return m_userFiles; }

private:
    shell::MainWindow& m_window;
    shell::MessageDialog& m_dialog;
    shell::HelpDispatcher& m_help;
    mutable base::LocalizedTexts m_texts;
    mutable QChar m_textsLanguage;
    bool m_beepMuted = false;
    UserFileFolder m_userFiles;
    TextQuestion m_askText;
};

} // namespace kalventor::app
