// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpdispatcher.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>

namespace kalventor::shell {

namespace {
// kept on the widget itself so nothing dangles when the widget goes first
constexpr const char* rightClickTopicProperty = "kalventorHelpTopic";
} // namespace

HelpDispatcher::HelpDispatcher(QObject* parent) : QObject(parent) {}

void HelpDispatcher::openTopic(int topic) {
    // The topic is recorded before the signal goes out, so slots that read lastTopic() see this
    // request.
    m_lastTopic = topic;
    Q_EMIT topicRequested(topic);
}

void HelpDispatcher::openContents() {
    m_lastTopic = contentsTopic;
    Q_EMIT contentsRequested();
}

void HelpDispatcher::addButton(QAbstractButton* button, int topic) {
    // With this as the context object, the connection ends when the dispatcher is destroyed; topic
    // is captured by value.
    connect(button, &QAbstractButton::clicked, this, [this, topic] { openTopic(topic); });
}

void HelpDispatcher::addRightClick(QWidget* widget, int topic) {
    // The topic lives on the widget as a dynamic property, so one filter serves any number of
    // widgets without a map to keep.
    widget->setProperty(rightClickTopicProperty, topic);
    widget->installEventFilter(this);
}

bool HelpDispatcher::eventFilter(QObject* watched, QEvent* event) {
    // Double-clicks count too, so a quick second right press does not reach the widget either.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Both event types are mouse events, so the cast holds.
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QVariant topic = watched->property(rightClickTopicProperty);
        // A watched widget without the property lets the press through.
        if (topic.isValid()) {
            openTopic(topic.toInt());
            // Returning true swallows the press.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kalventor::shell
