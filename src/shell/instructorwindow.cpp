// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/instructorwindow.h"

#include "base/languagetexts.h"
#include "ui_instructorwindow.h"

#include <QCloseEvent>
#include <QEvent>

namespace kalventor::shell {

namespace {

constexpr base::LanguageTexts caption{"Instructor limitations",      "Limitations instructeur",
                                      "Einschränkungen des Lehrers", "Limitazioni istruttore",
                                      "Limitaciones del instructor", "Limitações do instrutor",
                                      "Oktatói korlátozások"};
constexpr base::LanguageTexts maskedFile{"Masked file",   "Fichier masqué", "Datei verborgen",
                                         "File nascosto", "Archivo oculto", "Arquivo oculto",
                                         "Rejtett fájl"};
constexpr base::LanguageTexts maskedRandom{
    "Masked random",    "Aléatoire masqué", "Zufallstext verborgen", "Casuale nascosto",
    "Aleatorio oculto", "Aleatório oculto", "Rejtett véletlen"};
constexpr base::LanguageTexts fixedSpeed{
    "Fixed speed",    "Vitesse fixe",    "Feste Geschwindigkeit", "Velocità fissa",
    "Velocidad fija", "Velocidade fixa", "Rögzített sebesség"};
constexpr base::LanguageTexts fixedNote{"Fixed note", "Note fixe", "Feste Tonhöhe", "Nota fissa",
                                        "Nota fija",  "Nota fixa", "Rögzített hang"};
constexpr base::LanguageTexts password{"Password",   "Mot de passe", "Passwort", "Password",
                                       "Contraseña", "Senha",        "Jelszó"};
constexpr base::LanguageTexts incorrect{
    "Incorrect password",    "Mot de passe incorrect", "Falsches Passwort", "Password errata",
    "Contraseña incorrecta", "Senha incorreta",        "Hibás jelszó"};
constexpr base::LanguageTexts createPassword{
    "Please create a password to accept limitations",
    "Veuillez créer un mot de passe pour valider les limitations",
    "Bitte ein Passwort anlegen, um die Einschränkungen zu übernehmen",
    "Creare una password per accettare le limitazioni",
    "Cree una contraseña para aceptar las limitaciones",
    "Crie uma senha para aceitar as limitações",
    "A korlátozások elfogadásához hozzon létre egy jelszót"};
constexpr base::LanguageTexts inhibit{
    "Check to inhibit Instructor mode (password required)",
    "Cocher pour désactiver le mode instructeur (mot de passe requis)",
    "Ankreuzen, um den Lehrermodus aufzuheben (Passwort erforderlich)",
    "Selezionare per disattivare la modalità istruttore (password richiesta)",
    "Marque para desactivar el modo instructor (contraseña requerida)",
    "Marque para desativar o modo instrutor (senha necessária)",
    "Jelölje be az oktatói mód kikapcsolásához (jelszó szükséges)"};
constexpr base::LanguageTexts cancel{"Cancel",   "Annuler",  "Abbrechen", "Annulla",
                                     "Cancelar", "Cancelar", "Mégse"};

} // namespace

InstructorWindow::InstructorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::InstructorWindow>()) {
    m_ui->setupUi(this);
    m_ui->LabelIncorrectPassword->hide();
    m_ui->LabelPassword->hide();
    connect(m_ui->BitBtnOK, &QPushButton::clicked, this, &InstructorWindow::okClicked);
    connect(m_ui->EditPassword, &QLineEdit::returnPressed, m_ui->BitBtnOK, &QPushButton::click);
    connect(m_ui->BitBtnCancel, &QPushButton::clicked, this, &InstructorWindow::cancelClicked);
    connect(m_ui->ButtonHelp, &QToolButton::clicked, this,
            [this] { Q_EMIT helpRequested(helpTopic); });
}

InstructorWindow::~InstructorWindow() = default;

void InstructorWindow::showFor(QChar language, const InstructorRestrictions& boxes) {
    setWindowTitle(caption.in(language));
    m_ui->CheckBoxMaskedFile->setText(maskedFile.in(language));
    m_ui->CheckBoxMaskedRandom->setText(maskedRandom.in(language));
    m_ui->CheckBoxFixedSpeed->setText(fixedSpeed.in(language));
    m_ui->CheckBoxFixedNote->setText(fixedNote.in(language));
    m_ui->LabelMotPasse->setText(password.in(language));
    m_ui->LabelIncorrectPassword->setText(incorrect.in(language));
    m_ui->LabelPassword->setText(createPassword.in(language));
    m_ui->CheckBoxInhibitInstructor->setText(inhibit.in(language));
    m_ui->BitBtnCancel->setText(cancel.in(language));
    m_ui->LabelIncorrectPassword->hide();
    m_ui->LabelPassword->hide();
    m_ui->CheckBoxInhibitInstructor->setChecked(false);
    m_ui->EditPassword->clear();
    setBoxes(boxes);
    adjustSize();
    placeOverParent();
    show();
    raise();
    activateWindow();
    m_ui->EditPassword->setFocus();
}

InstructorRestrictions InstructorWindow::boxes() const {
    return {m_ui->CheckBoxMaskedFile->isChecked(), m_ui->CheckBoxMaskedRandom->isChecked(),
            m_ui->CheckBoxFixedNote->isChecked(), m_ui->CheckBoxFixedSpeed->isChecked()};
}

void InstructorWindow::setBoxes(const InstructorRestrictions& boxes) {
    m_ui->CheckBoxMaskedFile->setChecked(boxes.maskedFile);
    m_ui->CheckBoxMaskedRandom->setChecked(boxes.maskedRandom);
    m_ui->CheckBoxFixedNote->setChecked(boxes.fixedPitch);
    m_ui->CheckBoxFixedSpeed->setChecked(boxes.fixedSpeed);
}

QString InstructorWindow::typedPassword() const {
    return m_ui->EditPassword->text();
}

bool InstructorWindow::inhibitChecked() const {
    return m_ui->CheckBoxInhibitInstructor->isChecked();
}

void InstructorWindow::showCreatePassword() {
    m_ui->LabelPassword->show();
}

void InstructorWindow::showIncorrectPassword() {
    m_ui->LabelIncorrectPassword->show();
}

void InstructorWindow::setOkEnabled(bool enabled) {
    m_ui->BitBtnOK->setEnabled(enabled);
}

void InstructorWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        Q_EMIT cancelClicked(); // the title bar's close is Cancel
    }
    QWidget::closeEvent(event);
}

void InstructorWindow::placeOverParent() {
    if (const QWidget* owner = parentWidget()) {
        QRect place = frameGeometry();
        place.moveCenter(owner->frameGeometry().center());
        move(place.topLeft());
    }
}

void InstructorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::shell
