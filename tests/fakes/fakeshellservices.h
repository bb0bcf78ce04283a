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
    app::UserFileFolder m_userFiles{QDir::tempPath()};
};

} // namespace kalventor::test
