// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/impairmentwindows.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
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

void makeToolWindow(QWidget* window, const QString& name, const QString& title) {
    window->setObjectName(name);
    window->setWindowFlags(Qt::Tool);
    window->setWindowTitle(title);
}

} // namespace

QToolButton* makeHelpButton(QWidget* window) {
    auto* button = new QToolButton(window);
    button->setObjectName(QStringLiteral("ButtonHelp"));
    button->setText(QStringLiteral("?"));
    return button;
}

NoiseWindow::NoiseWindow(QWidget* parent)
    : QWidget(parent), m_slider(topDownSlider(this)), m_holds(new QButtonGroup(this)) {
    makeToolWindow(this, QStringLiteral("FormNoise"), QStringLiteral("QRN"));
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
    auto* help = makeHelpButton(this);
    grid->addWidget(help, 0, 2, Qt::AlignTop);
    connect(help, &QToolButton::clicked, this, &NoiseWindow::helpRequested);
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
    : QWidget(parent), m_slider(topDownSlider(this)), m_speeds(new QButtonGroup(this)),
      m_speedBox(
          choices(QString(), {{QString(), 2}, {QString(), 6}, {QString(), 10}}, m_speeds, this)) {
    makeToolWindow(this, QStringLiteral("FormQSB"), QStringLiteral("QSB"));
    m_speedBox->setObjectName(QStringLiteral("RadioGroupQSBSpeed"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("O dB"), this), 0, 0);
    grid->addWidget(m_slider, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("-20 dB"), this), 2, 0);
    grid->addWidget(m_speedBox, 0, 1, 3, 1);
    retranslate();
    auto* help = makeHelpButton(this);
    grid->addWidget(help, 0, 2, Qt::AlignTop);
    connect(help, &QToolButton::clicked, this, &FadingWindow::helpRequested);
    connect(m_slider, &QSlider::valueChanged, this, &FadingWindow::depthChanged);
    connect(m_speeds, &QButtonGroup::idClicked, this, &FadingWindow::speedChanged);
}

void FadingWindow::retranslate() {
    m_speedBox->setTitle(tr("Speed"));
    m_speeds->button(2)->setText(tr("Fast"));
    m_speeds->button(6)->setText(tr("Medium"));
    m_speeds->button(10)->setText(tr("Slow"));
}

void FadingWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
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

DriftPictureWindow::DriftPictureWindow(QWidget* parent) : QWidget(parent) {
    makeToolWindow(this, QStringLiteral("FormDriftPicture"), QStringLiteral("QRH ?"));
    setFixedSize(360, 220);
    QToolButton* help = makeHelpButton(this);
    help->move(width() - help->sizeHint().width() - 4, 4);
    connect(help, &QToolButton::clicked, this, &DriftPictureWindow::helpRequested);
}

void DriftPictureWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        update(); // the axis's name is drawn in the new language
    }
}

void DriftPictureWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    const QRectF plot(56, 16, width() - 72, height() - 48);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const qreal upperY = plot.top() + 16;
    const qreal lowerY = plot.bottom() - 16;
    const qreal startY = (upperY + lowerY) / 2 + 20;
    const auto level = [&](qreal y, const QString& name) {
        painter.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, y - 10, plot.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         name);
    };
    level(upperY, QStringLiteral("Fmax"));
    level(startY, QStringLiteral("F0"));
    level(lowerY, QStringLiteral("Fmin"));
    // one step per character: up to the upper limit, which sounds twice, then down
    const qreal stepY = (startY - upperY) / 3;
    const qreal stepX = plot.width() / 24;
    QPainterPath path(QPointF(plot.left(), startY));
    qreal x = plot.left();
    qreal y = startY;
    int direction = -1;
    for (int character = 0; character < 24; ++character) {
        path.lineTo(x += stepX, y);
        y += direction * stepY;
        if (y < upperY || y > lowerY) {
            y = direction < 0 ? upperY : lowerY;
            direction = -direction;
        }
        path.lineTo(x, y);
    }
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.drawPath(path);
    painter.setPen(palette().text().color());
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 20), Qt::AlignCenter,
                     tr("dF Hz / character"));
}

DriftWindow::DriftWindow(QWidget* parent)
    : QWidget(parent), m_step(new QSpinBox(this)), m_upper(new QSpinBox(this)),
      m_lower(new QSpinBox(this)), m_pitch(new QLabel(this)),
      m_showPicture(new QPushButton(QStringLiteral("QRH ?"), this)),
      m_picture(new DriftPictureWindow(this)) {
    makeToolWindow(this, QStringLiteral("FormDrift"), QStringLiteral("QRH settings"));
    m_step->setRange(0, 50);
    m_step->setSingleStep(5);
    m_upper->setRange(800, 1500);
    m_upper->setSingleStep(10);
    m_lower->setRange(100, 800);
    m_lower->setSingleStep(10);
    auto* help = makeHelpButton(this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_step, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hz/car"), this), 0, 1);
    grid->addWidget(help, 0, 2, Qt::AlignTop);
    grid->addWidget(m_upper, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hz"), this), 1, 1);
    grid->addWidget(m_pitch, 2, 0, 1, 2);
    grid->addWidget(m_lower, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hz"), this), 3, 1);
    grid->addWidget(m_showPicture, 4, 0, 1, 3);
    for (QSpinBox* box : {m_step, m_upper, m_lower}) {
        connect(box, &QSpinBox::valueChanged, this, &DriftWindow::changed);
    }
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_showPicture, help}) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            m_picture->show();
            m_picture->raise();
        });
    }
}

void DriftWindow::show(const QString& title, int step, int upper, int lower, int pitchHz) {
    setWindowTitle(title);
    for (auto [box, value] : {std::pair{m_step, step}, {m_upper, upper}, {m_lower, lower}}) {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    }
    setPitch(pitchHz);
    QWidget::show();
}

void DriftWindow::setPitch(int pitchHz) {
    // the limits stay on their side of the pitch; one pushed against it takes the pitch
    m_upper->setMinimum(std::max(800, pitchHz));
    m_lower->setMaximum(std::min(800, pitchHz));
    m_pitch->setText(QStringLiteral("F0 = %1 Hz").arg(pitchHz));
}

void DriftWindow::clickPicture() {
    m_showPicture->click();
}

void DriftWindow::hideEvent(QHideEvent* event) {
    m_picture->hide();
    QWidget::hideEvent(event);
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
