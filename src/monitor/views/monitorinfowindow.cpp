// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/views/monitorinfowindow.h"

#include "base/views/windowplacing.h"
#include "ui_monitorinfowindow.h"

#include <QEvent>

namespace kalventor::monitor {

// With the Qt::Dialog flag the widget is a window of its own even though it has a parent.
MonitorInfoWindow::MonitorInfoWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_ui(std::make_unique<Ui::MonitorInfoWindow>()) {
    m_ui->setupUi(this);
    // OK only hides the window, so the next toggle shows the same window again.
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui->ButtonMoreHelp, &QPushButton::clicked, this, &MonitorInfoWindow::helpRequested);
    connect(m_ui->ButtonHelpInfo, &QPushButton::clicked, this, &MonitorInfoWindow::helpRequested);
}

MonitorInfoWindow::~MonitorInfoWindow() = default;

void MonitorInfoWindow::toggle(const QWidget& over) {
    if (isVisible()) {
        hide();
        return;
    }
    // The window is resized to what its texts need before it is centred. After a language change,
    // this makes the centring use the new size.
    adjustSize();
    base::showCentredOver(*this, over);
    activateWindow();
}

void MonitorInfoWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi rewrites the form's texts from the translator installed now.
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::monitor
