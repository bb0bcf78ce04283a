// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/soundcardpanel.h"

#include "ui_soundcardpanel.h"

#include <QEvent>

namespace kalventor::audio {

SoundCardPanel::SoundCardPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::SoundCardPanel>()) {
    m_ui->setupUi(this);
    connect(m_ui->ButtonCarteSonOK, &QPushButton::clicked, this, &SoundCardPanel::okClicked);
    connect(m_ui->SpeedButtonHelpCarteSon, &QToolButton::clicked, this,
            &SoundCardPanel::helpClicked);
}

SoundCardPanel::~SoundCardPanel() = default;

void SoundCardPanel::showDevices(bool chooseMyself, const QStringList& inputs,
                                 const QStringList& outputs, int inputRow, int outputRow) {
    (chooseMyself ? m_ui->RadioButtonMyCard : m_ui->RadioButtonWindowsCard)->setChecked(true);
    // Each list is cleared before it is refilled, so repeated calls do not pile up entries. The
    // rows are set only after both lists are filled, because a row can only become current once
    // its item exists.
    m_ui->ListBoxInputs->clear();
    m_ui->ListBoxInputs->addItems(inputs);
    m_ui->ListBoxOutputs->clear();
    m_ui->ListBoxOutputs->addItems(outputs);
    m_ui->ListBoxInputs->setCurrentRow(inputRow);
    m_ui->ListBoxOutputs->setCurrentRow(outputRow);
}

bool SoundCardPanel::chooseMyself() const {
    return m_ui->RadioButtonMyCard->isChecked();
}

int SoundCardPanel::inputRow() const {
    const auto* item = m_ui->ListBoxInputs->currentItem();
    // A current row counts only while its item is selected. With no current item, or one the user
    // deselected, the result is -1, so callers can treat -1 as no device chosen.
    return item != nullptr && item->isSelected() ? m_ui->ListBoxInputs->currentRow() : -1;
}

int SoundCardPanel::outputRow() const {
    const auto* item = m_ui->ListBoxOutputs->currentItem();
    return item != nullptr && item->isSelected() ? m_ui->ListBoxOutputs->currentRow() : -1;
}

void SoundCardPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::audio
