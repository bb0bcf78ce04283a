// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/shellservices.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <optional>

namespace kalventor::test {

/// Shell services for tests: warnings, questions, beeps and help topics are recorded, and
/// every question gets the answer the test set.
class FakeShellServices final : public app::ShellServices {
public:
    /// `userFolder`: where the user's files go.
    explicit FakeShellServices(const QString& userFolder = QDir::tempPath())
        : m_userFiles(userFolder) {}

    void warn(const QString& text) override { warnings << text; }
    void inform(const QString& text) override { information << text; }
    [[nodiscard]] bool warnWithOptOut(const QString& text) override {
        warnings << text;
        return optOut;
    }
    [[nodiscard]] bool ask(const QString& question) override {
        questions << question;
        return answer;
    }
    [[nodiscard]] std::optional<QString> askText(const QString& question,
                                                 const QString& initial) override {
        questions << question;
        textsOffered << initial;
        return textAnswer;
    }
    void beep() override {
        if (!beepMuted) {
            ++beeps;
        }
    }
    void setBeepMuted(bool muted) override { beepMuted = muted; }
    void openHelp(int topic) override { helpTopics << topic; }
    [[nodiscard]] QChar language() const override { return languageLetter; }
    [[nodiscard]] const base::LocalizedTexts& texts() const override { return m_texts; }
    [[nodiscard]] app::UserFileFolder& userFiles() override { return m_userFiles; }

    QStringList warnings;
    QStringList information;
    QStringList questions;
    QStringList textsOffered;          ///< what askText started from
    std::optional<QString> textAnswer; ///< none: askText is cancelled
    QList<int> helpTopics;
    int beeps = 0;
    bool beepMuted = false;
    bool answer = true;
    bool optOut = false; ///< the answer to warnWithOptOut
    QChar languageLetter = QChar(u'E');

private:
    base::LocalizedTexts m_texts;
    app::UserFileFolder m_userFiles;
};

/// Hands the program shell services the test keeps: the program owns the link, the test
/// the services it leads to.
class ShellServicesLink final : public app::ShellServices {
public:
    explicit ShellServicesLink(app::ShellServices& target) : m_target(target) {}

    void warn(const QString& text) override { m_target.warn(text); }
    void inform(const QString& text) override { m_target.inform(text); }
    [[nodiscard]] bool warnWithOptOut(const QString& text) override {
        return m_target.warnWithOptOut(text);
    }
    [[nodiscard]] bool ask(const QString& question) override { return m_target.ask(question); }
    [[nodiscard]] std::optional<QString> askText(const QString& question,
                                                 const QString& initial) override {
        return m_target.askText(question, initial);
    }
    void beep() override { m_target.beep(); }
    void setBeepMuted(bool muted) override { m_target.setBeepMuted(muted); }
    void openHelp(int topic) override { m_target.openHelp(topic); }
    [[nodiscard]] QChar language() const override { return m_target.language(); }
    [[nodiscard]] const base::LocalizedTexts& texts() const override { return m_target.texts(); }
    [[nodiscard]] app::UserFileFolder& userFiles() override { return m_target.userFiles(); }

private:
    app::ShellServices& m_target;
};

} // namespace kalventor::test
