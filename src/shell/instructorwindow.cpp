// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/instructorwindow.h"

#include "base/views/windowplacing.h"
#include "ui_instructorwindow.h"

#include <QCloseEvent>
#include <QEvent>

namespace kalventor::shell {

// Both red messages start hidden. Return in the password field clicks OK, so it follows the same
// okClicked path, and click() does nothing while OK is disabled.
InstructorWindow::InstructorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::InstructorWindow>()) {
    m_ui->setupUi(this);
    m_ui->LabelIncorrectPassword->hide();
    m_ui->LabelPassword->hide();
    connect(m_ui->BitBtnOK, &QPushButton::clicked, this, &InstructorWindow::okClicked);
    connect(m_ui->EditPassword, &QLineEdit::returnPressed, m_ui->BitBtnOK, &QPushButton::click);
    connect(m_ui->BitBtnCancel, &QPushButton::clicked, this, &InstructorWindow::cancelClicked);
    connect(m_ui->ButtonHelp, &QToolButton::clicked, this,
            [this] { Q_EMIT helpRequested(helpTopic); });
}

InstructorWindow::~InstructorWindow() = default;

// Every showing resets the password field, the inhibit box and both messages, so nothing typed or
// shown last time carries over.
void InstructorWindow::showFor(const InstructorRestrictions& boxes) {
    m_ui->LabelIncorrectPassword->hide();
    m_ui->LabelPassword->hide();
    m_ui->CheckBoxInhibitInstructor->setChecked(false);
    m_ui->EditPassword->clear();
    setBoxes(boxes);
    adjustSize();
    if (const QWidget* owner = parentWidget()) {
        base::showCentredOver(*this, *owner);
    }
    show();
    raise();
    activateWindow();
    // Focus is set last, after activation, so typing goes straight into the password field.
    m_ui->EditPassword->setFocus();
}

InstructorRestrictions InstructorWindow::boxes() const {
    // The brace order must match InstructorRestrictions' fields: maskedFile, maskedRandom,
    // fixedPitch, fixedSpeed. CheckBoxFixedNote is the pitch box.
    return {m_ui->CheckBoxMaskedFile->isChecked(), m_ui->CheckBoxMaskedRandom->isChecked(),
            m_ui->CheckBoxFixedNote->isChecked(), m_ui->CheckBoxFixedSpeed->isChecked()};
}

void InstructorWindow::setBoxes(const InstructorRestrictions& boxes) {
    m_ui->CheckBoxMaskedFile->setChecked(boxes.maskedFile);
    m_ui->CheckBoxMaskedRandom->setChecked(boxes.maskedRandom);
    m_ui->CheckBoxFixedNote->setChecked(boxes.fixedPitch);
    m_ui->CheckBoxFixedSpeed->setChecked(boxes.fixedSpeed);
}

QString InstructorWindow::typedPassword() const {
    return m_ui->EditPassword->text();
}

bool InstructorWindow::inhibitChecked() const {
    return m_ui->CheckBoxInhibitInstructor->isChecked();
}

void InstructorWindow::showCreatePassword() {
    m_ui->LabelPassword->show();
}

void InstructorWindow::showIncorrectPassword() {
    m_ui->LabelIncorrectPassword->show();
}

void InstructorWindow::setOkEnabled(bool enabled) {
    m_ui->BitBtnOK->setEnabled(enabled);
}

// The visibility check means Cancel is announced only when the window is open as it closes;
// otherwise nothing is emitted.
void InstructorWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        Q_EMIT cancelClicked(); // the title bar's close is Cancel
    }
    QWidget::closeEvent(event);
}

// retranslateUi sets every form text again in the installed language; the base handler runs first.
void InstructorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::shell
