// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/recordingpanel.h"

#include "ui_recordingpanel.h"

#include <QEvent>
#include <array>

namespace kalventor::audio {

namespace {
constexpr int lowRate = 11025;
constexpr int fullRate = 22050;
} // namespace

RecordingPanel::RecordingPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::RecordingPanel>()) {
    m_ui->setupUi(this);
    // The buttons are in the order of the format numbers 1 to 4, and a click on any of them emits
    // formatChanged().
    const std::array buttons = {m_ui->RadioButtonMono8, m_ui->RadioButtonMono16,
                                m_ui->RadioButtonStereo8, m_ui->RadioButtonStereo16};
    for (QRadioButton* button : buttons) {
        connect(button, &QRadioButton::clicked, this, &RecordingPanel::formatChanged);
    }
    // The box is set before its change signal is connected, so this initial text never reaches
    // rateEdited().
    m_ui->ComboBoxSamplingRate->setCurrentText(QString::number(m_rate));
    connect(m_ui->ComboBoxSamplingRate, &QComboBox::currentTextChanged, this,
            &RecordingPanel::rateEdited);
    connect(m_ui->ButtonRecordYes, &QPushButton::clicked, this, &RecordingPanel::yesClicked);
    connect(m_ui->ButtonRecordNo, &QPushButton::clicked, this, &RecordingPanel::noClicked);
    connect(m_ui->SpeedButtonHelpRecord, &QToolButton::clicked, this, &RecordingPanel::helpClicked);
}

RecordingPanel::~RecordingPanel() = default;

int RecordingPanel::format() const {
    if (m_ui->RadioButtonMono8->isChecked()) {
        return 1;
    }
    if (m_ui->RadioButtonMono16->isChecked()) {
        return 2;
    }
    // Whenever none of the first three buttons is checked, the result is 4, even if no button is
    // checked at all.
    return m_ui->RadioButtonStereo8->isChecked() ? 3 : 4;
}

void RecordingPanel::setFormat(int number) {
    const std::array buttons = {m_ui->RadioButtonMono8, m_ui->RadioButtonMono16,
                                m_ui->RadioButtonStereo8, m_ui->RadioButtonStereo16};
    // A number outside 1 to 4, such as 0 or 7, selects index 3 (Stereo 16 bits). setChecked()
    // emits no clicked(), so formatChanged() is not emitted.
    buttons.at(static_cast<std::size_t>(number >= 1 && number <= 4 ? number - 1 : 3))
        ->setChecked(true);
}

void RecordingPanel::setSampleRate(int rate) {
    // Any rate other than 11025 is stored as 22050, so 44100 becomes 22050.
    m_rate = rate == lowRate ? lowRate : fullRate;
    // Blocking keeps this programmatic text from re-entering rateEdited(); rateEdited() itself
    // relies on that when it restores the box.
    const QSignalBlocker blocker(m_ui->ComboBoxSamplingRate);
    m_ui->ComboBoxSamplingRate->setCurrentText(QString::number(m_rate));
}

bool RecordingPanel::mp3() const {
    return m_ui->CheckBoxMP3->isChecked();
}

void RecordingPanel::setMp3(bool on) {
    m_ui->CheckBoxMP3->setChecked(on);
}

void RecordingPanel::showSize(const QString& size) {
    m_ui->LabelRecordBytes->setText(size);
}

QString RecordingPanel::shownSize() const {
    return m_ui->LabelRecordBytes->text();
}

void RecordingPanel::rateEdited(const QString& text) {
    // anything but the two rates is replaced by the previous value
    if (text != QString::number(lowRate) && text != QString::number(fullRate)) {
        setSampleRate(m_rate);
        return;
    }
    // Only the two accepted texts reach this point, so toInt() always yields 11025 or 22050.
    m_rate = text.toInt();
    Q_EMIT formatChanged();
}

void RecordingPanel::typeSampleRate(const QString& text) {
    // No blocker is used here, so the text goes through rateEdited() exactly as typed input would.
    m_ui->ComboBoxSamplingRate->setCurrentText(text);
}

void RecordingPanel::clickFormat(int number) {
    const std::array buttons = {m_ui->RadioButtonMono8, m_ui->RadioButtonMono16,
                                m_ui->RadioButtonStereo8, m_ui->RadioButtonStereo16};
    // Unlike setFormat(), there is no range check. A number outside 1 to 4 makes at() throw
    // std::out_of_range; 0 wraps to a huge index and throws too.
    buttons.at(static_cast<std::size_t>(number - 1))->click();
}

void RecordingPanel::clickYes() {
    m_ui->ButtonRecordYes->click();
}

void RecordingPanel::clickNo() {
    m_ui->ButtonRecordNo->click();
}

void RecordingPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's generated texts are reapplied in the new language.
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::audio
