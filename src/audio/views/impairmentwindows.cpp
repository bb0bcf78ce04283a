// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/views/impairmentwindows.h"

#include "ui_driftpicturewindow.h"
#include "ui_driftwindow.h"
#include "ui_fadingwindow.h"
#include "ui_noisewindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <utility>
#include <vector>

namespace kalventor::audio {

namespace {

/// Puts `buttons` in `group`, each with its value as its id.
void addChoices(QButtonGroup& group, const std::vector<std::pair<QRadioButton*, int>>& buttons) {
    // The id doubles as the setting's value, so checkedId() returns that value directly.
    for (const auto& [button, id] : buttons) {
        group.addButton(button, id);
    }
}

} // namespace

NoiseWindow::NoiseWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::NoiseWindow>()), m_holds(new QButtonGroup(this)) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    // The ids are the hold lengths H, so hold() needs no mapping.
    addChoices(*m_holds, {{m_ui->RadioButtonBW10, 1},
                          {m_ui->RadioButtonBW5, 2},
                          {m_ui->RadioButtonBW2, 4},
                          {m_ui->RadioButtonBW1, 8}});
    connect(m_ui->ButtonHelp, &QToolButton::clicked, this, &NoiseWindow::helpRequested);
    // The slider and a hold click fire the same changed signal; listeners read position() and
    // hold() back.
    connect(m_ui->SliderNoise, &QSlider::valueChanged, this, &NoiseWindow::changed);
    connect(m_holds, &QButtonGroup::idClicked, this, &NoiseWindow::changed);
}

NoiseWindow::~NoiseWindow() = default;

void NoiseWindow::show(int position, int hold) {
    // Signals are blocked while the stored value is shown, so opening the window reports no
    // change. setChecked does not emit idClicked either.
    const QSignalBlocker blocker(m_ui->SliderNoise);
    m_ui->SliderNoise->setValue(position);
    if (auto* button = m_holds->button(hold)) {
        button->setChecked(true);
    }
    QWidget::show();
}

int NoiseWindow::position() const {
    return m_ui->SliderNoise->value();
}

int NoiseWindow::hold() const {
    // With no button checked, checkedId() is -1 and the default hold of 8 is reported.
    return m_holds->checkedId() > 0 ? m_holds->checkedId() : 8;
}

// Not blocked, so this emits changed just as a user move would.
void NoiseWindow::setPosition(int position) {
    m_ui->SliderNoise->setValue(position);
}

void NoiseWindow::clickHold(int hold) {
    // click() emits idClicked and so changed, unlike show().
    m_holds->button(hold)->click();
}

FadingWindow::FadingWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FadingWindow>()),
      m_speeds(new QButtonGroup(this)) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    // Ids 2, 6 and 10 match the fast, medium and slow speeds of FadingSettings.
    addChoices(
        *m_speeds,
        {{m_ui->RadioButtonFast, 2}, {m_ui->RadioButtonMedium, 6}, {m_ui->RadioButtonSlow, 10}});
    // Must follow addChoices, because retranslate looks the buttons up by id.
    retranslate();
    connect(m_ui->ButtonHelp, &QToolButton::clicked, this, &FadingWindow::helpRequested);
    connect(m_ui->SliderQSB, &QSlider::valueChanged, this, &FadingWindow::depthChanged);
    connect(m_speeds, &QButtonGroup::idClicked, this, &FadingWindow::speedChanged);
}

FadingWindow::~FadingWindow() = default;

void FadingWindow::retranslate() {
    m_ui->RadioGroupQSBSpeed->setTitle(tr("Speed"));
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
    const QSignalBlocker blocker(m_ui->SliderQSB);
    m_ui->SliderQSB->setValue(depthDb);
    if (auto* button = m_speeds->button(speed)) {
        button->setChecked(true);
    }
    QWidget::show();
}

int FadingWindow::depthDb() const {
    return m_ui->SliderQSB->value();
}

int FadingWindow::speed() const {
    // Falls back to medium (6) when nothing is checked.
    return m_speeds->checkedId() > 0 ? m_speeds->checkedId() : 6;
}

void FadingWindow::setDepth(int depthDb) {
    m_ui->SliderQSB->setValue(depthDb);
}

void FadingWindow::clickSpeed(int speed) {
    m_speeds->button(speed)->click();
}

DriftPictureWindow::DriftPictureWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DriftPictureWindow>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    QToolButton& help = *m_ui->ButtonHelp;
    // The help button is placed 4 px in from the top-right corner, using the width the form set
    // up.
    help.move(width() - help.sizeHint().width() - 4, 4);
    connect(&help, &QToolButton::clicked, this, &DriftPictureWindow::helpRequested);
}

DriftPictureWindow::~DriftPictureWindow() = default;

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
    // The plot leaves 56 px on the left for the level names and room below for the axis title.
    const QRectF plot(56, 16, width() - 72, height() - 48);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const qreal upperY = plot.top() + 16;
    const qreal lowerY = plot.bottom() - 16;
    // Screen y grows downwards, so F0 is drawn 20 px below the middle, nearer Fmin than Fmax.
    const qreal startY = (upperY + lowerY) / 2 + 20;
    const auto level = [&](qreal y, const QString& name) {
        painter.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, y - 10, plot.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         name);
    };
    // The level names are fixed strings; only the axis title goes through tr(), and the
    // LanguageChange repaint picks it up.
    level(upperY, QStringLiteral("Fmax"));
    level(startY, QStringLiteral("F0"));
    level(lowerY, QStringLiteral("Fmin"));
    // one step per character: up to the upper limit, which sounds twice, then down
    const qreal stepY = (startY - upperY) / 3;
    const qreal stepX = plot.width() / 24;
    QPainterPath path(QPointF(plot.left(), startY));
    qreal x = plot.left();
    qreal y = startY;
    // -1 moves up the screen, towards Fmax.
    int direction = -1;
    for (int character = 0; character < 24; ++character) {
        path.lineTo(x += stepX, y);
        y += direction * stepY;
        // A step that would pass a line is set back onto it and the direction flips, so a line
        // reached exactly is held for one more character before the turn.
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
    : QWidget(parent), m_ui(std::make_unique<Ui::DriftWindow>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    // The picture is a child with Tool flags of its own, so it opens as a separate window, and
    // hideEvent closes it along with this one.
    m_picture = new DriftPictureWindow(this);
    for (QSpinBox* box : {m_ui->SpinEditStep, m_ui->SpinEditFmax, m_ui->SpinEditFmin}) {
        // Any of the three boxes fires changed; listeners read step(), upper() and lower() back.
        connect(box, &QSpinBox::valueChanged, this, &DriftWindow::changed);
    }
    // The help button opens the picture as well, and raise() brings an already open picture to the
    // front.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{m_ui->ButtonDriftPicture, m_ui->ButtonHelp}) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            m_picture->show();
            m_picture->raise();
        });
    }
}

DriftWindow::~DriftWindow() = default;

void DriftWindow::show(const QString& title, int step, int upper, int lower, int pitchHz) {
    setWindowTitle(title);
    for (auto [box, value] : {std::pair{m_ui->SpinEditStep, step},
                              {m_ui->SpinEditFmax, upper},
                              {m_ui->SpinEditFmin, lower}}) {
        // Each blocker lives for one iteration, so setting the stored values emits nothing.
        const QSignalBlocker blocker(box);
        box->setValue(value);
    }
    // setPitch runs after the blockers are gone, so if a new limit moves a box's value, that box
    // emits changed.
    setPitch(pitchHz);
    QWidget::show();
}

void DriftWindow::setPitch(int pitchHz) {
    // the limits stay on their side of the pitch; one pushed against it takes the pitch
    m_ui->SpinEditFmax->setMinimum(std::max(800, pitchHz));
    m_ui->SpinEditFmin->setMaximum(std::min(800, pitchHz));
    m_ui->LabelF0->setText(QStringLiteral("F0 = %1 Hz").arg(pitchHz));
}

void DriftWindow::clickPicture() {
    // Goes through the button's click, so the same slot shows and raises the picture.
    m_ui->ButtonDriftPicture->click();
}

void DriftWindow::hideEvent(QHideEvent* event) {
    m_picture->hide();
    QWidget::hideEvent(event);
}

int DriftWindow::step() const {
    return m_ui->SpinEditStep->value();
}

int DriftWindow::upper() const {
    return m_ui->SpinEditFmax->value();
}

int DriftWindow::lower() const {
    return m_ui->SpinEditFmin->value();
}

// Not blocked, so it emits changed like a user edit.
void DriftWindow::setStep(int step) {
    m_ui->SpinEditStep->setValue(step);
}

} // namespace kalventor::audio
