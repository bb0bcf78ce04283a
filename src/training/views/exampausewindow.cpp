// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/exampausewindow.h"

#include "base/localizedtexts.h"
#include "training/series/examsimulation.h"
#include "ui_exampausewindow.h"

#include <QCloseEvent>

namespace kalventor::training {

ExamPauseWindow::ExamPauseWindow(ExamSimulation& exam, const base::LocalizedTexts& texts,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::ExamPauseWindow>()), m_exam(exam),
      m_beforeGroups(texts.examPauseBeforeGroups), m_beforeText(texts.examPauseBeforeText) {
    m_ui->setupUi(this);
    setWindowTitle(texts.examPauseCaption);
    m_ui->BitBtnIgnore->setText(texts.examContinue);
    // The window never shows or hides itself on its own: pauseShownChanged does both, and the
    // gauge follows gaugeChanged.
    connect(&m_exam, &ExamSimulation::pauseShownChanged, this, &ExamPauseWindow::pauseShownChanged);
    connect(&m_exam, &ExamSimulation::gaugeChanged, m_ui->GaugePause, &QProgressBar::setValue);
    // Both buttons only forward to the exam, which decides how the pause ends and reports it back
    // through pauseShownChanged.
    connect(m_ui->BitBtnIgnore, &QPushButton::clicked, &m_exam, &ExamSimulation::BitBtnIgnoreClick);
    connect(m_ui->BitBtnCancel, &QPushButton::clicked, &m_exam, &ExamSimulation::BitBtnCancelClick);
}

ExamPauseWindow::~ExamPauseWindow() = default;

void ExamPauseWindow::pauseShownChanged(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    // The text is chosen each time the pause shows, from the two strings copied out of
    // LocalizedTexts at construction.
    m_ui->StaticText1->setText(m_exam.pauseBeforeGroups() ? m_beforeGroups : m_beforeText);
    // The gauge is set at once, so it does not show the last pause's value until the next
    // gaugeChanged arrives.
    m_ui->GaugePause->setValue(m_exam.gauge());
    show();
    raise();
}

void ExamPauseWindow::closeEvent(QCloseEvent* event) {
    // A close counts as Cancel only while the exam says the pause is shown; hide() from
    // pauseShownChanged does not pass through closeEvent.
    if (m_exam.pauseShown()) {
        m_exam.BitBtnCancelClick();
    }
    QWidget::closeEvent(event);
}

} // namespace kalventor::training
