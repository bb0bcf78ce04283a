// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace kalventor::shell {

/// Routes every request for help (F1, the "?" buttons, right clicks on buttons) to one place
/// as a topic number of the help file, or to its table of contents. The viewer that opens
/// the topic listens to the signals; this class only remembers and announces the request.
class HelpDispatcher : public QObject {
    Q_OBJECT
public:
    /// The value of lastTopic() after a request for the table of contents.
    static constexpr int contentsTopic = 0;
    /// The value of lastTopic() before any request.
    static constexpr int noTopic = -1;

    explicit HelpDispatcher(QObject* parent = nullptr);

    void openTopic(int topic);
    void openContents();
    [[nodiscard]] int lastTopic() const { return m_lastTopic; }

    /// A click on the button opens the topic.
    void addButton(QAbstractButton* button, int topic);
    /// A right-button press on the widget opens the topic and is swallowed, so the widget
    /// itself never sees it (a mode button keeps its mode).
    void addRightClick(QWidget* widget, int topic);

Q_SIGNALS:
    void topicRequested(int topic);
    void contentsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_lastTopic = noTopic;
};

} // namespace kalventor::shell
