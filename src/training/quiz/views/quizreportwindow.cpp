// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/views/quizreportwindow.h"

#include "base/localizedtexts.h"
#include "base/views/windowplacing.h"
#include "training/quiz/quizstatistics.h"
#include "ui_quizreportwindow.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace kalventor::training {

namespace {
int scaled(int value, int percent) {
    return static_cast<int>(std::lround(value * percent / 100.0));
}
} // namespace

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
    fitGrid();
    placeOnScreen();
    QWidget::showEvent(event);
}

// the design sizes, enlarged; a column never narrower than its header or its cells, and the
// grid as wide as its columns, so that nothing has to be scrolled sideways
void QuizReportWindow::fitGrid() {
    QTableWidget& grid = *m_ui->StringGridReport;
    int columns = 0;
    for (int c = 0; c < QuizStatistics::columnCount; ++c) {
        const int design = scaled(columnWidths.at(static_cast<std::size_t>(c)), m_zoomPercent);
        grid.resizeColumnToContents(c); // as wide as its header and its cells
        grid.setColumnWidth(c, std::max(design, grid.columnWidth(c)));
        columns += grid.columnWidth(c);
    }
    grid.verticalHeader()->setMinimumSectionSize(0);
    grid.verticalHeader()->setDefaultSectionSize(
        std::max(scaled(rowHeight, m_zoomPercent), grid.fontMetrics().height() + 4));
    const int scrollBar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    grid.setMinimumWidth(columns + scrollBar + 2 * grid.frameWidth());
    layout()->activate();
    resize(std::max(width(), minimumWidth()), height());
}

// at the right edge of the screen, level with the window it belongs to, all of it on the
// screen: its title bar must stay in reach
void QuizReportWindow::placeOnScreen() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const auto frameOf = [](const QWidget& window) {
        const QRect inside = window.geometry();
        const QRect outside = window.frameGeometry();
        return QMargins(inside.left() - outside.left(), inside.top() - outside.top(),
                        outside.right() - inside.right(), outside.bottom() - inside.bottom());
    };
    QMargins frame = frameOf(*this);
    if (frame.isNull()) {
        // not yet framed by the desktop: room for a frame at least as large as the main
        // window's, a title bar and a border
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        const QMargins owners = owner != nullptr ? frameOf(*owner) : QMargins();
        frame = QMargins(std::max(owners.left(), 8), std::max(owners.top(), title),
                         std::max(owners.right(), 8), std::max(owners.bottom(), 8));
    }
    const int tallest = area.height() - frame.top() - frame.bottom();
    if (height() > tallest) {
        resize(width(), std::max(minimumHeight(), tallest));
    }
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveRight(area.right());
    outer.moveTop(owner != nullptr ? owner->frameGeometry().top() : area.top());
    // placed by its inside: before the desktop has framed it, a frame position would be
    // taken for the inside's and the title bar would go above the screen
    setGeometry(base::keptOn(outer, area).marginsRemoved(frame));
}

void QuizReportWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
