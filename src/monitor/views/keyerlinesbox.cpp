// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/views/keyerlinesbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalventor::monitor {

namespace {

constexpr std::array<const char*, 3> lineNames{"DSR", "CTS", "DCD"};

/// A column of DSR, CTS and DCD radio buttons, their ids the lines.
QGroupBox* lineChoice(const QString& name, QButtonGroup* buttons, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    for (std::size_t i = 0; i < lineNames.size(); ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(lineNames.at(i)), box);
        button->setObjectName(name + QString::fromLatin1(lineNames.at(i)));
        buttons->addButton(button, static_cast<int>(i));
        column->addWidget(button);
    }
    return box;
}

} // namespace

KeyerLinesBox::KeyerLinesBox(QWidget* parent)
    : QWidget(parent), m_dot(new QButtonGroup(this)), m_dash(new QButtonGroup(this)),
      m_dotGroup(lineChoice(QStringLiteral("RadioGroupKeyerDOT"), m_dot, this)),
      m_dashGroup(lineChoice(QStringLiteral("RadioGroupKeyerDash"), m_dash, this)),
      m_comGroup(new QGroupBox(this)), m_powerGroup(new QGroupBox(this)),
      m_powerDtr(new QCheckBox(QStringLiteral("DTR"), this)),
      m_powerRts(new QCheckBox(QStringLiteral("RTS"), this)), m_on(new QToolButton(this)) {
    QGroupBox* com = m_comGroup;
    com->setObjectName(QStringLiteral("GroupBoxkeyerCom"));
    auto* comGrid = new QGridLayout(com);
    comGrid->addWidget(m_dotGroup, 0, 0);
    comGrid->addWidget(m_dashGroup, 0, 1);
    auto* states = new QVBoxLayout;
    for (std::size_t i = 0; i < lineNames.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(lineNames.at(i)), com);
        label->setObjectName(QStringLiteral("Label") + QString::fromLatin1(lineNames.at(i)));
        m_lineLabels.at(i) = label;
        states->addWidget(label);
    }
    comGrid->addLayout(states, 0, 2);

    QGroupBox* power = m_powerGroup;
    power->setObjectName(QStringLiteral("GroupBoxKeyerPower"));
    m_powerDtr->setObjectName(QStringLiteral("CheckBoxPowerDTR"));
    m_powerRts->setObjectName(QStringLiteral("CheckBoxPowerRTS"));
    m_on->setObjectName(QStringLiteral("SpeedButtonOn"));
    m_on->setText(QStringLiteral("on"));
    m_on->setCheckable(true);
    auto* powerRow = new QHBoxLayout(power);
    powerRow->addWidget(m_powerDtr);
    powerRow->addWidget(m_powerRts);
    powerRow->addWidget(m_on);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(com);
    column->addWidget(power);

    connect(m_dot, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT dotLineChosen(static_cast<ComLine>(id)); });
    connect(m_dash, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT dashLineChosen(static_cast<ComLine>(id)); });
    connect(m_powerDtr, &QCheckBox::clicked, this,
            [this](bool on) { Q_EMIT powerLineClicked(true, on); });
    connect(m_powerRts, &QCheckBox::clicked, this,
            [this](bool on) { Q_EMIT powerLineClicked(false, on); });
    connect(m_on, &QToolButton::clicked, this, &KeyerLinesBox::powerToggled);
    retranslate();
}

void KeyerLinesBox::retranslate() {
    m_comGroup->setTitle(tr("KEYER COM"));
    m_dotGroup->setTitle(tr("DOT"));
    m_dashGroup->setTitle(tr("DASH / Straight key"));
    m_powerGroup->setTitle(tr("POWER (on button)"));
    m_on->setToolTip(tr("DTR/RTS supply"));
}

void KeyerLinesBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

void KeyerLinesBox::showLines(const ComKeyLines& lines) {
    m_dot->button(static_cast<int>(lines.dot))->setChecked(true);
    m_dash->button(static_cast<int>(lines.dash))->setChecked(true);
}

void KeyerLinesBox::showPowerLines(const KeyerPowerLines& lines) {
    m_powerDtr->setChecked(lines.dtr);
    m_powerRts->setChecked(lines.rts);
}

void KeyerLinesBox::setPowerDown(bool down) {
    m_on->setChecked(down);
}

bool KeyerLinesBox::powerDown() const {
    return m_on->isChecked();
}

void KeyerLinesBox::setComControlsEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_dotGroup, m_dashGroup, m_powerDtr, m_powerRts}) {
        control->setEnabled(enabled);
    }
}

void KeyerLinesBox::showLineState(ComLine line, bool on) {
    m_lineLabels.at(static_cast<std::size_t>(line))
        ->setStyleSheet(on ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
}

QString KeyerLinesBox::lineColour(ComLine line) const {
    const QString sheet = m_lineLabels.at(static_cast<std::size_t>(line))->styleSheet();
    return sheet.contains(QStringLiteral("green")) ? QStringLiteral("green")
           : sheet.contains(QStringLiteral("red")) ? QStringLiteral("red")
                                                   : QString();
}

} // namespace kalventor::monitor
