// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/views/keyerlinesbox.h"

#include "ui_keyerlinesbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace kalventor::monitor {

namespace {

/// Adds the DSR, CTS and DCD buttons to `group`, their ids the lines.
void addLineButtons(QButtonGroup& group, const std::array<QRadioButton*, 3>& buttons) {
    // Each button's id is its index (0 DSR, 1 CTS, 2 DCD). Ids are cast to ComLine and back, so
    // this order must match ComLine's numbering.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        group.addButton(buttons.at(i), static_cast<int>(i));
    }
}

} // namespace

KeyerLinesBox::KeyerLinesBox(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::KeyerLinesBox>()), m_dot(new QButtonGroup(this)),
      m_dash(new QButtonGroup(this)) {
    m_ui->setupUi(this);
    // The buttons exist only after setupUi, so they are added to the groups after it.
    addLineButtons(*m_dot, {m_ui->RadioGroupKeyerDOTDSR, m_ui->RadioGroupKeyerDOTCTS,
                            m_ui->RadioGroupKeyerDOTDCD});
    addLineButtons(*m_dash, {m_ui->RadioGroupKeyerDashDSR, m_ui->RadioGroupKeyerDashCTS,
                             m_ui->RadioGroupKeyerDashDCD});
    // The labels are indexed by ComLine value in showLineState and lineColour, so their order must
    // match the buttons'.
    m_lineLabels = {m_ui->LabelDSR, m_ui->LabelCTS, m_ui->LabelDCD};
    connectControls();
    // Replaces the titles and tooltip set in the form with the translated texts.
    retranslate();
}

KeyerLinesBox::~KeyerLinesBox() = default;

void KeyerLinesBox::connectControls() {
    // idClicked comes only from user clicks, so showLines checking a button emits no dotLineChosen
    // or dashLineChosen.
    connect(m_dot, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT dotLineChosen(static_cast<ComLine>(id)); });
    connect(m_dash, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT dashLineChosen(static_cast<ComLine>(id)); });
    // powerLineClicked's first argument is true for DTR and false for RTS.
    connect(m_ui->CheckBoxPowerDTR, &QCheckBox::clicked, this,
            [this](bool on) { Q_EMIT powerLineClicked(true, on); });
    connect(m_ui->CheckBoxPowerRTS, &QCheckBox::clicked, this,
            [this](bool on) { Q_EMIT powerLineClicked(false, on); });
    // The on button passes its checked state on as it is.
    connect(m_ui->SpeedButtonOn, &QToolButton::clicked, this, &KeyerLinesBox::powerToggled);
}

void KeyerLinesBox::retranslate() {
    m_ui->GroupBoxkeyerCom->setTitle(tr("KEYER COM"));
    m_ui->RadioGroupKeyerDOT->setTitle(tr("DOT"));
    m_ui->RadioGroupKeyerDash->setTitle(tr("DASH / Straight key"));
    m_ui->GroupBoxKeyerPower->setTitle(tr("POWER (on button)"));
    m_ui->SpeedButtonOn->setToolTip(tr("DTR/RTS supply"));
}

void KeyerLinesBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

void KeyerLinesBox::showLines(const ComKeyLines& lines) {
    // Checking one button of a group unchecks its siblings, since a QButtonGroup is exclusive by
    // default.
    m_dot->button(static_cast<int>(lines.dot))->setChecked(true);
    m_dash->button(static_cast<int>(lines.dash))->setChecked(true);
}

void KeyerLinesBox::showPowerLines(const KeyerPowerLines& lines) {
    m_ui->CheckBoxPowerDTR->setChecked(lines.dtr);
    m_ui->CheckBoxPowerRTS->setChecked(lines.rts);
}

void KeyerLinesBox::setPowerDown(bool down) {
    // The button's checked state stands for "down"; powerDown reads the same state back.
    m_ui->SpeedButtonOn->setChecked(down);
}

bool KeyerLinesBox::powerDown() const {
    return m_ui->SpeedButtonOn->isChecked();
}

void KeyerLinesBox::setComControlsEnabled(bool enabled) {
    // The on button is not in this list, so it stays usable while the line choices are disabled.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->RadioGroupKeyerDOT, m_ui->RadioGroupKeyerDash,
                                         m_ui->CheckBoxPowerDTR, m_ui->CheckBoxPowerRTS}) {
        control->setEnabled(enabled);
    }
}

void KeyerLinesBox::showLineState(ComLine line, bool on) {
    // at() throws std::out_of_range for a line value outside 0 to 2.
    m_lineLabels.at(static_cast<std::size_t>(line))
        ->setStyleSheet(on ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
}

QString KeyerLinesBox::lineColour(ComLine line) const {
    // Reads the colour back from the style sheet, so it reports whatever showLineState last set,
    // or an empty string before any call.
    const QString sheet = m_lineLabels.at(static_cast<std::size_t>(line))->styleSheet();
    return sheet.contains(QStringLiteral("green")) ? QStringLiteral("green")
           : sheet.contains(QStringLiteral("red")) ? QStringLiteral("red")
                                                   : QString();
}

} // namespace kalventor::monitor
