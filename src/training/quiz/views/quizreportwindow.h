// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class QuizReportWindow;
}
namespace kalventor::base {
struct LocalizedTexts;
}

namespace kalventor::training {

class QuizStatistics;

/// The quiz's detailed report: the per-character records as a table the user may edit,
/// three sorts and a save button, with the lesson, the equal-occurrence mark and the
/// answer speed above and below it. The records belong to the quiz; the window shows them,
/// hands the user's edits and sorts to them, and asks the wiring to save them.
class QuizReportWindow : public QWidget {
    Q_OBJECT
public:
    /// Design column widths and row height, at 100 %.
    static constexpr std::array<int, 5> columnWidths{20, 96, 74, 71, 83};
    static constexpr int rowHeight = 24;

    explicit QuizReportWindow(QuizStatistics& statistics, QWidget* parent = nullptr);
    ~QuizReportWindow() override;

    /// The caption and the column names of the window's language.
    void setTexts(const base::LocalizedTexts& texts);
    /// Label1: the lesson caption of the quiz.
    void setLessonCaption(const QString& caption);
    /// Label2: "(Equal occurrence)" or nothing.
    void setEqualOccurrence(bool on);
    /// StaticTextQuizVitesse: the answer speed text, empty to clear it.
    void setAnswerSpeedText(const QString& text);
    /// StaticTextCopySpeed, below it: the copying speed text, empty to clear it.
    void setCopyingSpeedText(const QString& text);
    /// The records changed: the grid shows them again.
    void refresh();
    /// The enlargement of the windows in percent: the rows and columns follow it at the
    /// next show.
    void setZoomPercent(int percent) { m_zoomPercent = percent; }

Q_SIGNALS:
    /// SpeedButtonSave: the wiring saves the records and tells the user.
    void saveRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void sortAndShow(void (QuizStatistics::*sort)());
    void fitGrid();
    void placeOnScreen();
    void cellEdited(int row, int column);

    std::unique_ptr<Ui::QuizReportWindow> m_ui;
    QuizStatistics& m_statistics;
    QString m_equalOccurrence;
    bool m_filling = false;
    int m_zoomPercent = 100;
};

} // namespace kalventor::training
