// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/impairmentwindows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kalventor::audio {

namespace {

constexpr int sliderSteps = 20;

/// A vertical slider whose smallest value is at the top, as the settings count it.
QSlider* topDownSlider(QWidget* parent) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setRange(0, sliderSteps);
    slider->setInvertedAppearance(true);
    slider->setTickPosition(QSlider::TicksRight);
    return slider;
}

/// A column of radio buttons, each with its value as its id.
QGroupBox* choices(const QString& title, const std::vector<std::pair<QString, int>>& items,
                   QButtonGroup* group, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(box);
    for (const auto& [text, id] : items) {
        auto* button = new QRadioButton(text, box);
        group->addButton(button, id);
        column->addWidget(button);
    }
    return box;
}

void makeToolWindow(QWidget* window, const QString& title) {
    window->setWindowFlags(Qt::Tool);
    window->setWindowTitle(title);
}

} // namespace

NoiseWindow::NoiseWindow(QWidget* parent)
    : QWidget(parent), m_slider(topDownSlider(this)), m_holds(new QButtonGroup(this)) {
    makeToolWindow(this, QStringLiteral("QRN"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Max"), this), 0, 0);
    grid->addWidget(m_slider, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Min"), this), 2, 0);
    grid->addWidget(choices(QStringLiteral("BW"),
                            {{QStringLiteral("10 kHz"), 1},
                             {QStringLiteral("5 kHz"), 2},
                             {QStringLiteral("2.5 kHz"), 4},
                             {QStringLiteral("1.3 kHz"), 8}},
                            m_holds, this),
                    0, 1, 3, 1);
    connect(m_slider, &QSlider::valueChanged, this, &NoiseWindow::changed);
    connect(m_holds, &QButtonGroup::idClicked, this, &NoiseWindow::changed);
}

void NoiseWindow::show(int position, int hold) {
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(position);
    if (auto* button = m_holds->button(hold)) {
        button->setChecked(true);
    }
    QWidget::show();
}

int NoiseWindow::position() const {
    return m_slider->value();
}

int NoiseWindow::hold() const {
    return m_holds->checkedId() > 0 ? m_holds->checkedId() : 8;
}

void NoiseWindow::setPosition(int position) {
    m_slider->setValue(position);
}

void NoiseWindow::clickHold(int hold) {
    m_holds->button(hold)->click();
}

FadingWindow::FadingWindow(QWidget* parent)
    : QWidget(parent), m_slider(topDownSlider(this)), m_speeds(new QButtonGroup(this)) {
    makeToolWindow(this, QStringLiteral("QSB"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("O dB"), this), 0, 0);
    grid->addWidget(m_slider, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("-20 dB"), this), 2, 0);
    grid->addWidget(choices(QStringLiteral("Speed"),
                            {{QStringLiteral("Fast"), 2},
                             {QStringLiteral("Medium"), 6},
                             {QStringLiteral("Slow"), 10}},
                            m_speeds, this),
                    0, 1, 3, 1);
    connect(m_slider, &QSlider::valueChanged, this, &FadingWindow::depthChanged);
    connect(m_speeds, &QButtonGroup::idClicked, this, &FadingWindow::speedChanged);
}

void FadingWindow::show(int depthDb, int speed) {
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(depthDb);
    if (auto* button = m_speeds->button(speed)) {
        button->setChecked(true);
    }
    QWidget::show();
}

int FadingWindow::depthDb() const {
    return m_slider->value();
}

int FadingWindow::speed() const {
    return m_speeds->checkedId() > 0 ? m_speeds->checkedId() : 6;
}

void FadingWindow::setDepth(int depthDb) {
    m_slider->setValue(depthDb);
}

void FadingWindow::clickSpeed(int speed) {
    m_speeds->button(speed)->click();
}

DriftWindow::DriftWindow(QWidget* parent)
    : QWidget(parent), m_step(new QSpinBox(this)), m_upper(new QSpinBox(this)),
      m_lower(new QSpinBox(this)), m_pitch(new QLabel(this)) {
    makeToolWindow(this, QStringLiteral("QRH settings"));
    m_step->setRange(0, 50);
    m_step->setSingleStep(5);
    m_upper->setRange(800, 1500);
    m_upper->setSingleStep(10);
    m_lower->setRange(100, 800);
    m_lower->setSingleStep(10);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_step, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hz/car"), this), 0, 1);
    grid->addWidget(m_upper, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hz"), this), 1, 1);
    grid->addWidget(m_pitch, 2, 0, 1, 2);
    grid->addWidget(m_lower, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hz"), this), 3, 1);
    for (QSpinBox* box : {m_step, m_upper, m_lower}) {
        connect(box, &QSpinBox::valueChanged, this, &DriftWindow::changed);
    }
}

void DriftWindow::show(const QString& title, int step, int upper, int lower, int pitchHz) {
    setWindowTitle(title);
    for (auto [box, value] : {std::pair{m_step, step}, {m_upper, upper}, {m_lower, lower}}) {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    }
    // the limits stay on their side of the pitch
    m_upper->setMinimum(std::max(800, pitchHz));
    m_lower->setMaximum(std::min(800, pitchHz));
    m_pitch->setText(QStringLiteral("F0 = %1 Hz").arg(pitchHz));
    QWidget::show();
}

int DriftWindow::step() const {
    return m_step->value();
}

int DriftWindow::upper() const {
    return m_upper->value();
}

int DriftWindow::lower() const {
    return m_lower->value();
}

void DriftWindow::setStep(int step) {
    m_step->setValue(step);
}

} // namespace kalventor::audio
