// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/shellservices.h"

#include <functional>

class QWidget;

namespace kalventor::shell {
class HelpDispatcher;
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

    /// The language checked in the window's Language menu, and the one whose translation
    /// is installed.
    struct Languages {
        std::function<QChar()> checked;
        std::function<QChar()> applied;
    };

    /// `window` parents the desktop's dialogs. `ownFolder`: a portable copy's folder for
    /// the user's files; empty when installed. `askText` stands in for the desktop's input
    /// dialog when given.
    WindowShellServices(QWidget& window, Languages languages, shell::MessageDialog& dialog,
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
    QWidget& m_window;
    Languages m_languages;
    shell::MessageDialog& m_dialog;
    shell::HelpDispatcher& m_help;
    mutable base::LocalizedTexts m_texts;
    mutable QChar m_textsLanguage;
    bool m_beepMuted = false;
    UserFileFolder m_userFiles;
    TextQuestion m_askText;
};

} // namespace kalventor::app
