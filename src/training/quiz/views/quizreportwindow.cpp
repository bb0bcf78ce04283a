// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/views/quizreportwindow.h"

#include "base/localizedtexts.h"
#include "training/quiz/quizstatistics.h"
#include "ui_quizreportwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace kalventor::training {

QuizReportWindow::QuizReportWindow(QuizStatistics& statistics, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::QuizReportWindow>()),
      m_statistics(statistics) {
    m_ui->setupUi(this);
    for (int c = 0; c < QuizStatistics::columnCount; ++c) {
        m_ui->StringGridReport->setColumnWidth(c, columnWidths.at(static_cast<std::size_t>(c)));
    }
    setTexts(base::LocalizedTexts());
    connect(m_ui->SpeedButtonTrrAZ, &QToolButton::clicked, this,
            [this] { sortAndShow(&QuizStatistics::sortByCharacter); });
    connect(m_ui->SpeedButtonTriMinMax, &QToolButton::clicked, this,
            [this] { sortAndShow(&QuizStatistics::sortBySuccessAscending); });
    connect(m_ui->SpeedButtonMaxmin, &QToolButton::clicked, this,
            [this] { sortAndShow(&QuizStatistics::sortBySuccessDescending); });
    connect(m_ui->SpeedButtonSave, &QToolButton::clicked, this, &QuizReportWindow::saveRequested);
    connect(m_ui->StringGridReport, &QTableWidget::cellChanged, this,
            &QuizReportWindow::cellEdited);
    refresh();
}

QuizReportWindow::~QuizReportWindow() = default;

void QuizReportWindow::setTexts(const base::LocalizedTexts& texts) {
    setWindowTitle(texts.quizReportCaption);
    m_ui->StringGridReport->setHorizontalHeaderLabels(
        {QString(), texts.reportCode, texts.reportPlayed, texts.reportErrors, texts.reportSuccess});
    m_equalOccurrence = texts.equalOccurrence;
}

void QuizReportWindow::setLessonCaption(const QString& caption) {
    m_ui->Label1->setText(caption);
}

void QuizReportWindow::setEqualOccurrence(bool on) {
    m_ui->Label2->setText(on ? m_equalOccurrence : QString());
}

void QuizReportWindow::setAnswerSpeedText(const QString& text) {
    m_ui->StaticTextQuizVitesse->setText(text);
}

void QuizReportWindow::setCopyingSpeedText(const QString& text) {
    m_ui->StaticTextCopySpeed->setText(text);
}

void QuizReportWindow::refresh() {
    m_filling = true;
    QTableWidget& grid = *m_ui->StringGridReport;
    for (int r = 0; r < QuizStatistics::rowCount; ++r) {
        for (int c = 0; c < QuizStatistics::columnCount; ++c) {
            auto* item = grid.item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem; // owned by the grid
                grid.setItem(r, c, item);
            }
            item->setText(m_statistics.cell(r, c));
        }
    }
    m_filling = false;
}

void QuizReportWindow::sortAndShow(void (QuizStatistics::*sort)()) {
    (m_statistics.*sort)();
    refresh();
}

void QuizReportWindow::cellEdited(int row, int column) {
    if (!m_filling) {
        m_statistics.setCell(row, column, m_ui->StringGridReport->item(row, column)->text());
    }
}

void QuizReportWindow::showEvent(QShowEvent* event) {
    sortAndShow(&QuizStatistics::sortByCharacter);
    m_ui->StringGridReport->scrollToTop();
    // at the right edge of the screen
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        move(screen->availableGeometry().right() - frameGeometry().width() + 1, y());
    }
    QWidget::showEvent(event);
}

void QuizReportWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
