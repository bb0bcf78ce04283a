// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/infowindow.h"

#include "base/languagetexts.h"
#include "shell/pictures.h"
#include "ui_infowindow.h"

#include <QEvent>
#include <QMessageBox>

namespace kalventor::shell {

namespace {

constexpr base::LanguageTexts failure{
    "Internet failure !",    "Echec Internet !", "Internetausfall !", "Fallimento Internet !",
    "Fracaso de Internet !", "Fahla Internet !", "Internet hiba !"};
constexpr base::LanguageTexts otherSoftware{
    "Other free softwares are available on my Web site.",
    "D'autres logiciels gratuits sont disponibles sur mon site Web.",
    "Weitere kostenlose Programme gibt es auf meiner Webseite.",
    "Altri programmi gratuiti sono disponibili sul mio sito Web.",
    "Otros programas gratuitos están disponibles en mi sitio Web.",
    "Outros programas gratuitos estão disponíveis no meu site.",
    "További ingyenes programok a honlapomon."};
constexpr base::LanguageTexts upToDate{"Check if I am up to date",
                                       "Vérifier si je suis à jour",
                                       "Prüfen, ob ich aktuell bin",
                                       "Verifica se sono aggiornato",
                                       "Comprobar si estoy actualizado",
                                       "Verificar se estou atualizado",
                                       "Naprakész vagyok?"};
constexpr base::LanguageTexts lookAtStart{
    "Look for a new release when opening KALVENTOR.",
    "Rechercher une nouvelle version à l'ouverture de KALVENTOR.",
    "Beim Start von KALVENTOR nach einer neuen Version suchen.",
    "Cercare una nuova versione all'apertura di KALVENTOR.",
    "Buscar una nueva versión al abrir KALVENTOR.",
    "Procurar uma nova versão ao abrir o KALVENTOR.",
    "Új verzió keresése a KALVENTOR indításakor."};

} // namespace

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

void InfoWindow::showFor(QChar language, bool checkAtStart, const QString& site) {
    m_failureText = failure.in(language);
    m_ui->LabelOtherSoftware->setText(otherSoftware.in(language));
    m_ui->BitBtnNewRelease->setText(upToDate.in(language));
    m_ui->CheckBoxVersion->setText(lookAtStart.in(language));
    setCheckAtStart(checkAtStart);
    const QString shown = QString(site).remove(QStringLiteral("https://"));
    m_ui->LabelUrlSite->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(site.toHtmlEscaped(), shown.toHtmlEscaped()));
    adjustSize();
    placeOverParent();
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

void InfoWindow::showInternetFailure() {
    if (m_failureBox) {
        m_failureBox->close();
    }
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), m_failureText, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("InternetFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_failureBox = box;
    box->open();
}

void InfoWindow::placeOverParent() {
    if (const QWidget* owner = parentWidget()) {
        QRect place = frameGeometry();
        place.moveCenter(owner->frameGeometry().center());
        move(place.topLeft());
    }
}

void InfoWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::shell
