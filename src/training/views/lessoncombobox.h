// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace kalventor::training {

/// An edit field above an always-open list, as a simple-style combo box: the chosen
/// characters are typed in the field or picked from the list of lessons. It only reports
/// what the user did; whoever owns the lessons decides what is shown.
class LessonComboBox : public QWidget {
    Q_OBJECT
public:
    enum class Key { Up, Down, AltUp, AltDown };

    explicit LessonComboBox(QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* edit() const { return m_edit; }
    [[nodiscard]] QListWidget* list() const { return m_list; }

    void setItems(const QStringList& items);
    /// Selects row `row` of the list, none for -1.
    void setSelectedRow(int row);
    [[nodiscard]] int selectedRow() const;
    /// Replaces the edit text, keeping the caret where it was.
    void setText(const QString& text);
    [[nodiscard]] QString text() const;
    void setMaxLength(int length);
    /// Where the first row of the list starts, from the top of the box, and how tall each
    /// row is: labels beside the list line up with its rows.
    [[nodiscard]] int firstRowTop() const;
    [[nodiscard]] int rowHeight() const;

Q_SIGNALS:
    void textEdited(const QString& text);
    void itemClicked(int row);
    void itemDoubleClicked(int row);
    void rightClicked();
    void navigationKey(kalventor::training::LessonComboBox::Key key);
    /// A wheel turn: positive delta forward (away from the user).
    void wheelTurned(int delta);
    void enterPressed();
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QKeyEvent* key);

    QLineEdit* m_edit;
    QListWidget* m_list;
};

} // namespace kalventor::training
