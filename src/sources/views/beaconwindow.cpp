// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/views/beaconwindow.h"

#include "ui_beaconwindow.h"

#include <QEvent>

namespace kalventor::sources {

namespace {

// Index i holds the box for memory i + 1, and both content() and setContent() rely on this order
// to match content.messages.
std::array<QCheckBox*, MessageMemories::count> messageBoxes(const Ui::BeaconWindow& ui) {
    return {ui.CheckBoxMsg1, ui.CheckBoxMsg2, ui.CheckBoxMsg3,
            ui.CheckBoxMsg4, ui.CheckBoxMsg5, ui.CheckBoxMsg6};
}

} // namespace

// Qt::Window makes this a separate top-level window even though it has a parent.
BeaconWindow::BeaconWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::BeaconWindow>()) {
    m_ui->setupUi(this);
    connect(m_ui->CheckBoxBeacon, &QCheckBox::toggled, this, &BeaconWindow::startToggled);
    connect(m_ui->CheckBoxBeaconKey, &QCheckBox::toggled, this, &BeaconWindow::keyOnlyToggled);
    // The spin box holds a position, and it is turned into minutes before being sent, so listeners
    // never see positions.
    connect(m_ui->UpDownPeriod, &QSpinBox::valueChanged, this,
            [this](int position) { Q_EMIT periodChanged(BeaconPeriod::minutesAt(position)); });
    connect(m_ui->ButtonTest, &QPushButton::clicked, this, &BeaconWindow::testClicked);
    connect(m_ui->ButtonBrowse, &QPushButton::clicked, this, &BeaconWindow::browseClicked);
    connect(m_ui->ButtonHelpBeacon, &QPushButton::clicked, this, &BeaconWindow::helpClicked);
}

BeaconWindow::~BeaconWindow() = default;

// Builds the content from the widgets each time; the window keeps no copy of its own.
BeaconContent BeaconWindow::content() const {
    BeaconContent content;
    content.header = m_ui->EditHeader->text();
    content.time = m_ui->CheckBoxTime->isChecked();
    const auto boxes = messageBoxes(*m_ui);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        content.messages.at(i) = boxes.at(i)->isChecked();
    }
    content.textFile = m_ui->EditTextFile->text();
    content.end = m_ui->EditEnd->text();
    return content;
}

// None of these widgets is connected to a signal in the constructor, so filling them announces
// nothing.
void BeaconWindow::setContent(const BeaconContent& content) {
    m_ui->EditHeader->setText(content.header);
    m_ui->CheckBoxTime->setChecked(content.time);
    const auto boxes = messageBoxes(*m_ui);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes.at(i)->setChecked(content.messages.at(i));
    }
    m_ui->EditTextFile->setText(content.textFile);
    m_ui->EditEnd->setText(content.end);
}

bool BeaconWindow::started() const {
    return m_ui->CheckBoxBeacon->isChecked();
}

// CheckBoxBeacon's toggled signal is connected to startToggled, so a real change emits it; setting
// the value it already has emits nothing.
void BeaconWindow::setStarted(bool started) {
    m_ui->CheckBoxBeacon->setChecked(started);
}

bool BeaconWindow::keyOnlyWhenSending() const {
    return m_ui->CheckBoxBeaconKey->isChecked();
}

void BeaconWindow::setKeyOnlyWhenSending(bool on) {
    m_ui->CheckBoxBeaconKey->setChecked(on);
}

int BeaconWindow::periodPosition() const {
    return m_ui->UpDownPeriod->value();
}

// Emits periodChanged through the valueChanged connection when the value changes; QSpinBox clamps
// the position to the range it was given.
void BeaconWindow::setPeriodPosition(int position) {
    m_ui->UpDownPeriod->setValue(position);
}

// The text the box shows, as opposed to its position.
QString BeaconWindow::periodText() const {
    return m_ui->UpDownPeriod->text();
}

// The error label is cleared, because a newly chosen file has not yet failed.
void BeaconWindow::showChosenFile(const QString& path) {
    m_ui->EditTextFile->setText(path);
    m_ui->EditTextFile->selectAll();
    m_ui->ButtonBrowse->setToolTip(path);
    showFileProblem(BeaconText::File::None);
}

// The problem is kept so that its text can be rebuilt after a language change.
void BeaconWindow::showFileProblem(BeaconText::File problem) {
    m_problem = problem;
    m_ui->LabelFileError->setText(fileProblemText());
}

QString BeaconWindow::fileProblemText() const {
    switch (m_problem) {
    // Shares its wording with pathErrorText(), which callers can also use directly.
    case BeaconText::File::Missing:
        return pathErrorText();
    case BeaconText::File::Unreadable:
        return QStringLiteral("Opening file error");
    case BeaconText::File::TooLong:
        return tr("1000 characters max");
    case BeaconText::File::None:
        break;
    }
    return {};
}

// The label is set after retranslateUi(), so the current problem's text in the new language is
// what stays shown.
void BeaconWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_ui->LabelFileError->setText(fileProblemText());
    }
}

} // namespace kalventor::sources
