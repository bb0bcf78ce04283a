// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/views/quizreportwindow.h"

#include "training/quiz/quizstatistics.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using kalventor::training::QuizReportWindow;
using kalventor::training::QuizStatistics;

class QuizReportWindowTest : public QObject {
    Q_OBJECT

private:
    // qFatal ends the run when a widget name is missing, so callers never receive a null pointer.
    template <typename T> T* find(const char* name) {
        auto* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no %s in the report window", name);
        }
        return widget;
    }
    QString column(int c) {
        auto* grid = find<QTableWidget>("StringGridReport");
        QString text;
        // Reads the column down to the first row whose character cell is empty, joining the cells
        // with single spaces.
        for (int r = 0; r < grid->rowCount() && !grid->item(r, 0)->text().isEmpty(); ++r) {
            text += grid->item(r, c)->text() + u' ';
        }
        return text.trimmed();
    }

    QuizStatistics m_statistics;
    std::unique_ptr<QuizReportWindow> m_window;

private Q_SLOTS:
    // Each test gets fresh records: 'z' right, 'a' once right and once wrong, '5' wrong. This
    // gives success 100, 50 and 0 in that recorded order.
    void init() {
        m_statistics.clear();
        (void)m_statistics.record(u'z', "--..", false);
        (void)m_statistics.record(u'a', ".-", true);
        (void)m_statistics.record(u'a', ".-", false);
        (void)m_statistics.record(u'5', ".....", true);
        m_window = std::make_unique<QuizReportWindow>(m_statistics);
    }

    void showingSortsByCharacterWithTheHeaders() {
        // Showing the window sorts by character, letters before figures. The sort reaches the
        // shared statistics, not just the grid: row 0 of the records becomes 'a'.
        m_window->show();
        QCOMPARE(m_window->objectName(), QStringLiteral("FormReport"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("QUIZ - Report"));
        auto* grid = find<QTableWidget>("StringGridReport");
        QCOMPARE(grid->rowCount(), 70);
        QCOMPARE(grid->horizontalHeaderItem(4)->text(), QStringLiteral("Success (%)"));
        QCOMPARE(column(0), QStringLiteral("a z 5"));
        QCOMPARE(column(4), QStringLiteral("50 100 0"));
        QCOMPARE(m_statistics.cell(0, QuizStatistics::Character), QStringLiteral("a"));
    }

    // Without show, the rows stay in recorded order. SpeedButtonTriMinMax sorts success ascending,
    // SpeedButtonMaxmin sorts it descending, and SpeedButtonTrrAZ sorts back by character.
    void theSuccessSortsReorderTheGrid() {
        find<QToolButton>("SpeedButtonTriMinMax")->click();
        QCOMPARE(column(4), QStringLiteral("0 50 100"));
        find<QToolButton>("SpeedButtonMaxmin")->click();
        QCOMPARE(column(0), QStringLiteral("z a 5"));
        find<QToolButton>("SpeedButtonTrrAZ")->click();
        QCOMPARE(column(0), QStringLiteral("a z 5"));
    }

    void anEditedCellReachesTheRecords() {
        // Row 0 is 'z' here because the window was not shown. The grid edit is written straight
        // into the records.
        find<QTableWidget>("StringGridReport")->item(0, QuizStatistics::Success)->setText("7");
        QCOMPARE(m_statistics.cell(0, QuizStatistics::Success), QStringLiteral("7"));
    }

    void labelsAndSaveAreForwarded() {
        QSignalSpy save(m_window.get(), &QuizReportWindow::saveRequested);
        m_window->setLessonCaption(QStringLiteral(" Letters"));
        // setEqualOccurrence switches Label2 between a fixed text and an empty one.
        m_window->setEqualOccurrence(true);
        m_window->setAnswerSpeedText(QStringLiteral("You answer at a speed of about 8.0 wpm"));
        QCOMPARE(find<QLabel>("Label1")->text(), QStringLiteral(" Letters"));
        QCOMPARE(find<QLabel>("Label2")->text(), QStringLiteral("(Equal occurrence)"));
        QCOMPARE(find<QLabel>("StaticTextQuizVitesse")->text(),
                 QStringLiteral("You answer at a speed of about 8.0 wpm"));
        m_window->setEqualOccurrence(false);
        QVERIFY(find<QLabel>("Label2")->text().isEmpty());
        find<QToolButton>("SpeedButtonSave")->click();
        QCOMPARE(save.size(), 1);
    }
};

// QTEST_MAIN is used rather than the guiless form because the window needs a widget application.
QTEST_MAIN(QuizReportWindowTest)
#include "quizreportwindowtest.moc"
