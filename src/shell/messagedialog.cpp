// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/messagedialog.h"

#include "ui_messagedialog.h"

#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <initializer_list>

namespace kalventor::shell {

namespace {
// Pixel size of the standard icons.
constexpr int pictureSize = 32;
constexpr QPoint offsetFromAnchor{20, 200};
} // namespace

MessageDialog::MessageDialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::MessageDialog>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Not modal: wait runs its own local event loop instead.
    setModal(false);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(13);
    m_ui->LabelDialog->setFont(labelFont);
    m_ui->Image1->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(pictureSize));
    m_ui->ImageWarning->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(pictureSize));
    // Design geometry is recorded once, before any fitText call, so every fit grows from these
    // sizes and not from a previous fit.
    m_designSize = size();
    m_designLabel = m_ui->LabelDialog->geometry();
    for (QWidget* below : std::initializer_list<QWidget*>{
             m_ui->ButtonYes, m_ui->ButtonNo, m_ui->ButtonOK, m_ui->CheckBoxWarningFile}) {
        m_belowText.emplace_back(below, below->pos());
    }
    connect(m_ui->ButtonYes, &QPushButton::clicked, this, [this] { answer(yes); });
    connect(m_ui->ButtonNo, &QPushButton::clicked, this, [this] { answer(no); });
    // OK answers "no", so a warning's wait returns 0.
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, [this] { answer(no); });
}

MessageDialog::~MessageDialog() {
    // a caller still waiting (the program is being torn down) gets "no" instead of a
    // dangling dialog
    for (Request* request : m_requests) {
        request->answer = no;
        request->loop->quit();
    }
}

void MessageDialog::Message_Warning(const QString& text) {
    wait(Look::Warning, text);
    m_dialogAnswer = waiting;
}

void MessageDialog::inform(const QString& text) {
    wait(Look::Information, text);
    m_dialogAnswer = waiting;
}

bool MessageDialog::warnWithOptOut(const QString& text) {
    // Cleared before each showing so a tick from an earlier call does not carry over; it is read
    // after wait returns.
    m_ui->CheckBoxWarningFile->setChecked(false);
    wait(Look::WarningWithOptOut, text);
    m_dialogAnswer = waiting;
    return m_ui->CheckBoxWarningFile->isChecked();
}

int MessageDialog::askYesNo(const QString& text) {
    return wait(Look::Question, text);
}

void MessageDialog::dismissAll() {
    // Every waiting request, not only the shown one, is answered. The nested wait calls then
    // return innermost first, and hideEvent finds nothing waiting, so no further answered signal
    // is emitted.
    for (Request* request : m_requests) {
        if (request->answer == waiting) {
            request->answer = no;
            request->loop->quit();
        }
    }
    hide();
}

void MessageDialog::setAnchorWindow(QWidget* window) {
    m_anchor = window;
}

void MessageDialog::setTexts(const QString& yesText, const QString& noText,
                             const QString& checkBoxText) {
    m_ui->ButtonYes->setText(yesText);
    m_ui->ButtonNo->setText(noText);
    m_ui->CheckBoxWarningFile->setText(checkBoxText);
}

QCheckBox* MessageDialog::warningFileCheckBox() const {
    return m_ui->CheckBoxWarningFile;
}

int MessageDialog::wait(Look look, const QString& text) {
    QEventLoop loop;
    // The request lives on this stack frame and stays in m_requests until pop_back. A wait that
    // starts during loop.exec pushes its own request above this one and returns first.
    Request request{look, text, waiting, &loop};
    m_requests.push_back(&request);
    present(request);
    const QPointer<MessageDialog> self(this);
    // If the request was answered during present, exec is skipped: a quit() sent before exec()
    // would not end the loop.
    if (request.answer == waiting) {
        loop.exec();
    }
    // A null self means the dialog was destroyed while waiting, so its members are gone.
    if (!self) {
        return request.answer;
    }
    m_requests.pop_back();
    if (request.answer == waiting) {
        // the event loop was left without an answer: the application is quitting
        request.answer = no;
    }
    m_dialogAnswer = request.answer;
    // For example, warning A waits and question B arrives, so B is shown; after B is answered it
    // is popped, and A is presented again with its own look and text.
    if (!m_requests.empty() && m_requests.back()->answer == waiting) {
        present(*m_requests.back());
    } else {
        hide();
        // Once nothing waits, the dialog returns to the question look.
        setLook(Look::Question);
    }
    return request.answer;
}

void MessageDialog::present(const Request& request) {
    // the text is fitted to the 100 % layout; a dialog already on screen is enlarged again
    const bool shown = isVisible();
    m_scaler.restore();
    m_dialogText = request.text;
    m_dialogAnswer = waiting;
    setLook(request.look);
    m_ui->LabelDialog->setText(request.text);
    fitText();
    // A dialog not yet shown gets its zoom from showEvent when show() runs below.
    if (shown) {
        m_scaler.apply(*this, m_zoomPercent);
    }
    show();
    raise();
    activateWindow();
}

void MessageDialog::fitText() {
    constexpr int widestLabel = 720;
    QLabel* label = m_ui->LabelDialog;
    const QFontMetrics metrics(label->font());
    int width = m_designLabel.width();
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        // Each line needs its advance plus one average character. For example, with a 300-pixel
        // design label, a 500-pixel line and an average width of 7, the width becomes 507. The
        // result is capped at 720, and a longer line wraps into more height.
        width = std::max(width, metrics.horizontalAdvance(line) + metrics.averageCharWidth());
    }
    width = std::min(width, widestLabel);
    const int height = std::max(m_designLabel.height(), label->heightForWidth(width));
    label->setGeometry(m_designLabel.x(), m_designLabel.y(), width, height);
    const QSize grown(width - m_designLabel.width(), height - m_designLabel.height());
    for (const auto& [widget, place] : m_belowText) {
        // Controls below the text move down by the height growth only.
        widget->move(place + QPoint(0, grown.height()));
    }
    // The dialog grows by both the width and the height growth of the label.
    resize(m_designSize + grown);
}

void MessageDialog::setLook(Look look) {
    // Question shows Image1 with Yes and No; the other looks show ImageWarning with OK.
    // Information swaps in the information icon, and only WarningWithOptOut shows the box.
    const bool warning = look != Look::Question;
    m_ui->CheckBoxWarningFile->setVisible(look == Look::WarningWithOptOut);
    m_ui->ImageWarning->setVisible(warning);
    m_ui->ImageWarning->setPixmap(style()
                                      ->standardIcon(look == Look::Information
                                                         ? QStyle::SP_MessageBoxInformation
                                                         : QStyle::SP_MessageBoxWarning)
                                      .pixmap(pictureSize));
    m_ui->ButtonOK->setVisible(warning);
    m_ui->Image1->setVisible(!warning);
    m_ui->ButtonYes->setVisible(!warning);
    m_ui->ButtonNo->setVisible(!warning);
}

void MessageDialog::answer(int value) {
    if (!m_requests.empty()) {
        // Only the top request, the one on screen, is answered; a click while nothing waits just
        // hides the dialog.
        Request& request = *m_requests.back();
        if (request.answer == waiting) {
            request.answer = value;
            request.loop->quit();
            Q_EMIT answered(value);
        }
    }
    // The request is already answered here, so hideEvent does not answer it again.
    hide();
}

void MessageDialog::showEvent(QShowEvent* event) {
    if (m_anchor) {
        // Repositioned at every show, so the dialog follows the anchor window after it moves.
        move(m_anchor->pos() + offsetFromAnchor);
    }
    m_scaler.apply(*this, m_zoomPercent);
    QDialog::showEvent(event);
}

void MessageDialog::hideEvent(QHideEvent* event) {
    // Back to the 100 % layout, so the next present measures from the design geometry.
    m_scaler.restore();
    QDialog::hideEvent(event);
    if (!m_requests.empty() && m_requests.back()->answer == waiting) {
        // closed from the title bar or with Esc
        Request& request = *m_requests.back();
        request.answer = no;
        request.loop->quit();
        Q_EMIT answered(no);
    }
}

void MessageDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Only the form's texts are retranslated; captions set at run time come from setTexts.
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::shell
