// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/views/portpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalventor::transmit {

namespace {

constexpr std::array<int, 2> lines{1, 2}; // DTR, RTS as line sets
constexpr std::array<const char*, 2> lineNames{"DTR", "RTS"};
constexpr std::array<int, 4> pinNumbers{1, 14, 16, 17};

QGroupBox* group(const QString& name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QToolButton* toolButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

/// A DTR and an RTS box side by side, reported as (line set, checked).
QGroupBox* lineBoxes(const QString& name, const QString& title, std::array<QCheckBox*, 2>& boxes,
                     QWidget* parent) {
    auto* box = group(name, title, parent);
    auto* row = new QHBoxLayout(box);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes.at(i) = new QCheckBox(QString::fromLatin1(lineNames.at(i)), box);
        boxes.at(i)->setObjectName(name + QString::fromLatin1(lineNames.at(i)));
        row->addWidget(boxes.at(i));
    }
    return box;
}

/// Wide enough for an address field's "[0000h]".
int addressWidth(const QLineEdit& field) {
    return field.fontMetrics().horizontalAdvance(QStringLiteral("[0000h]")) + 14;
}

} // namespace

PortPanel::PortPanel(QWidget* parent)
    : QWidget(parent), m_com(new QButtonGroup(this)), m_delay(new QButtonGroup(this)),
      m_lpt(new QButtonGroup(this)), m_pins(new QButtonGroup(this)) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(4, 0, 4, 4);
    auto* sides = new QHBoxLayout;
    sides->addWidget(serialSide());
    sides->addWidget(parallelSide(), 1);
    column->addLayout(sides);
    m_keyerPlace = new QVBoxLayout;
    column->addLayout(m_keyerPlace);
    column->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(header());
    outer->addWidget(scroll, 1);
    setComPorts({});
    retranslate();
}

void PortPanel::retranslate() {
    m_title->setText(tr("PORTS"));
    m_delayGroup->setTitle(tr("TX &Delay"));
    m_com->button(0)->setText(tr("NONE"));
    showOtherCom();
    m_lpt->button(0)->setText(tr("NONE"));
    m_userField->setToolTip(tr("Enter a 4-digit hex value"));
    for (QCheckBox* logic : m_logic) {
        logic->setText(tr("Neg. logic"));
        logic->setToolTip(logic->text());
    }
}

void PortPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

QWidget* PortPanel::header() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 2, 0);
    auto* title = new QLabel(bar);
    title->setObjectName(QStringLiteral("LabelPanelPort"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_title = title;
    auto* help = toolButton(QStringLiteral("ButtonHelpPort"), QStringLiteral("?"), bar);
    auto* close = toolButton(QStringLiteral("ButtonClosePort"), QStringLiteral("x"), bar);
    row->addWidget(title, 1);
    row->addWidget(help);
    row->addWidget(close);
    connect(help, &QToolButton::clicked, this, &PortPanel::helpClicked);
    connect(close, &QToolButton::clicked, this, &PortPanel::closeClicked);
    return bar;
}

QWidget* PortPanel::serialSide() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    auto* com = group(QStringLiteral("RadioGroupCOM"), QStringLiteral("COM"), side);
    m_comItems = new QVBoxLayout(com);
    column->addWidget(com);
    column->addWidget(
        lineBoxes(QStringLiteral("GroupBoxPTT"), QStringLiteral("TX PTT/COM"), m_ptt, side));
    column->addWidget(
        lineBoxes(QStringLiteral("GroupBoxCW"), QStringLiteral("TX CW/COM"), m_cw, side));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = lines.at(i);
        connect(m_ptt.at(i), &QCheckBox::clicked, this,
                [this, line](bool on) { Q_EMIT pttLineClicked(line, on); });
        connect(m_cw.at(i), &QCheckBox::clicked, this,
                [this, line](bool on) { Q_EMIT cwLineClicked(line, on); });
    }
    auto* delay = group(QStringLiteral("RadioGroupTXDelay"), QString(), side);
    m_delayGroup = delay;
    auto* delays = new QVBoxLayout(delay);
    const QStringList items{QStringLiteral("  50 ms"), QStringLiteral("100 ms"),
                            QStringLiteral("150 ms"), QStringLiteral("200 ms"),
                            QStringLiteral("250 ms")};
    for (int item = 0; item < items.size(); ++item) {
        auto* button = new QRadioButton(items.at(item), delay);
        button->setObjectName(QStringLiteral("RadioButtonTXDelay%1").arg(item));
        m_delay->addButton(button, item);
        delays->addWidget(button);
    }
    column->addWidget(delay);
    column->addStretch();
    connect(m_com, &QButtonGroup::idClicked, this, [this](int item) {
        if (item == otherComItem()) {
            Q_EMIT otherComClicked();
        } else {
            Q_EMIT comChosen(item);
        }
    });
    connect(m_delay, &QButtonGroup::idClicked, this, &PortPanel::txDelayChosen);
    return side;
}

QWidget* PortPanel::parallelSide() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    auto* lpt = group(QStringLiteral("RadioGroupLPT"), QStringLiteral("LPT"), side);
    m_lptGroup = lpt;
    auto* grid = new QGridLayout(lpt);
    for (int item = 0; item <= 3; ++item) {
        auto* button = new QRadioButton(lpt); // "NONE" or the port's name, set later
        button->setObjectName(QStringLiteral("RadioButtonLPT%1").arg(item));
        m_lpt->addButton(button, item);
        grid->addWidget(button, item, 0);
        if (item > 0) {
            auto* field = new QLineEdit(QStringLiteral("[0000h]"), lpt);
            field->setObjectName(QStringLiteral("EditLPT%1").arg(item));
            field->setMaxLength(7);
            field->setFixedWidth(addressWidth(*field));
            m_slotFields.at(static_cast<std::size_t>(item - 1)) = field;
            grid->addWidget(field, item, 1);
            connect(field, &QLineEdit::textEdited, this,
                    [this, item](const QString& text) { Q_EMIT slotAddressEdited(item, text); });
        }
    }
    column->addWidget(lpt);
    auto* user = new QHBoxLayout;
    m_userOn = new QCheckBox(QStringLiteral("LPTx"), side);
    m_userOn->setObjectName(QStringLiteral("CheckBoxLPTX"));
    m_userField = new QLineEdit(side);
    m_userField->setObjectName(QStringLiteral("EditLPTX"));
    m_userField->setMaxLength(4);
    m_userField->setFixedWidth(addressWidth(*m_userField));
    user->addWidget(m_userOn);
    user->addWidget(m_userField);
    column->addLayout(user);
    auto* pins = group(QStringLiteral("RadioGroupPin"), QStringLiteral("TX CW/LPT"), side);
    auto* pinGrid = new QGridLayout(pins);
    for (std::size_t i = 0; i < pinNumbers.size(); ++i) {
        const int number = pinNumbers.at(i);
        auto* button = new QRadioButton(QStringLiteral("Pin %1").arg(number), pins);
        button->setObjectName(QStringLiteral("RadioButtonPin%1").arg(number));
        m_pins->addButton(button, static_cast<int>(i));
        auto* logic = new QCheckBox(pins);
        logic->setObjectName(QStringLiteral("CheckBoxPin%1").arg(number));
        m_logic.at(i) = logic;
        pinGrid->addWidget(button, static_cast<int>(i), 0);
        pinGrid->addWidget(logic, static_cast<int>(i), 1);
        connect(logic, &QCheckBox::clicked, this, [this, i](bool negative) {
            Q_EMIT logicClicked(static_cast<LptPin>(i), negative);
        });
    }
    column->addWidget(pins);
    m_parallelError = new QLabel(side);
    m_parallelError->setObjectName(QStringLiteral("LabelLptError"));
    m_parallelError->setWordWrap(true);
    m_parallelError->setStyleSheet(QStringLiteral("color: red;"));
    m_parallelError->hide();
    column->addWidget(m_parallelError);
    column->addStretch();
    connect(m_lpt, &QButtonGroup::idClicked, this, &PortPanel::lptChosen);
    connect(m_pins, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT pinChosen(static_cast<LptPin>(id)); });
    connect(m_userOn, &QCheckBox::clicked, this, &PortPanel::userAddressToggled);
    connect(m_userField, &QLineEdit::textEdited, this, &PortPanel::userAddressEdited);
    return side;
}

void PortPanel::setComPorts(const QStringList& ports) {
    m_ports = ports;
    for (QAbstractButton* button : m_com->buttons()) {
        m_com->removeButton(button);
        delete button; // NOLINT(cppcoreguidelines-owning-memory): a child, gone with the list
    }
    QWidget* box = m_comItems->parentWidget();
    for (int item = 0; item <= ports.size(); ++item) {
        auto* button = new QRadioButton(item == 0 ? tr("NONE") : ports.at(item - 1), box);
        button->setObjectName(QStringLiteral("RadioButtonCOM%1").arg(item));
        m_com->addButton(button, item);
        m_comItems->addWidget(button);
    }
    auto* other = new QRadioButton(box);
    other->setObjectName(QStringLiteral("RadioButtonCOMOther"));
    m_com->addButton(other, otherComItem());
    m_comItems->addWidget(other);
    showOtherCom();
    m_com->button(0)->setChecked(true);
}

void PortPanel::setOtherComDevice(const QString& device) {
    m_otherDevice = device;
    showOtherCom();
}

void PortPanel::showOtherCom() {
    if (QAbstractButton* other = m_com->button(otherComItem())) {
        other->setText(m_otherDevice.isEmpty() ? tr("Other...")
                                               : tr("Other...") + u' ' + m_otherDevice);
    }
}

void PortPanel::setComItem(int item) {
    if (QAbstractButton* button = m_com->button(item)) {
        button->setChecked(true);
    }
}

int PortPanel::comItem() const {
    return std::max(0, m_com->checkedId());
}

void PortPanel::showLines(int ptt, int cw, int held) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = lines.at(i);
        m_ptt.at(i)->setChecked((ptt & line) != 0);
        m_cw.at(i)->setChecked((cw & line) != 0);
        m_ptt.at(i)->setEnabled((cw & line) == 0 && (held & line) == 0);
        m_cw.at(i)->setEnabled((ptt & line) == 0 && (held & line) == 0);
    }
}

void PortPanel::setTxDelayItem(int item) {
    if (QAbstractButton* button = m_delay->button(item)) {
        button->setChecked(true);
    }
}

int PortPanel::txDelayItem() const {
    return std::max(0, m_delay->checkedId());
}

void PortPanel::showParallelSlots(const ParallelSlots& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ParallelSlot& slot = slots.at(i);
        m_lpt->button(static_cast<int>(i) + 1)
            ->setText(slot.name.isEmpty() ? QStringLiteral("LPT%1").arg(i + 1) : slot.name);
        m_slotFields.at(i)->setText(addressFieldText(slot.address));
    }
}

void PortPanel::setLptItem(int item) {
    if (QAbstractButton* button = m_lpt->button(item)) {
        button->setChecked(true);
    }
}

int PortPanel::lptItem() const {
    return std::max(0, m_lpt->checkedId());
}

void PortPanel::setLptGroupEnabled(bool enabled) {
    m_lptGroup->setEnabled(enabled);
}

void PortPanel::setUserAddress(bool checked, const QString& field) {
    m_userOn->setChecked(checked);
    m_userField->setText(field);
}

QString PortPanel::userAddressField() const {
    return m_userField->text();
}

void PortPanel::setPin(LptPin pin) {
    m_pins->button(static_cast<int>(pin))->setChecked(true);
}

LptPin PortPanel::pin() const {
    return static_cast<LptPin>(std::max(0, m_pins->checkedId()));
}

void PortPanel::setNegativeLogic(const std::array<bool, 4>& negative) {
    for (std::size_t i = 0; i < negative.size(); ++i) {
        m_logic.at(i)->setChecked(negative.at(i));
    }
}

std::array<bool, 4> PortPanel::negativeLogic() const {
    std::array<bool, 4> negative{};
    for (std::size_t i = 0; i < negative.size(); ++i) {
        negative.at(i) = m_logic.at(i)->isChecked();
    }
    return negative;
}

void PortPanel::showParallelError(const QString& reason) {
    m_parallelError->setText(reason);
    m_parallelError->setVisible(!reason.isEmpty());
}

} // namespace kalventor::transmit
