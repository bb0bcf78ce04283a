// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class LessonHelpWindow;
}

namespace kalventor::training {

/// The small window that explains the lesson list of the chosen-character panel: how to
/// pick and edit a lesson, and where the other set of lessons is chosen.
class LessonHelpWindow : public QWidget {
    Q_OBJECT
public:
    /// `parent` is the main window; the help stays above it.
    explicit LessonHelpWindow(QWidget* parent = nullptr);
    ~LessonHelpWindow() override;

    /// Hidden if shown; otherwise shown centred on `anchor`.
    void toggle(const QWidget& anchor);

Q_SIGNALS:
    /// "More help": the help file's topic on lessons is wanted.
    void moreHelpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::LessonHelpWindow> m_ui;
};

} // namespace kalventor::training
