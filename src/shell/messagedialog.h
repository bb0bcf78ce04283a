// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/zoomscaler.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QEventLoop;

namespace Ui {
class MessageDialog;
} // namespace Ui

namespace kalventor::shell {

/// The one way the program warns and asks yes/no. The dialog stays on top but is not modal:
/// the caller waits in a local event loop, so timers, sound completions and the rest of the
/// window keep running until the user answers. Closing the dialog any other way (title bar,
/// Esc) answers 0. A warning or question raised while another one waits is answered first,
/// then the earlier one comes back with its own text and buttons.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int waiting = -1;
    static constexpr int no = 0;
    static constexpr int yes = 1;

    explicit MessageDialog(QWidget* parent = nullptr);
    ~MessageDialog() override;

    /// Shows the text with the warning picture and OK, and returns once it is dismissed.
    void Message_Warning(const QString& text);
    /// Shows the text with the information picture and OK: news of a success, not a
    /// problem. Returns once it is dismissed.
    void inform(const QString& text);
    /// A warning with the "do not show this warning anymore" box; true when it was ticked.
    bool warnWithOptOut(const QString& text);
    /// Shows the text with the question picture, Yes and No; returns DialogAnswer: 1 for Yes,
    /// 0 for No or a close.
    int askYesNo(const QString& text);

    /// Answers "no" to every warning and question that waits, and hides the dialog: the
    /// program ends with nobody to answer them.
    void dismissAll();

    /// -1 while an answer is awaited; afterwards the answer to the last question (a warning
    /// leaves -1 behind).
    [[nodiscard]] int DialogAnswer() const { return m_dialogAnswer; }
    [[nodiscard]] QString DialogText() const { return m_dialogText; }

    /// The dialog opens at this window's left + 20 and top + 200.
    void setAnchorWindow(QWidget* window);
    /// Captions of the current language for Yes, No and the "do not show again" box.
    void setTexts(const QString& yesText, const QString& noText, const QString& checkBoxText);
    /// The enlargement applied while the dialog is shown (100, 125 ... 200).
    void setZoomPercent(int percent) { m_zoomPercent = percent; }
    /// The "do not show this warning anymore" box, shown only by the file warning.
    [[nodiscard]] QCheckBox* warningFileCheckBox() const;

Q_SIGNALS:
    void answered(int answer);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Look { Warning, WarningWithOptOut, Question, Information };
    struct Request {
        Look look;
        QString text;
        int answer = waiting;
        QEventLoop* loop = nullptr;
    };

    int wait(Look look, const QString& text);
    void present(const Request& request);
    void setLook(Look look);
    /// Grows the dialog from its design size so that a longer text (a path, several lines)
    /// is shown whole.
    void fitText();
    void answer(int value);

    std::unique_ptr<Ui::MessageDialog> m_ui;
    QSize m_designSize;
    QRect m_designLabel;
    std::vector<std::pair<QWidget*, QPoint>> m_belowText; ///< and their design places
    std::vector<Request*> m_requests;
    QPointer<QWidget> m_anchor;
    ZoomScaler m_scaler;
    QString m_dialogText;
    int m_dialogAnswer = waiting;
    int m_zoomPercent = 100;
};

} // namespace kalventor::shell
