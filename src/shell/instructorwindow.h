// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/instructorrestrictions.h"

#include <QWidget>
#include <memory>

namespace Ui {
class InstructorWindow;
}

namespace kalventor::shell {

/// The instructor window: the four restriction boxes, the password field and its two red
/// messages, the box that inhibits instructor mode, OK and Cancel. It shows what it is told
/// and announces the buttons; closing it from its title bar is Cancel.
class InstructorWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int helpTopic = 3;

    explicit InstructorWindow(QWidget* parent = nullptr);
    ~InstructorWindow() override;

    /// The show step: the boxes as `boxes`, both red messages hidden, the inhibit box
    /// unchecked and the password field empty.
    void showFor(const InstructorRestrictions& boxes);
    [[nodiscard]] InstructorRestrictions boxes() const;
    void setBoxes(const InstructorRestrictions& boxes);
    [[nodiscard]] QString typedPassword() const;
    [[nodiscard]] bool inhibitChecked() const;
    /// "Please create a password to accept limitations".
    void showCreatePassword();
    /// "Incorrect password".
    void showIncorrectPassword();
    /// OK is refused for a while after a wrong password.
    void setOkEnabled(bool enabled);

Q_SIGNALS:
    void okClicked();
    void cancelClicked();
    void helpRequested(int topic);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::InstructorWindow> m_ui;
};

} // namespace kalventor::shell
