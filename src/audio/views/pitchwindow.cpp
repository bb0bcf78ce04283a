// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/pitchwindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace kalventor::audio {

PitchWindow::PitchWindow(QWidget* parent)
    : QWidget(parent), m_slider(new QSlider(Qt::Vertical, this)), m_shown(new QLabel(this)),
      m_harmonic(new QCheckBox(QStringLiteral("Harmonic Tone"), this)),
      m_test(new QPushButton(QStringLiteral("Test"), this)) {
    setWindowFlags(Qt::Tool);
    setWindowTitle(QStringLiteral("QRI"));
    m_slider->setRange(0, positions);
    m_slider->setInvertedAppearance(true); // position 0, 1500 Hz, at the top
    m_slider->setTickInterval(10);
    m_slider->setTickPosition(QSlider::TicksRight);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("1500 Hz"), this), 0, 0);
    grid->addWidget(m_slider, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("100 Hz"), this), 2, 0);
    grid->addWidget(m_shown, 1, 1);
    grid->addWidget(m_harmonic, 3, 0, 1, 2);
    grid->addWidget(m_test, 4, 0, 1, 2);
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        m_shown->setText(QStringLiteral("%1 Hz").arg(pitchHz()));
        Q_EMIT toneChanged();
    });
    connect(m_harmonic, &QCheckBox::clicked, this, &PitchWindow::toneChanged);
    connect(m_test, &QPushButton::clicked, this, &PitchWindow::testClicked);
}

void PitchWindow::show(int pitchHz, bool harmonic) {
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue((topHz - pitchHz + stepHz / 2) / stepHz);
    }
    m_shown->setText(QStringLiteral("%1 Hz").arg(this->pitchHz()));
    m_harmonic->setChecked(harmonic);
    QWidget::show();
}

int PitchWindow::pitchHz() const {
    return topHz - stepHz * m_slider->value();
}

bool PitchWindow::harmonic() const {
    return m_harmonic->isChecked();
}

void PitchWindow::setPosition(int position) {
    m_slider->setValue(position);
}

void PitchWindow::clickHarmonic() {
    m_harmonic->click();
}

void PitchWindow::clickTest() {
    m_test->click();
}

} // namespace kalventor::audio
