// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/views/messagepanel.h"

#include "ui_messagepanel.h"

#include <QEvent>

namespace kalventor::sources {

MessagePanel::MessagePanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MessagePanel>()) {
    m_ui->setupUi(this);
    // The order matters: m_fields[0] is memory 1's field, and field() relies on this by indexing
    // with number - 1.
    m_fields = {m_ui->EditMsg1, m_ui->EditMsg2, m_ui->EditMsg3,
                m_ui->EditMsg4, m_ui->EditMsg5, m_ui->EditMsg6};
    const std::array<QPushButton*, MessageMemories::count> labels{m_ui->LabelMsg1, m_ui->LabelMsg2,
                                                                  m_ui->LabelMsg3, m_ui->LabelMsg4,
                                                                  m_ui->LabelMsg5, m_ui->LabelMsg6};
    // Each lambda captures `number` by value, so memory 3's field emits memoryEdited(3, text) and
    // its label emits sendClicked(3); the arrays themselves are indexed from 0.
    for (int number = 1; number <= MessageMemories::count; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        connect(m_fields.at(index), &QLineEdit::textChanged, this,
                [this, number](const QString& text) {
                    // While showMemories() fills the fields, m_filling is set, so text put there
                    // by the program does not come back as a user edit.
                    if (!m_filling) {
                        Q_EMIT memoryEdited(number, text);
                    }
                });
        connect(labels.at(index), &QPushButton::clicked, this,
                [this, number] { Q_EMIT sendClicked(number); });
    }
    connect(m_ui->SpeedButtonCloseMsg, &QToolButton::clicked, this, &MessagePanel::closeClicked);
    connect(m_ui->SpeedButtonHelpMsg, &QToolButton::clicked, this, &MessagePanel::helpClicked);
}

MessagePanel::~MessagePanel() = default;

QLineEdit* MessagePanel::field(int number) const {
    // Numbers run 1..count; any other number makes at() throw std::out_of_range.
    return m_fields.at(static_cast<std::size_t>(number - 1));
}

void MessagePanel::showMemories(const MessageMemories& memories) {
    m_filling = true;
    for (int number = 1; number <= MessageMemories::count; ++number) {
        field(number)->setText(memories.text(number));
    }
    // The flag can be cleared right after the loop because setText emits textChanged synchronously
    // within these calls, so every fill-time emission has already met the guard.
    m_filling = false;
}

void MessagePanel::focusFirst() {
    field(1)->setFocus();
}

void MessagePanel::selectMemory(int number) {
    QLineEdit* edit = field(number);
    // The field gets focus first so that the selection shows in the active field.
    edit->setFocus();
    edit->setCursorPosition(0);
    edit->selectAll();
}

void MessagePanel::setFloating(bool floating) {
    // The title label is also the dragHandle(), so while floating the handle is hidden along with
    // the close button.
    m_ui->LabelPanelMsg->setVisible(!floating);
    m_ui->SpeedButtonCloseMsg->setVisible(!floating);
}

QWidget& MessagePanel::dragHandle() const {
    return *m_ui->LabelPanelMsg;
}

void MessagePanel::changeEvent(QEvent* event) {
    // The base class handles the event first; on a language change retranslateUi then resets every
    // text of the generated form.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::sources
