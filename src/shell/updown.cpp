// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/updown.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace kalventor::shell {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    // Auto-repeat turns a held arrow into repeated clicks; NoFocus leaves keyboard focus in the
    // buddy.
    for (QToolButton* arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { click(Button::Up); });
    connect(m_down, &QToolButton::clicked, this, [this] { click(Button::Down); });
}

void UpDown::setMinimum(int minimum) {
    // Raising the minimum past the maximum drags the maximum along: on 0..100, setMinimum(150)
    // gives 150..150 and the position is clamped to 150, with positionChanged.
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
    setPosition(m_position);
}

void UpDown::setMaximum(int maximum) {
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    setPosition(m_position);
}

void UpDown::setIncrement(int increment) {
    // Zero or negative increments become 1, so each click steps by at least 1 before clamping.
    m_increment = std::max(1, increment);
}

void UpDown::setPosition(int position) {
    const int clamped = std::clamp(position, m_minimum, m_maximum);
    // No signal when the clamp leaves the position as it was, but the buddy is still rewritten,
    // undoing any text typed into it.
    if (clamped == m_position) {
        showPositionInBuddy();
        return;
    }
    m_position = clamped;
    showPositionInBuddy();
    Q_EMIT positionChanged(m_position);
}

void UpDown::setBuddy(QLineEdit* buddy) {
    if (m_buddy) {
        disconnect(m_buddy, nullptr, this, nullptr);
    }
    m_buddy = buddy;
    if (m_buddy) {
        connect(m_buddy, &QLineEdit::editingFinished, this, &UpDown::takeBuddyText);
        showPositionInBuddy();
    }
}

void UpDown::click(Button button) {
    // a number typed into the buddy counts from where the user left it
    takeBuddyText();
    // Example: at 10 with increment 5 and maximum 12, Up sets 12; clicked is emitted even when the
    // position stays.
    setPosition(button == Button::Up ? m_position + m_increment : m_position - m_increment);
    Q_EMIT clicked(button);
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An odd height gives the spare pixel to the down arrow: 21 px splits into 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void UpDown::showPositionInBuddy() {
    if (m_buddy) {
        m_buddy->setText(QString::number(m_position));
    }
}

void UpDown::takeBuddyText() {
    if (!m_buddy) {
        return;
    }
    bool ok = false;
    const int typed = m_buddy->text().trimmed().toInt(&ok);
    // Text that is not a whole number leaves the position unchanged and is replaced by it; 500
    // typed on a 0..100 range becomes 100.
    if (ok) {
        setPosition(typed);
    }
    showPositionInBuddy();
}

} // namespace kalventor::shell
