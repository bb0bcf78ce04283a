// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/views/filterwindow.h"

#include "ui_filterwindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QSignalBlocker>

namespace kalventor::monitor {

FilterWindow::FilterWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), m_ui(std::make_unique<Ui::FilterWindow>()) {
    m_ui->setupUi(this);
    for (QSpinBox* box : {m_ui->UpDownCenter, m_ui->UpDownBandwidth}) {
        // Either spin box changing emits the whole current settings, check box included.
        connect(box, &QSpinBox::valueChanged, this, [this] { Q_EMIT valuesChanged(settings()); });
    }
    // Only user clicks emit activeToggled; setChecked in setSettings does not emit clicked.
    connect(m_ui->CheckBoxFilter, &QCheckBox::clicked, this, &FilterWindow::activeToggled);
    connect(m_ui->ButtonHelp, &QToolButton::clicked, this,
            [this] { Q_EMIT helpRequested(helpTopic); });
}

FilterWindow::~FilterWindow() = default;

void FilterWindow::setSettings(const FilterSettings& settings) {
    // The blockers keep the setValue calls from emitting valuesChanged. They are lifted when they
    // go out of scope at the end of the method.
    const QSignalBlocker centre(m_ui->UpDownCenter);
    const QSignalBlocker bandwidth(m_ui->UpDownBandwidth);
    m_ui->UpDownCenter->setValue(settings.centreHz);
    m_ui->UpDownBandwidth->setValue(settings.bandwidthHz);
    m_ui->CheckBoxFilter->setChecked(settings.active);
}

FilterSettings FilterWindow::settings() const {
    // The values are listed in the order centre, bandwidth, active, which must match
    // FilterSettings's members.
    return {m_ui->UpDownCenter->value(), m_ui->UpDownBandwidth->value(),
            m_ui->CheckBoxFilter->isChecked()};
}

void FilterWindow::showAtLastPlace() {
    // (-1, -1) means it was never closed, so the window keeps the place it would get anyway.
    if (m_place != QPoint(-1, -1)) {
        move(m_place);
    }
    show();
    // raise brings a window that is already open to the front.
    raise();
}

void FilterWindow::closeEvent(QCloseEvent* event) {
    // The place is taken at close, so showAtLastPlace reopens it where it was last closed.
    m_place = pos();
    QWidget::closeEvent(event);
}

void FilterWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Runs after the base handling and re-applies the form's texts in the new language.
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::monitor
