// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/pitchwindow.h"

#include "audio/views/impairmentwindows.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalventor::audio {

PitchWindow::PitchWindow(QWidget* parent)
    : QWidget(parent), m_slider(new QSlider(Qt::Vertical, this)), m_shown(new QLabel(this)),
      m_harmonic(new QCheckBox(this)), m_test(new QPushButton(this)) {
    setObjectName(QStringLiteral("FormPitch"));
    setWindowFlags(Qt::Tool);
    setWindowTitle(QStringLiteral("QRI"));
    m_harmonic->setObjectName(QStringLiteral("CheckBoxHarmonic"));
    m_test->setObjectName(QStringLiteral("ButtonTest"));
    m_slider->setRange(0, positions);
    m_slider->setInvertedAppearance(true); // position 0, 1500 Hz, at the top
    m_slider->setTickInterval(10);
    m_slider->setTickPosition(QSlider::TicksRight);
    m_slider->setMinimumHeight(15 * fontMetrics().height() * 3 / 2);
    m_shown->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("1500 Hz ")));
    auto* help = makeHelpButton(this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(hundredsScale(), 0, 0);
    grid->addWidget(m_slider, 0, 1);
    grid->addWidget(m_shown, 0, 2);
    grid->addWidget(help, 0, 3, Qt::AlignTop);
    grid->addWidget(m_harmonic, 1, 0, 1, 4);
    grid->addWidget(m_test, 2, 0, 1, 4);
    connect(help, &QToolButton::clicked, this, &PitchWindow::helpRequested);
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        m_shown->setText(QStringLiteral("%1 Hz").arg(pitchHz()));
        Q_EMIT toneChanged();
    });
    connect(m_harmonic, &QCheckBox::clicked, this, &PitchWindow::toneChanged);
    connect(m_test, &QPushButton::clicked, this, &PitchWindow::testClicked);
    retranslate();
}

void PitchWindow::retranslate() {
    m_harmonic->setText(tr("Harmonic Tone"));
    m_test->setText(tr("Test"));
}

void PitchWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

QWidget* PitchWindow::hundredsScale() {
    // a label every 100 Hz, spread over the slider's height like its ticks
    auto* scale = new QWidget(this);
    auto* column = new QVBoxLayout(scale);
    column->setContentsMargins(0, 0, 0, 0);
    for (int hz = topHz; hz >= 100; hz -= 100) {
        if (hz != topHz) {
            column->addStretch();
        }
        column->addWidget(new QLabel(QStringLiteral("%1 Hz").arg(hz), scale), 0, Qt::AlignRight);
    }
    return scale;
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
