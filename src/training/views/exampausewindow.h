// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ExamPauseWindow;
}
namespace kalventor::base {
struct LocalizedTexts;
}

namespace kalventor::training {

class ExamSimulation;

/// The pause between two phases of the exam: a gauge that empties as the seconds pass, the
/// length of the pause, "Poursuivre" to go on at once and a button to abort the exam. It
/// shows itself while the exam pauses; the countdown is the exam's. Closing it aborts.
class ExamPauseWindow : public QWidget {
    Q_OBJECT
public:
    ExamPauseWindow(ExamSimulation& exam, const base::LocalizedTexts& texts,
                    QWidget* parent = nullptr);
    ~ExamPauseWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void pauseShownChanged(bool shown);

    std::unique_ptr<Ui::ExamPauseWindow> m_ui;
    ExamSimulation& m_exam;
    QString m_beforeGroups;
    QString m_beforeText;
};

} // namespace kalventor::training
