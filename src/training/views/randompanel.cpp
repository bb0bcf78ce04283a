// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/randompanel.h"

#include "base/views/fontsize.h"
#include "training/randomgroupscontroller.h"
#include "training/views/countdownpictures.h"
#include "ui_randompanel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace kalventor::training {

namespace {

// Pixel size of the bold monospace font of MemoRandom.
constexpr int memoFontPixels = 16;
// Size of each countdown picture.
const QSize countdownSize(32, 32);

} // namespace

RandomPanel::RandomPanel(RandomGroupsController& controller, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::RandomPanel>()), m_controller(controller) {
    m_ui->setupUi(this);
    // Each impairment button is paired with the settings window its right click asks for.
    const std::array<std::pair<QToolButton*, ImpairmentWindow>, 3> impairmentButtons{{
        {m_ui->SpeedButtonNoise, ImpairmentWindow::Noise},
        {m_ui->SpeedButtonQSB, ImpairmentWindow::Fading},
        {m_ui->SpeedButtonDrift, ImpairmentWindow::Drift},
    }};
    for (const auto& [button, window] : impairmentButtons) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // The window is copied into each lambda, so each button announces its own window.
        connect(button, &QToolButton::customContextMenuRequested, this,
                [this, which = window] { Q_EMIT impairmentSettingsRequested(which); });
    }
    // Of the three impairment buttons only QRH announces its left click; the others are only read
    // through impairments().
    connect(m_ui->SpeedButtonDrift, &QToolButton::clicked, this, &RandomPanel::driftToggled);
    // The style hint lets Qt pick another monospace font when this family is missing.
    QFont memoFont(QStringLiteral("Lucida Console"));
    memoFont.setStyleHint(QFont::Monospace);
    memoFont.setPixelSize(memoFontPixels);
    memoFont.setBold(true);
    m_ui->MemoRandom->setFont(memoFont);
    const QList<QLabel*> images{m_ui->ImageChrono1, m_ui->ImageChrono2, m_ui->ImageChrono3,
                                m_ui->ImageChrono4, m_ui->ImageChrono5};
    // ImageChrono1 to ImageChrono5 get the pictures of seconds 1 to 5, at index second - 1.
    for (int second = 1; second <= images.size(); ++second) {
        images[second - 1]->setPixmap(countdownpictures::second(second, countdownSize));
    }
    // The connections are made before the initial state is shown, so later changes from the
    // controller are not missed.
    connectButtons();
    connectMemo();
    connectController();
    showSeriesCount();
    m_ui->LabelWords->setText(m_controller.statusLine());
    replaceText(m_controller.memo().text());
    showButtons();
}

RandomPanel::~RandomPanel() = default;

void RandomPanel::showLessonCaption(const QString& caption) {
    m_ui->PanelRandomLesson->setText(caption);
}

void RandomPanel::showSeriesCount() {
    // m_updating keeps the spin box's valueChanged from writing the same count back into the
    // controller.
    m_updating = true;
    m_ui->SpinEditRandomNumber->setValue(m_controller.seriesSettings().count);
    m_updating = false;
}

void RandomPanel::setHideCaptions(const QString& hide, const QString& show) {
    m_hideCaption = hide;
    m_showCaption = show;
    // The button caption is set again at once for the current hidden state.
    showHidden(m_controller.memo().hidden());
}

void RandomPanel::moveCaretToEnd() {
    m_ui->MemoRandom->moveCursor(QTextCursor::End);
}

QString RandomPanel::selectedText() const {
    QString text = m_ui->MemoRandom->textCursor().selectedText();
    // QTextCursor::selectedText separates lines with U+2029; they are turned into "\n".
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QPlainTextEdit& RandomPanel::memo() {
    return *m_ui->MemoRandom;
}

RandomPanel::Impairments RandomPanel::impairments() const {
    return {m_ui->SpeedButtonNoise->isChecked(), m_ui->SpeedButtonQSB->isChecked(),
            m_ui->SpeedButtonDrift->isChecked()};
}

void RandomPanel::setImpairments(const Impairments& down) {
    m_ui->SpeedButtonNoise->setChecked(down.noise);
    m_ui->SpeedButtonQSB->setChecked(down.fading);
    m_ui->SpeedButtonDrift->setChecked(down.drift);
}

void RandomPanel::pressPlayOrStop(bool enterStops) {
    // Play is clicked when it is visible; otherwise Stop is clicked only when `enterStops` is
    // true.
    if (!m_ui->BitBtnPlayRandom->isHidden()) {
        m_ui->BitBtnPlayRandom->click();
    } else if (enterStops) {
        m_ui->BitBtnStopRandom->click();
    }
}

void RandomPanel::hideExamCaption() {
    m_ui->PanelExamen->hide();
}

void RandomPanel::showExamCaption(const QString& caption) {
    m_ui->PanelExamen->setText(caption);
    m_ui->PanelExamen->show();
}

void RandomPanel::connectButtons() {
    connect(m_ui->BitBtnPlayRandom, &QPushButton::clicked, &m_controller,
            &RandomGroupsController::BitBtnPlayRandomClick);
    connect(m_ui->BitBtnStopRandom, &QPushButton::clicked, &m_controller,
            &RandomGroupsController::BitBtnStopRandomClick);
    // A user change copies the controller's series settings, changes only the count and hands them
    // back.
    connect(m_ui->SpinEditRandomNumber, &QSpinBox::valueChanged, this, [this](int count) {
        if (m_updating) {
            return;
        }
        RandomSeriesSettings settings = m_controller.seriesSettings();
        settings.count = count;
        m_controller.setSeriesSettings(settings);
    });
    connect(m_ui->SpeedButtonRAZrandom, &QToolButton::clicked, this, &RandomPanel::clearClicked);
    connect(m_ui->SpeedButtonSaisie, &QToolButton::clicked, this, &RandomPanel::entrySheetClicked);
    connect(m_ui->ButtonChangeLesson, &QPushButton::clicked, this,
            &RandomPanel::changeLessonClicked);
    // The memo hides or shows the text first; its hiddenChanged signal updates the look before
    // hideClicked is raised.
    connect(m_ui->ButtonHide, &QPushButton::clicked, this, [this] {
        m_controller.memo().ButtonHideClick();
        Q_EMIT hideClicked();
    });
    connect(m_ui->SpeedButtonRandomCase, &QToolButton::clicked, this,
            [this](bool lower) { m_controller.memo().setLowercase(lower, true); });
    // These filters catch the right click on Play and the left click on the lesson caption,
    // handled in eventFilter.
    m_ui->BitBtnPlayRandom->installEventFilter(this);
    m_ui->PanelRandomLesson->installEventFilter(this);
}

void RandomPanel::connectMemo() {
    QPlainTextEdit* memo = m_ui->MemoRandom;
    // textChanged also fires for the panel's own appendText and replaceText; m_updating keeps
    // those from being written back into the memo.
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_updating) {
            m_controller.memo().setText(m_ui->MemoRandom->toPlainText());
        }
    });
    // Every caret move is checked so that a running series keeps the caret at the end.
    connect(memo, &QPlainTextEdit::cursorPositionChanged, this,
            &RandomPanel::keepCaretAtEndWhileRunning);
    memo->installEventFilter(this);
    RandomMemo& text = m_controller.memo();
    connect(&text, &RandomMemo::textAppended, this, &RandomPanel::appendText);
    connect(&text, &RandomMemo::textReplaced, this, &RandomPanel::replaceText);
    connect(&text, &RandomMemo::hiddenChanged, this, &RandomPanel::showHidden);
    connect(&text, &RandomMemo::lowercaseChanged, m_ui->SpeedButtonRandomCase,
            &QToolButton::setChecked);
    connect(&text, &RandomMemo::hideButtonEnabledChanged, m_ui->ButtonHide,
            &QPushButton::setEnabled);
    // The memo's signals only report changes, so its current state is shown once here.
    m_ui->SpeedButtonRandomCase->setChecked(text.lowercase());
    m_ui->ButtonHide->setEnabled(text.hideButtonEnabled());
    showHidden(text.hidden());
}

void RandomPanel::connectController() {
    connect(&m_controller, &RandomGroupsController::statusLineChanged, m_ui->LabelWords,
            &QLabel::setText);
    connect(&m_controller, &RandomGroupsController::stopButtonShownChanged, this,
            &RandomPanel::showButtons);
    connect(&m_controller, &RandomGroupsController::countdownImageChanged, this,
            &RandomPanel::showCountdownImage);
    connect(&m_controller, &RandomGroupsController::runningChanged, this,
            &RandomPanel::showRunning);
}

void RandomPanel::showButtons() {
    // A running countdown hides both buttons; otherwise exactly one shows: Stop when stopShown,
    // else Play.
    const bool countdown = m_controller.countdownActive();
    const bool stopShown = m_controller.stopButtonShown();
    m_ui->BitBtnPlayRandom->setHidden(stopShown || countdown);
    m_ui->BitBtnStopRandom->setHidden(!stopShown || countdown);
}

void RandomPanel::showCountdownImage(int image) {
    // Only the picture numbered `image` is shown; a number outside 1..5, such as 0, hides them
    // all.
    const QList<QLabel*> images{m_ui->ImageChrono1, m_ui->ImageChrono2, m_ui->ImageChrono3,
                                m_ui->ImageChrono4, m_ui->ImageChrono5};
    for (int second = 1; second <= images.size(); ++second) {
        images[second - 1]->setVisible(second == image);
    }
    // The countdown may have started or ended, which changes which button is shown.
    showButtons();
}

void RandomPanel::showRunning(bool running) {
    // The text cannot be typed into while a series runs.
    m_ui->MemoRandom->setReadOnly(running);
    keepCaretAtEndWhileRunning();
}

void RandomPanel::showHidden(bool hidden) {
    QPalette colours = m_ui->MemoRandom->palette();
    const QColor text = palette().color(QPalette::Text);
    // Hidden text is painted with the background set to the text colour, so the characters cannot
    // be seen.
    colours.setColor(QPalette::Base, hidden ? text : palette().color(QPalette::Base));
    m_ui->MemoRandom->setPalette(colours);
    // The caption names what a click would do: the show caption while hidden.
    m_ui->ButtonHide->setText(hidden ? m_showCaption : m_hideCaption);
}

void RandomPanel::appendText(const QString& piece) {
    // The piece is inserted at the end through a separate cursor, then the caret is put after it
    // and scrolled into view.
    m_updating = true;
    QPlainTextEdit* memo = m_ui->MemoRandom;
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    end.insertText(piece);
    memo->setTextCursor(end);
    memo->ensureCursorVisible();
    m_updating = false;
}

void RandomPanel::replaceText(const QString& text) {
    m_updating = true;
    QPlainTextEdit* memo = m_ui->MemoRandom;
    // The caret keeps its place, clamped to the new length: a caret at 10 in a new text of 4
    // characters goes to 4.
    const int caret = memo->textCursor().position();
    memo->setPlainText(text);
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
    memo->setTextCursor(cursor);
    m_updating = false;
}

void RandomPanel::keepCaretAtEndWhileRunning() {
    QPlainTextEdit* memo = m_ui->MemoRandom;
    // Nothing is done when stopped or already at the end; moving the caret emits
    // cursorPositionChanged again, which then returns here.
    if (!m_controller.isRunning() || memo->textCursor().atEnd()) {
        return;
    }
    memo->moveCursor(QTextCursor::End);
}

bool RandomPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == m_ui->BitBtnPlayRandom && mouse->button() == Qt::RightButton) {
            // The right click on Play passes the memo's selected text to the controller and is
            // consumed.
            m_controller.BitBtnPlayRandomRightClick(selectedText());
            return true;
        }
        // A left click on the lesson caption acts like ButtonChangeLesson.
        if (watched == m_ui->PanelRandomLesson && mouse->button() == Qt::LeftButton) {
            Q_EMIT changeLessonClicked();
            return true;
        }
    }
    // Esc in the memo is announced and consumed, so the memo never receives it.
    if (watched == m_ui->MemoRandom && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Q_EMIT escapePressed();
        return true;
    }
    // Every other event goes on as usual.
    return QWidget::eventFilter(watched, event);
}

void RandomPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The generated captions are translated again when the application's language changes.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

void RandomPanel::setFadingButtonsFont(int points) {
    // QSB and QRH get the point size together; QRN keeps its own.
    base::setFontPointSize({m_ui->SpeedButtonQSB, m_ui->SpeedButtonDrift}, points);
}

} // namespace kalventor::training
