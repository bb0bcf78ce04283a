// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "sources/messagememories.h"

#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class MessagePanel;
}

namespace kalventor::sources {

/// "   LOCAL MESSAGES": the six message memories in their fields, a label per memory that
/// sends it at once, help and close. Edits and clicks are announced by memory number.
class MessagePanel : public QWidget {
    Q_OBJECT
public:
    explicit MessagePanel(QWidget* parent = nullptr);
    ~MessagePanel() override;

    /// Fills the fields (without announcing edits).
    void showMemories(const MessageMemories& memories);
    /// The focus goes to memory 1's field.
    void focusFirst();
    /// Memory `number`'s text is selected in its field, so the user sees what is sent.
    void selectMemory(int number);
    /// While the panel floats in a window of its own, its title and close button are hidden.
    void setFloating(bool floating);
    /// What the panel is dragged out by: its title.
    [[nodiscard]] QWidget& dragHandle() const;

Q_SIGNALS:
    void memoryEdited(int number, const QString& text);
    /// The label MSG#number was clicked.
    void sendClicked(int number);
    void closeClicked();
    void helpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QLineEdit* field(int number) const;

    std::unique_ptr<Ui::MessagePanel> m_ui;
    std::array<QLineEdit*, MessageMemories::count> m_fields{};
    bool m_filling = false;
};

} // namespace kalventor::sources
