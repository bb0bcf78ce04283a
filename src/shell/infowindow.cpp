// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/infowindow.h"

#include "base/views/windowplacing.h"
#include "shell/pictures.h"
#include "ui_infowindow.h"

#include <QEvent>
#include <QMessageBox>

namespace kalventor::shell {

// The window has a title bar, system menu and close button only. Its buttons just re-emit signals
// for the owner to act on. OK hides the window rather than closing it, so the same window serves
// every showing.
InfoWindow::InfoWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::InfoWindow>()) {
    m_ui->setupUi(this);
    m_ui->ImageIcon->setPixmap(pictures::morseKey(QSize(48, 48)));
    connect(m_ui->BitBtnNewRelease, &QPushButton::clicked, this, &InfoWindow::newReleaseClicked);
    connect(m_ui->CheckBoxVersion, &QCheckBox::clicked, this, &InfoWindow::checkAtStartClicked);
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui->ButtonHelp, &QToolButton::clicked, this,
            [this] { Q_EMIT helpRequested(helpTopic); });
}

InfoWindow::~InfoWindow() = default;

void InfoWindow::showFor(bool checkAtStart, const QString& site) {
    setCheckAtStart(checkAtStart);
    const QString shown = QString(site).remove(QStringLiteral("https://"));
    m_ui->LabelUrlSite->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(site.toHtmlEscaped(), shown.toHtmlEscaped()));
    // The size is fitted to the new texts before centring, so the centring uses the final size.
    adjustSize();
    if (const QWidget* owner = parentWidget()) {
        base::showCentredOver(*this, *owner);
    }
    show();
    raise();
    activateWindow();
}

void InfoWindow::setCheckAtStart(bool on) {
    m_ui->CheckBoxVersion->setChecked(on);
}

void InfoWindow::setChecking(bool checking) {
    m_ui->BitBtnNewRelease->setEnabled(!checking);
    if (checking) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

// An earlier box still open is closed first, so at most one stands. WA_DeleteOnClose frees it on
// closing and the QPointer then reads null. open() is window-modal and returns at once.
void InfoWindow::showInternetFailure() {
    if (m_failureBox) {
        m_failureBox->close();
    }
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), tr("Internet failure !"),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("InternetFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_failureBox = box;
    box->open();
}

// The box's text is not part of the form, so retranslateUi misses it and it is set again by hand.
void InfoWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        if (m_failureBox) {
            m_failureBox->setText(tr("Internet failure !"));
        }
    }
}

} // namespace kalventor::shell
