// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/views/monitorpanel.h"

#include "monitor/views/kidsview.h"
#include "ui_monitorpanel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <array>
#include <utility>

namespace kalventor::monitor {

namespace {

// This is called only for mouse press and release events, so the cast holds. Buttons other than
// left and right give nullopt, and their events go on to the base filter.
std::optional<MouseButton> keyButton(const QEvent* event) {
    const auto button = static_cast<const QMouseEvent*>(event)->button();
    if (button == Qt::LeftButton) {
        return MouseButton::Left;
    }
    if (button == Qt::RightButton) {
        return MouseButton::Right;
    }
    return std::nullopt;
}

} // namespace

MonitorPanel::MonitorPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MonitorPanel>()) {
    m_ui->setupUi(this);
    // With these filters, the mouse events of the key picture and the filter button go through
    // eventFilter below before the widgets see them.
    m_ui->Image1->installEventFilter(this);
    m_ui->SpeedButtonFilter->installEventFilter(this);
    connectModes();
    // Threshold moves are forwarded with their channel. setThreshold blocks the slider, so only
    // the user's moves emit.
    connect(m_ui->TrackBarLeft, &QSlider::valueChanged, this,
            [this](int value) { Q_EMIT thresholdMoved(AudioChannel::Left, value); });
    connect(m_ui->TrackBarRight, &QSlider::valueChanged, this,
            [this](int value) { Q_EMIT thresholdMoved(AudioChannel::Right, value); });
    // This uses clicked, not toggled, so that setFilterDown does not emit filterToggled. The
    // checked argument carries the new state.
    connect(m_ui->SpeedButtonFilter, &QAbstractButton::clicked, this, &MonitorPanel::filterToggled);
    // toggled would also fire on setChecked, which is why setLowerCase blocks the button's
    // signals.
    connect(m_ui->SpeedButtonMonitorCase, &QAbstractButton::toggled, this,
            &MonitorPanel::caseToggled);
    connect(m_ui->SpeedButtonRazMonitor, &QAbstractButton::clicked, this,
            &MonitorPanel::clearClicked);
    // As with the filter, clicked means setPowerDown does not emit powerToggled.
    connect(m_ui->SpeedButtonPtt, &QAbstractButton::clicked, this, &MonitorPanel::powerToggled);
    connect(m_ui->SpeedButtonHelpMonitor, &QAbstractButton::clicked, this,
            &MonitorPanel::hintsClicked);
    m_ui->SpeedButtonKids->setIconSize(QSize(24, 24));
    connect(m_ui->SpeedButtonKids, &QAbstractButton::clicked, this, [this] {
        // the menu item's check decides; the button only shows it
        m_ui->SpeedButtonKids->setChecked(!m_ui->SpeedButtonKids->isChecked());
        Q_EMIT kidsClicked();
    });
    // textChanged also fires for showText's setPlainText. m_showing is true during showText, so
    // only the user's typing emits memoEdited.
    connect(m_ui->MemoMonitor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing) {
            Q_EMIT memoEdited(m_ui->MemoMonitor->toPlainText(),
                              m_ui->MemoMonitor->textCursor().position());
        }
    });
}

MonitorPanel::~MonitorPanel() = default;

// Both connectModes and setMode walk this same list of pairs, so a button always maps to one mode.
std::array<std::pair<QRadioButton*, MonitorMode>, 6> MonitorPanel::modeButtons() const {
    return {{
        {m_ui->RadioButtonLeft, MonitorMode::Left},
        {m_ui->RadioButtonRight, MonitorMode::Right},
        {m_ui->RadioButtonSimpleKey, MonitorMode::StraightKey},
        {m_ui->RadioButtonElKeyN, MonitorMode::ElectronicNormal},
        {m_ui->RadioButtonElKeyR, MonitorMode::ElectronicReverse},
        {m_ui->RadioButtonCtrlKey, MonitorMode::CtrlKey},
    }};
}

void MonitorPanel::connectModes() {
    for (const auto& [button, mode] : modeButtons()) {
        // the buttons sit in two boxes: each click unchecks the other five
        button->setAutoExclusive(false);
        connect(button, &QAbstractButton::clicked, this, [this, m = mode] {
            // The checks are set before the signal, so a receiver that reads mode() sees the new
            // mode.
            setMode(m);
            Q_EMIT modeClicked(m);
        });
    }
    const std::array<std::pair<QRadioButton*, KeyerPort>, 3> ports = {{
        {m_ui->RadioButtonJoystick, KeyerPort::Joystick},
        {m_ui->RadioButtonMouse, KeyerPort::Mouse},
        {m_ui->RadioButtonCom, KeyerPort::Com},
    }};
    for (const auto& [button, port] : ports) {
        connect(button, &QAbstractButton::clicked, this,
                [this, p = port] { Q_EMIT portClicked(p); });
    }
}

void MonitorPanel::setMode(std::optional<MonitorMode> mode) {
    for (const auto& [button, m] : modeButtons()) {
        // nullopt compares unequal to every mode, so setMode(nullopt) unchecks all six.
        button->setChecked(mode == m);
    }
}

std::optional<MonitorMode> MonitorPanel::mode() const {
    // The buttons are tested in the order of modeButtons. When none is checked, the result is
    // nullopt.
    if (m_ui->RadioButtonLeft->isChecked()) {
        return MonitorMode::Left;
    }
    if (m_ui->RadioButtonRight->isChecked()) {
        return MonitorMode::Right;
    }
    if (m_ui->RadioButtonSimpleKey->isChecked()) {
        return MonitorMode::StraightKey;
    }
    if (m_ui->RadioButtonElKeyN->isChecked()) {
        return MonitorMode::ElectronicNormal;
    }
    if (m_ui->RadioButtonElKeyR->isChecked()) {
        return MonitorMode::ElectronicReverse;
    }
    if (m_ui->RadioButtonCtrlKey->isChecked()) {
        return MonitorMode::CtrlKey;
    }
    return std::nullopt;
}

void MonitorPanel::setPort(KeyerPort port) {
    m_ui->RadioButtonJoystick->setChecked(port == KeyerPort::Joystick);
    m_ui->RadioButtonMouse->setChecked(port == KeyerPort::Mouse);
    m_ui->RadioButtonCom->setChecked(port == KeyerPort::Com);
}

KeyerPort MonitorPanel::port() const {
    if (m_ui->RadioButtonJoystick->isChecked()) {
        return KeyerPort::Joystick;
    }
    // When neither the joystick nor the COM button is checked, the port reads as Mouse.
    return m_ui->RadioButtonCom->isChecked() ? KeyerPort::Com : KeyerPort::Mouse;
}

void MonitorPanel::setKeyCaption(const QString& caption) {
    m_ui->GroupBoxKey->setTitle(caption);
}

void MonitorPanel::setComControlsEnabled(bool enabled) {
    // Only the power button is switched here. The keyer lines box has its own setter for its
    // controls.
    m_ui->SpeedButtonPtt->setEnabled(enabled);
}

void MonitorPanel::showText(const QString& text, qsizetype caret) {
    // While m_showing is set, the textChanged handler does not report the change as the user's
    // edit.
    m_showing = true;
    // The text is replaced only when it differs, so a repeated call with the same text does not
    // rebuild the document.
    if (m_ui->MemoMonitor->toPlainText() != text) {
        m_ui->MemoMonitor->setPlainText(text);
    }
    QTextCursor cursor = m_ui->MemoMonitor->textCursor();
    // The caret is set after the text so that it indexes into the new document. The qsizetype is
    // narrowed to the int that QTextCursor takes.
    cursor.setPosition(static_cast<int>(caret));
    m_ui->MemoMonitor->setTextCursor(cursor);
    m_showing = false;
}

void MonitorPanel::showDebug(const QString& line, const QString& label) {
    m_ui->EditDebug->setText(line);
    // end(false) moves the cursor to the end without selecting, so the newest part of a long line
    // is the part in view.
    m_ui->EditDebug->end(false);
    m_ui->LabelDebug->setText(label);
}

void MonitorPanel::showDebugLabel() {
    m_ui->LabelDebug->setVisible(true);
}

void MonitorPanel::setLowerCase(bool lower) {
    // The blocker keeps caseToggled from firing for a state the caller set.
    const QSignalBlocker blocker(m_ui->SpeedButtonMonitorCase);
    m_ui->SpeedButtonMonitorCase->setChecked(lower);
}

bool MonitorPanel::lowerCase() const {
    return m_ui->SpeedButtonMonitorCase->isChecked();
}

void MonitorPanel::setPowerDown(bool down) {
    m_ui->SpeedButtonPtt->setChecked(down);
}

bool MonitorPanel::powerDown() const {
    return m_ui->SpeedButtonPtt->isChecked();
}

void MonitorPanel::setKidsDown(bool down) {
    m_ui->SpeedButtonKids->setChecked(down);
}

QLabel& MonitorPanel::keyPicture() {
    return *m_ui->Image1;
}

QPlainTextEdit& MonitorPanel::memo() {
    return *m_ui->MemoMonitor;
}

void MonitorPanel::showLevels(InputLevels levels) {
    m_ui->ProgressBarLeft->setValue(levels.left);
    m_ui->ProgressBarRight->setValue(levels.right);
}

void MonitorPanel::setThreshold(AudioChannel channel, int value) {
    // The blocker keeps thresholdMoved for the user's moves only.
    QSlider* bar = channel == AudioChannel::Left ? m_ui->TrackBarLeft : m_ui->TrackBarRight;
    const QSignalBlocker quiet(bar);
    bar->setValue(value);
}

int MonitorPanel::threshold(AudioChannel channel) const {
    return (channel == AudioChannel::Left ? m_ui->TrackBarLeft : m_ui->TrackBarRight)->value();
}

void MonitorPanel::setFilterDown(bool down) {
    m_ui->SpeedButtonFilter->setChecked(down);
}

bool MonitorPanel::filterDown() const {
    return m_ui->SpeedButtonFilter->isChecked();
}

void MonitorPanel::showSoundError(const QString& text) {
    m_ui->PanelSoundError->setText(text);
    m_ui->PanelSoundError->setVisible(true);
}

void MonitorPanel::hideSoundError() {
    m_ui->PanelSoundError->setVisible(false);
}

bool MonitorPanel::soundErrorShown() const {
    // isHidden reports the panel's own flag, so the result holds even while the whole window is
    // hidden. isVisible would give false then.
    return !m_ui->PanelSoundError->isHidden();
}

bool MonitorPanel::eventFilter(QObject* watched, QEvent* event) {
    // The right-button release on the filter button is consumed, so the button does not receive
    // it.
    if (watched == m_ui->SpeedButtonFilter && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Q_EMIT filterWindowAsked();
        return true;
    }
    if (watched == m_ui->Image1) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Left and right presses on the key picture are reported and consumed. Other buttons
            // fall through to the base filter.
            if (const auto button = keyButton(event)) {
                Q_EMIT keyPressed(*button);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (const auto button = keyButton(event)) {
                Q_EMIT keyReleased(*button);
                return true;
            }
        } else if (event->type() == QEvent::Leave) {
            // Leave is reported but not consumed, so the picture still gets the event.
            Q_EMIT pointerLeftKey();
        }
    }
    // Every event not consumed above goes on to the normal handling.
    return QWidget::eventFilter(watched, event);
}

void MonitorPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The icon is drawn only on the first showing, at the 24×24 icon size set in the constructor.
    // A non-null icon is kept after that.
    if (m_ui->SpeedButtonKids->icon().isNull()) {
        m_ui->SpeedButtonKids->setIcon(KidsView::rabbitIcon(m_ui->SpeedButtonKids->iconSize()));
    }
}

void MonitorPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts are rewritten for the language now installed.
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::monitor
