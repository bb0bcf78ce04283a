// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/views/portpanel.h"

#include "ui_portpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalventor::transmit {

namespace {

// These match Dtr = 1 and Rts = 2; index 0 is the DTR box and index 1 the RTS box in m_ptt and
// m_cw.
constexpr std::array<int, 2> lines{1, 2}; // DTR, RTS as line sets

/// Wide enough for an address field's "[0000h]".
int addressWidth(const QLineEdit& field) {
    // The text's width plus a fixed margin.
    return field.fontMetrics().horizontalAdvance(QStringLiteral("[0000h]")) + 14;
}

} // namespace

// The button groups are children of the panel and go with it.
PortPanel::PortPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::PortPanel>()), m_com(new QButtonGroup(this)),
      m_delay(new QButtonGroup(this)), m_lpt(new QButtonGroup(this)),
      m_pins(new QButtonGroup(this)) {
    m_ui->setupUi(this);
    QFont bold = m_ui->LabelPanelPort->font();
    bold.setBold(true);
    m_ui->LabelPanelPort->setFont(bold);
    // Kept in the order of `lines`, DTR then RTS, which showLines() and connectSerialSide() index
    // by.
    m_ptt = {m_ui->GroupBoxPTTDTR, m_ui->GroupBoxPTTRTS};
    m_cw = {m_ui->GroupBoxCWDTR, m_ui->GroupBoxCWRTS};
    // Index i is LPT slot i + 1, both in the edit signal and in showParallelSlots().
    m_slotFields = {m_ui->EditLPT1, m_ui->EditLPT2, m_ui->EditLPT3};
    // Index i is cast to LptPin when clicked, so this order must match the pin buttons' ids.
    m_logic = {m_ui->CheckBoxPin1, m_ui->CheckBoxPin14, m_ui->CheckBoxPin16, m_ui->CheckBoxPin17};
    const std::array delays{m_ui->RadioButtonTXDelay0, m_ui->RadioButtonTXDelay1,
                            m_ui->RadioButtonTXDelay2, m_ui->RadioButtonTXDelay3,
                            m_ui->RadioButtonTXDelay4};
    for (std::size_t i = 0; i < delays.size(); ++i) {
        // The ids run from 0 to 4 and are reported as they are by txDelayChosen.
        m_delay->addButton(delays.at(i), static_cast<int>(i));
    }
    const std::array lpts{m_ui->RadioButtonLPT0, m_ui->RadioButtonLPT1, m_ui->RadioButtonLPT2,
                          m_ui->RadioButtonLPT3};
    for (std::size_t i = 0; i < lpts.size(); ++i) {
        // Id 0 is "NONE"; ids 1 to 3 match the slot numbering of showParallelSlots().
        m_lpt->addButton(lpts.at(i), static_cast<int>(i));
    }
    const std::array pins{m_ui->RadioButtonPin1, m_ui->RadioButtonPin14, m_ui->RadioButtonPin16,
                          m_ui->RadioButtonPin17};
    for (std::size_t i = 0; i < pins.size(); ++i) {
        // pin() and setPin() cast between these ids and LptPin.
        m_pins->addButton(pins.at(i), static_cast<int>(i));
    }
    for (QLineEdit* field : {m_ui->EditLPT1, m_ui->EditLPT2, m_ui->EditLPT3, m_ui->EditLPTX}) {
        field->setFixedWidth(addressWidth(*field));
    }
    // The label stays hidden until showParallelError() is given a reason.
    m_ui->LabelLptError->hide();
    connectSerialSide();
    connectParallelSide();
    // This must come before retranslate(), which uses COM button 0 and the "Other..." button that
    // setComPorts() creates.
    setComPorts({});
    retranslate();
}

PortPanel::~PortPanel() = default;

void PortPanel::retranslate() {
    m_ui->LabelPanelPort->setText(tr("PORTS"));
    m_ui->RadioGroupTXDelay->setTitle(tr("TX &Delay"));
    m_com->button(0)->setText(tr("NONE"));
    // The "Other..." text is rebuilt because its prefix is translated.
    showOtherCom();
    m_ui->RadioButtonLPT0->setText(tr("NONE"));
    m_ui->EditLPTX->setToolTip(tr("Enter a 4-digit hex value"));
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

void PortPanel::connectSerialSide() {
    connect(m_ui->ButtonHelpPort, &QToolButton::clicked, this, &PortPanel::helpClicked);
    connect(m_ui->ButtonClosePort, &QToolButton::clicked, this, &PortPanel::closeClicked);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = lines.at(i);
        connect(m_ptt.at(i), &QCheckBox::clicked, this,
                [this, line](bool on) { Q_EMIT pttLineClicked(line, on); });
        connect(m_cw.at(i), &QCheckBox::clicked, this,
                [this, line](bool on) { Q_EMIT cwLineClicked(line, on); });
    }
    // The "Other..." id is worked out at click time, so it follows the current port list.
    connect(m_com, &QButtonGroup::idClicked, this, [this](int item) {
        if (item == otherComItem()) {
            Q_EMIT otherComClicked();
        } else {
            Q_EMIT comChosen(item);
        }
    });
    connect(m_delay, &QButtonGroup::idClicked, this, &PortPanel::txDelayChosen);
}

void PortPanel::connectParallelSide() {
    for (std::size_t i = 0; i < m_slotFields.size(); ++i) {
        // The slot number runs from 1 to 3.
        const int item = static_cast<int>(i) + 1;
        connect(m_slotFields.at(i), &QLineEdit::textEdited, this,
                [this, item](const QString& text) { Q_EMIT slotAddressEdited(item, text); });
    }
    for (std::size_t i = 0; i < m_logic.size(); ++i) {
        connect(m_logic.at(i), &QCheckBox::clicked, this, [this, i](bool negative) {
            Q_EMIT logicClicked(static_cast<LptPin>(i), negative);
        });
    }
    connect(m_lpt, &QButtonGroup::idClicked, this, &PortPanel::lptChosen);
    connect(m_pins, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT pinChosen(static_cast<LptPin>(id)); });
    connect(m_ui->CheckBoxLPTX, &QCheckBox::clicked, this, &PortPanel::userAddressToggled);
    connect(m_ui->EditLPTX, &QLineEdit::textEdited, this, &PortPanel::userAddressEdited);
}

// Every COM button is rebuilt: with two ports, the ids are 0 for "NONE", 1 and 2 for the ports,
// and 3 for "Other...".
void PortPanel::setComPorts(const QStringList& ports) {
    m_ports = ports;
    for (QAbstractButton* button : m_com->buttons()) {
        m_com->removeButton(button);
        delete button; // NOLINT(cppcoreguidelines-owning-memory): a child, gone with the list
    }
    QWidget* box = m_ui->RadioGroupCOM;
    // `<=` includes item 0, "NONE", along with one item for each port.
    for (int item = 0; item <= ports.size(); ++item) {
        auto* button = new QRadioButton(item == 0 ? tr("NONE") : ports.at(item - 1), box);
        button->setObjectName(QStringLiteral("RadioButtonCOM%1").arg(item));
        m_com->addButton(button, item);
        m_ui->comItems->addWidget(button);
    }
    auto* other = new QRadioButton(box);
    other->setObjectName(QStringLiteral("RadioButtonCOMOther"));
    m_com->addButton(other, otherComItem());
    m_ui->comItems->addWidget(other);
    showOtherCom();
    // Setting the check programmatically does not emit idClicked, so the reset to "NONE" is not
    // reported.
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
    // An item with no button is ignored.
    if (QAbstractButton* button = m_com->button(item)) {
        button->setChecked(true);
    }
}

int PortPanel::comItem() const {
    // checkedId() is -1 when nothing is checked, which maps to 0, "NONE".
    return std::max(0, m_com->checkedId());
}

// With ptt = 1, cw = 2 and held = 0, the DTR PTT and RTS CW boxes are checked and enabled while
// the other two are disabled; a held line disables both of its boxes.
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
    // Reads -1 as item 0.
    return std::max(0, m_delay->checkedId());
}

void PortPanel::showParallelSlots(const ParallelSlots& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ParallelSlot& slot = slots.at(i);
        // An empty name is shown as "LPT" plus the slot number, e.g. "LPT2" for index 1.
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
    m_ui->RadioGroupLPT->setEnabled(enabled);
}

void PortPanel::setUserAddress(bool checked, const QString& field) {
    m_ui->CheckBoxLPTX->setChecked(checked);
    m_ui->EditLPTX->setText(field);
}

QString PortPanel::userAddressField() const {
    return m_ui->EditLPTX->text();
}

void PortPanel::setPin(LptPin pin) {
    m_pins->button(static_cast<int>(pin))->setChecked(true);
}

LptPin PortPanel::pin() const {
    // With no pin checked, this gives the pin whose id is 0.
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
    m_ui->LabelLptError->setText(reason);
    // An empty reason hides the label again.
    m_ui->LabelLptError->setVisible(!reason.isEmpty());
}

QVBoxLayout& PortPanel::keyerPlace() {
    return *m_ui->keyerPlace;
}

} // namespace kalventor::transmit
