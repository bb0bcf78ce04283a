// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/spacingpanel.h"

#include "ui_spacingpanel.h"

#include <QEvent>

namespace kalventor::audio {

SpacingPanel::SpacingPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::SpacingPanel>()) {
    m_ui->setupUi(this);
    // Each spin box forwards its new value tagged with the box it came from. Changes made while
    // m_showing is set are dropped.
    const auto forward = [this](QSpinBox* box, SpacingBox which) {
        connect(box, &QSpinBox::valueChanged, this, [this, which](int value) {
            if (!m_showing) {
                Q_EMIT boxChanged(which, value);
            }
        });
    };
    forward(m_ui->SpinEditEspace, SpacingBox::Characters);
    forward(m_ui->SpinEditEspaceMot, SpacingBox::Words);
    forward(m_ui->SpinEditEspaceMotFin, SpacingBox::WordsFine);
    forward(m_ui->SpinEditEspaceLead, SpacingBox::Leading);
    connect(m_ui->ButtonEspaceOK, &QPushButton::clicked, this, &SpacingPanel::okClicked);
    connect(m_ui->SpeedButtonHelpEspace, &QToolButton::clicked, this, &SpacingPanel::helpClicked);
    // Both "?" buttons emit the same helpClicked() signal.
    connect(m_ui->SpeedButtonHelpEspaceLead, &QToolButton::clicked, this,
            &SpacingPanel::helpClicked);
}

SpacingPanel::~SpacingPanel() = default;

void SpacingPanel::showSpacing(const SpacingChoice& spacing) {
    // The flag wraps the four programmatic setValue() calls so that loading values does not echo
    // back as boxChanged(). It must be cleared afterwards, or later user edits would be swallowed.
    m_showing = true;
    m_ui->SpinEditEspace->setValue(spacing.characters);
    m_ui->SpinEditEspaceMot->setValue(spacing.words);
    m_ui->SpinEditEspaceMotFin->setValue(spacing.wordsFine);
    m_ui->SpinEditEspaceLead->setValue(spacing.leading);
    m_showing = false;
}

void SpacingPanel::showRealSpeed(const QString& text) {
    // The text is shown as given, with no formatting applied here.
    m_ui->LabelRealSpeed->setText(text);
}

void SpacingPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::audio
