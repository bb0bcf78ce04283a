// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/windowshellservices.h"

#include "shell/helpdispatcher.h"
#include "shell/messagedialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace kalventor::app {

// Keeps references to `window`, `dialog` and `help`, so all three must outlive this object;
// `languages` and `askText` are moved in, and the user file folder is built from `ownFolder`.
WindowShellServices::WindowShellServices(QWidget& window, Languages languages,
                                         shell::MessageDialog& dialog, shell::HelpDispatcher& help,
                                         const QString& ownFolder, TextQuestion askText)
    : m_window(window), m_languages(std::move(languages)), m_dialog(dialog), m_help(help),
      m_userFiles(ownFolder), m_askText(std::move(askText)) {}

void WindowShellServices::warn(const QString& text) {
    m_dialog.Message_Warning(text);
}

void WindowShellServices::inform(const QString& text) {
    m_dialog.inform(text);
}

bool WindowShellServices::warnWithOptOut(const QString& text) {
    return m_dialog.warnWithOptOut(text);
}

bool WindowShellServices::ask(const QString& question) {
    return m_dialog.askYesNo(question) == shell::MessageDialog::yes;
}

std::optional<QString> WindowShellServices::askText(const QString& question,
                                                    const QString& initial) {
    // A TextQuestion given at construction answers in place of the dialog, and no window opens.
    if (m_askText) {
        return m_askText(question, initial);
    }
    bool accepted = false;
    QString text = QInputDialog::getText(&m_window, QApplication::applicationDisplayName(),
                                         question, QLineEdit::Normal, initial, &accepted);
    // A cancelled dialog gives nullopt, while an accepted empty line gives an empty string, so
    // callers can tell the two apart.
    return accepted ? std::optional(text) : std::nullopt;
}

void WindowShellServices::beep() {
    // setBeepMuted() only sets this flag, so a muted beep is dropped without a sound.
    if (!m_beepMuted) {
        QApplication::beep();
    }
}

void WindowShellServices::openHelp(int topic) {
    m_help.openTopic(topic);
}

QChar WindowShellServices::language() const {
    // Reports the item checked in the menu; texts() follows the applied translation instead, and
    // the two may differ.
    return m_languages.checked();
}

const base::LocalizedTexts& WindowShellServices::texts() const {
    // the table follows the translation the language switch installed
    if (const QChar current = m_languages.applied(); current != m_textsLanguage) {
        m_texts = base::LocalizedTexts::current();
        m_textsLanguage = current;
    }
    return m_texts;
}

} // namespace kalventor::app
