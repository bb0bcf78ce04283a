// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/pitchwindow.h"

#include "ui_pitchwindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalventor::audio {

PitchWindow::PitchWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::PitchWindow>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    // The minimum height works out to 15 × font height × 3 / 2 in integer arithmetic, so a
    // 16-pixel font gives 15 × 16 × 3 / 2 = 360 pixels.
    m_ui->SliderPitch->setMinimumHeight(15 * fontMetrics().height() * 3 / 2);
    // The label is sized for the widest reading plus a space, so it keeps its width as the pitch
    // changes.
    m_ui->LabelPitch->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("1500 Hz ")));
    fillHundredsScale();
    connect(m_ui->ButtonHelp, &QToolButton::clicked, this, &PitchWindow::helpRequested);
    // The label is refreshed before toneChanged() is emitted, so it already shows the new pitch
    // when listeners react.
    connect(m_ui->SliderPitch, &QSlider::valueChanged, this, [this] {
        showPitch();
        Q_EMIT toneChanged();
    });
    connect(m_ui->CheckBoxHarmonic, &QCheckBox::clicked, this, &PitchWindow::toneChanged);
    connect(m_ui->ButtonTest, &QPushButton::clicked, this, &PitchWindow::testClicked);
    retranslate();
}

PitchWindow::~PitchWindow() = default;

void PitchWindow::retranslate() {
    m_ui->CheckBoxHarmonic->setText(tr("Harmonic Tone"));
    m_ui->ButtonTest->setText(tr("Test"));
}

void PitchWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

void PitchWindow::fillHundredsScale() {
    // a label every 100 Hz, spread over the slider's height like its ticks
    QVBoxLayout& column = *m_ui->scaleColumn;
    // With topHz at 1500 this makes 15 labels, from 1500 down to 100. A stretch goes between each
    // pair of neighbours but not before the first, so the first label sits at the top and the last
    // at the bottom.
    for (int hz = topHz; hz >= 100; hz -= 100) {
        if (hz != topHz) {
            column.addStretch();
        }
        column.addWidget(new QLabel(QStringLiteral("%1 Hz").arg(hz), m_ui->PitchScale), 0,
                         Qt::AlignRight);
    }
}

void PitchWindow::showPitch() {
    m_ui->LabelPitch->setText(QStringLiteral("%1 Hz").arg(pitchHz()));
}

void PitchWindow::show(int pitchHz, bool harmonic) {
    {
        // The blocker keeps a programmatic show from emitting toneChanged(); only later moves do.
        const QSignalBlocker blocker(m_ui->SliderPitch);
        // This rounds to the nearest slider position, for example 1234 Hz gives (1500 − 1234 + 5)
        // / 10 = 27, which reads back as 1230 Hz.
        m_ui->SliderPitch->setValue((topHz - pitchHz + stepHz / 2) / stepHz);
    }
    showPitch();
    m_ui->CheckBoxHarmonic->setChecked(harmonic);
    QWidget::show();
}

int PitchWindow::pitchHz() const {
    // This is the inverse of the mapping in show(): position 0 gives 1500 Hz and position 140
    // gives 100 Hz.
    return topHz - stepHz * m_ui->SliderPitch->value();
}

bool PitchWindow::harmonic() const {
    return m_ui->CheckBoxHarmonic->isChecked();
}

void PitchWindow::setPosition(int position) {
    // This is not blocked, so a change of value emits toneChanged() as a user's drag would.
    m_ui->SliderPitch->setValue(position);
}

void PitchWindow::clickHarmonic() {
    // click() toggles the box and emits clicked(), so toneChanged() follows as for a real click.
    m_ui->CheckBoxHarmonic->click();
}

void PitchWindow::clickTest() {
    m_ui->ButtonTest->click();
}

} // namespace kalventor::audio
