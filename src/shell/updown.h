// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kalventor::shell {

/// A pair of arrows that steps a position within a range, optionally shown in a buddy edit
/// box. A click on an arrow moves the position by one increment (clamped to the range) and
/// then reports the click, even at a limit, because the speed and level handlers run on
/// every click. Typing a number into the buddy and leaving it takes the number over.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY positionChanged)
public:
    enum class Button { Up, Down };
    Q_ENUM(Button)

    explicit UpDown(QWidget* parent = nullptr);

    [[nodiscard]] int minimum() const { return m_minimum; }
    [[nodiscard]] int maximum() const { return m_maximum; }
    [[nodiscard]] int increment() const { return m_increment; }
    [[nodiscard]] int position() const { return m_position; }
    /// Narrowing the range past the position pulls the position along.
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setIncrement(int increment);
    void setPosition(int position);

    void setBuddy(QLineEdit* buddy);
    /// Acts as a press on one of the arrows.
    void click(Button button);

Q_SIGNALS:
    void positionChanged(int position);
    void clicked(kalventor::shell::UpDown::Button button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPositionInBuddy();
    void takeBuddyText();

    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QLineEdit> m_buddy;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_increment = 1;
    int m_position = 0;
};

} // namespace kalventor::shell
