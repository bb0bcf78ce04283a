// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/views/maskedtextpanel.h"

#include "ui_maskedtextpanel.h"

#include <QEvent>

namespace kalventor::sources {

namespace {

// An empty field gives no delimiter; any characters after the first are ignored.
std::optional<QChar> characterOf(const QLineEdit& field) {
    const QString text = field.text();
    return text.isEmpty() ? std::nullopt : std::optional<QChar>(text.at(0));
}

// textEdited fires only for user edits, so the setText() here does not trigger it again, and text
// set by showDelimiters() is left as given. Typing "A" leaves "a". The field is also the
// connection's context, so the lambda's reference cannot outlive it.
void forceLowerCase(QLineEdit& field) {
    QObject::connect(&field, &QLineEdit::textEdited, &field, [&field](const QString& text) {
        if (text != text.toLower()) {
            field.setText(text.toLower());
        }
    });
}

} // namespace

MaskedTextPanel::MaskedTextPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MaskedTextPanel>()) {
    m_ui->setupUi(this);
    forceLowerCase(*m_ui->EditMaskStart);
    forceLowerCase(*m_ui->EditMaskEnd);
    connect(m_ui->ButtonMaskOK, &QAbstractButton::clicked, this, &MaskedTextPanel::okClicked);
    connect(m_ui->ButtonMaskCancel, &QAbstractButton::clicked, this,
            &MaskedTextPanel::cancelClicked);
    connect(m_ui->ButtonMaskHelp, &QAbstractButton::clicked, this, &MaskedTextPanel::helpClicked);
}

MaskedTextPanel::~MaskedTextPanel() = default;

void MaskedTextPanel::showDelimiters(const MaskDelimiters& delimiters) {
    // A missing delimiter leaves its field empty.
    m_ui->EditMaskStart->setText(delimiters.start ? QString(*delimiters.start) : QString());
    m_ui->EditMaskEnd->setText(delimiters.end ? QString(*delimiters.end) : QString());
    focusStart();
}

MaskDelimiters MaskedTextPanel::entered() const {
    // Reads both fields each time; the panel keeps no delimiters of its own.
    return {characterOf(*m_ui->EditMaskStart), characterOf(*m_ui->EditMaskEnd)};
}

void MaskedTextPanel::focusStart() {
    m_ui->EditMaskStart->setFocus();
}

void MaskedTextPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // retranslateUi() leaves the typed delimiters alone.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::sources
