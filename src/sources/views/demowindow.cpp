// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/views/demowindow.h"

#include "ui_demowindow.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

namespace kalventor::sources {

namespace {

// Limits for every font size: the plus and minus buttons stop at these, and so does the size
// computed at the first showing.
constexpr int minFontSize = 6;
constexpr int maxFontSize = 200;
// Points subtracted from the screen's available width before the first font size is worked out.
constexpr int widthMargin = 50;

} // namespace

DemoWindow::DemoWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::DemoWindow>()) {
    m_ui->setupUi(this);
    // Both buttons go through setFontSize(), so clicks past a limit leave the size there.
    connect(m_ui->SpeedButtonPlus, &QAbstractButton::clicked, this,
            [this] { setFontSize(fontSize() + 1); });
    connect(m_ui->SpeedButtonMinus, &QAbstractButton::clicked, this,
            [this] { setFontSize(fontSize() - 1); });
    connect(m_ui->ButtonLineUp, &QAbstractButton::clicked, this,
            [this] { scroll(QAbstractSlider::SliderSingleStepSub); });
    connect(m_ui->ButtonLineDown, &QAbstractButton::clicked, this,
            [this] { scroll(QAbstractSlider::SliderSingleStepAdd); });
    connect(m_ui->ButtonPageUp, &QAbstractButton::clicked, this,
            [this] { scroll(QAbstractSlider::SliderPageStepSub); });
    connect(m_ui->ButtonPageDown, &QAbstractButton::clicked, this,
            [this] { scroll(QAbstractSlider::SliderPageStepAdd); });
    connect(m_ui->ButtonDemoPlay, &QAbstractButton::clicked, this, &DemoWindow::playClicked);
    connect(m_ui->ButtonDemoStop, &QAbstractButton::clicked, this, &DemoWindow::stopClicked);
}

DemoWindow::~DemoWindow() = default;

void DemoWindow::showText(const QString& text, const QFont& boxFont, int boxWidth) {
    m_ui->MemoDemo->setPlainText(text);
    // Only at the first showing: with a 1920-wide screen, 1870 after the margin, a 374-wide box
    // and a 9 pt box font, the size is 1870 / 374 × 9 = 45. The size falls back to 1024 wide
    // without a screen, to 9 pt when the font is sized in pixels, and to a box width of 1 when the
    // width is 0 or less.
    if (m_fontSize == 0) {
        const QScreen* shown = screen();
        const int memoWidth =
            (shown != nullptr ? shown->availableGeometry().width() : 1024) - widthMargin;
        const double boxSize = boxFont.pointSizeF() > 0 ? boxFont.pointSizeF() : 9.0;
        setFontSize(
            static_cast<int>(memoWidth / static_cast<double>(std::max(boxWidth, 1)) * boxSize));
    }
    showMaximized();
    raise();
}

// Positions are clamped to the document, whose character count includes a final paragraph
// separator, hence the minus one. ensureCursorVisible() then scrolls the selection into view.
void DemoWindow::select(int start, int length) {
    QTextCursor cursor = m_ui->MemoDemo->textCursor();
    const int end = m_ui->MemoDemo->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    m_ui->MemoDemo->setTextCursor(cursor);
    m_ui->MemoDemo->ensureCursorVisible();
}

QString DemoWindow::selectedText() const {
    return m_ui->MemoDemo->textCursor().selectedText();
}

int DemoWindow::fontSize() const {
    return m_fontSize;
}

// Stores the clamped value, so fontSize() also reports the clamped size.
void DemoWindow::setFontSize(int size) {
    m_fontSize = std::clamp(size, minFontSize, maxFontSize);
    QFont font = m_ui->MemoDemo->font();
    font.setPointSize(m_fontSize);
    m_ui->MemoDemo->setFont(font);
}

// Callers pass QAbstractSlider::SliderAction values; the scroll bar applies the matching line or
// page step.
void DemoWindow::scroll(int action) {
    m_ui->MemoDemo->verticalScrollBar()->triggerAction(
        static_cast<QAbstractSlider::SliderAction>(action));
}

void DemoWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::sources
