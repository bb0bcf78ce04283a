// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/zoomwindow.h"

#include "morse/ansicodec.h"
#include "ui_zoomwindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>

namespace kalventor::audio {

namespace {
constexpr int titleAllowance = 25;
constexpr int sideAllowance = 43;
constexpr qreal highDensityDivisor = 1.26;
} // namespace

ZoomWindow::ZoomWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::ZoomWindow>()) {
    m_ui->setupUi(this);
    // The form's sizes are captured once, before any resize. resizeEvent() scales everything
    // relative to these values.
    m_designClientHeight = height();
    m_designCharacterHeight = m_ui->LabelCaractere->height();
    m_designCodeHeight = m_ui->LabelCode->height();
    m_designCharacterFont = m_ui->LabelCaractere->font().pointSizeF();
    m_designCodeFont = m_ui->LabelCode->font().pointSizeF();
}

ZoomWindow::~ZoomWindow() = default;

void ZoomWindow::showCharacter(std::uint8_t character, const QString& code, bool quizRunning) {
    // While the window is hidden, the labels keep whatever they last showed.
    if (!isVisible()) {
        return;
    }
    if (quizRunning) {
        // During a quiz the labels are blanked, so the played character is not given away.
        clearLabels();
        return;
    }
    const char byte = static_cast<char>(character);
    // The single byte goes through the ANSI codec to UTF-8 before it becomes a QString.
    const QString text = QString::fromStdString(morse::ansi::toUtf8(std::string_view(&byte, 1)));
    // When the case button is checked, the character is shown in lower case; otherwise in upper
    // case.
    m_ui->LabelCaractere->setText(caseDown() ? text.toLower() : text.toUpper());
    m_ui->LabelCode->setText(code);
}

void ZoomWindow::clearLabels() {
    m_ui->LabelCaractere->clear();
    m_ui->LabelCode->clear();
}

void ZoomWindow::setCaseDown(bool down) {
    m_ui->SpeedButtonCase->setChecked(down);
}

bool ZoomWindow::caseDown() const {
    return m_ui->SpeedButtonCase->isChecked();
}

QString ZoomWindow::characterText() const {
    return m_ui->LabelCaractere->text();
}

QString ZoomWindow::codeText() const {
    return m_ui->LabelCode->text();
}

void ZoomWindow::keyPressEvent(QKeyEvent* event) {
    // Backspace emits only backspaceTyped(), never keyTyped().
    if (event->key() == Qt::Key_Backspace) {
        Q_EMIT backspaceTyped();
        return;
    }
    // Each code point the key produced is emitted separately. Control characters below the space,
    // such as the carriage return from Enter or a tab, are dropped.
    for (const char32_t c : event->text().toUcs4()) {
        if (c >= U' ') {
            Q_EMIT keyTyped(c);
        }
    }
}

void ZoomWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The scale compares heights with the allowance removed. A form designed at 325 pixels and
    // resized to 625 gives (625 − 25) / (325 − 25) = 2.0, and above 96 logical dpi that becomes
    // 2.0 / 1.26 ≈ 1.59.
    qreal scale = static_cast<qreal>(height() - titleAllowance) /
                  static_cast<qreal>(m_designClientHeight - titleAllowance);
    if (screen() != nullptr && screen()->logicalDotsPerInch() > 96) {
        scale /= highDensityDivisor;
    }
    // The width and heights are kept at 1 or more, so a tiny window never yields zero or negative
    // geometry.
    const int width = std::max(1, this->width() - sideAllowance);
    const int characterHeight = std::max(1, qRound(m_designCharacterHeight * scale));
    const auto scaledFont = [scale](QLabel* label, qreal design) {
        QFont font = label->font();
        // The font size is kept at 1 point or more however small the scale gets.
        font.setPointSizeF(std::max<qreal>(1.0, design * scale));
        label->setFont(font);
    };
    m_ui->LabelCaractere->setGeometry(m_ui->LabelCaractere->x(), m_ui->LabelCaractere->y(), width,
                                      characterHeight);
    // The code label is placed directly under the character label, at the character label's new
    // height.
    m_ui->LabelCode->setGeometry(m_ui->LabelCode->x(), m_ui->LabelCaractere->y() + characterHeight,
                                 width, std::max(1, qRound(m_designCodeHeight * scale)));
    scaledFont(m_ui->LabelCaractere, m_designCharacterFont);
    scaledFont(m_ui->LabelCode, m_designCodeFont);
}

void ZoomWindow::closeEvent(QCloseEvent* event) {
    // The position is emitted before the base handler runs, so listeners can store where the
    // window was.
    Q_EMIT closed(pos());
    QWidget::closeEvent(event);
}

void ZoomWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::audio
