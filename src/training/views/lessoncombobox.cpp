// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessoncombobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace kalventor::training {

LessonComboBox::LessonComboBox(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_list(new QListWidget(this)) {
    m_edit->setObjectName(QStringLiteral("BoxCaracteresChoixEdit"));
    m_list->setObjectName(QStringLiteral("BoxCaracteresChoixList"));
    // All rows are the same height, which firstRowTop and rowHeight rely on to line labels up with
    // the rows.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list never takes focus, so keys always reach the edit field, where the filter handles
    // them.
    m_list->setFocusPolicy(Qt::NoFocus);
    // No scroll bar: the list shows one page, and paging is left to the owner.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_list);
    // setFocus on the box goes to the edit field, as LessonPanels uses it.
    setFocusProxy(m_edit);

    connect(m_edit, &QLineEdit::textEdited, this, &LessonComboBox::textEdited);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT itemClicked(m_list->row(item)); });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT itemDoubleClicked(m_list->row(item)); });
    // The filter watches the edit, the list and the list's viewport, because mouse and wheel
    // events over the rows reach the viewport rather than the list.
    for (QObject* part : {static_cast<QObject*>(m_edit), static_cast<QObject*>(m_list),
                          static_cast<QObject*>(m_list->viewport())}) {
        part->installEventFilter(this);
    }
}

void LessonComboBox::setItems(const QStringList& items) {
    // rewritten in place: a click that refreshes the list must not lose the item it is on
    if (m_list->count() != items.size()) {
        m_list->clear();
        m_list->addItems(items);
        for (int row = 0; row < m_list->count(); ++row) {
            // Each row is set to the height of one line of the list's font, so that its rows match
            // rowHeight.
            m_list->item(row)->setSizeHint(QSize(0, rowHeight()));
        }
        return;
    }
    for (int row = 0; row < m_list->count(); ++row) {
        // Only changed texts are written, so the rows themselves are kept.
        if (m_list->item(row)->text() != items.at(row)) {
            m_list->item(row)->setText(items.at(row));
        }
    }
}

void LessonComboBox::setSelectedRow(int row) {
    // Any row out of range, -1 included, clears both the selection and the current row.
    if (row < 0 || row >= m_list->count()) {
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
        return;
    }
    // In single-selection mode, making the row current also selects it.
    m_list->setCurrentRow(row);
}

int LessonComboBox::selectedRow() const {
    const auto selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

void LessonComboBox::setText(const QString& text) {
    if (m_edit->text() == text) {
        return;
    }
    const int caret = m_edit->cursorPosition();
    m_edit->setText(text);
    // The caret is clamped to the new length: a caret at 5 with a 3-character text ends at 3.
    m_edit->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

QString LessonComboBox::text() const {
    return m_edit->text();
}

void LessonComboBox::setMaxLength(int length) {
    m_edit->setMaxLength(length);
}

int LessonComboBox::firstRowTop() const {
    // The list starts below the edit field's height, plus the width of the list's own frame.
    return m_edit->sizeHint().height() + m_list->frameWidth();
}

int LessonComboBox::rowHeight() const {
    // One line of the list's font, the same height that setItems gives each row.
    return m_list->fontMetrics().lineSpacing();
}

bool LessonComboBox::keyPressed(QKeyEvent* key) {
    // Alt turns Up and Down into AltUp and AltDown.
    const bool alt = key->modifiers().testFlag(Qt::AltModifier);
    switch (key->key()) {
    case Qt::Key_Up:
        Q_EMIT navigationKey(alt ? Key::AltUp : Key::Up);
        return true;
    case Qt::Key_Down:
        Q_EMIT navigationKey(alt ? Key::AltDown : Key::Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT enterPressed();
        return true;
    case Qt::Key_Escape:
        Q_EMIT escapePressed();
        return true;
    case Qt::Key_Space:
        return true; // lessons hold no spaces
    default:
        // Any other key returns false, so the edit field gets it and typing works normally.
        return false;
    }
}

bool LessonComboBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A turn with no vertical part emits nothing, but it is still consumed below.
        if (delta != 0) {
            Q_EMIT wheelTurned(delta);
        }
        // Every wheel event is consumed, so the list never scrolls by itself; the owner does the
        // paging.
        return true;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            Q_EMIT rightClicked();
            return true;
        }
        // Other buttons go on to the list, so left clicks still reach itemClicked and
        // itemDoubleClicked.
        break;
    case QEvent::ContextMenu:
        return watched == m_edit; // the right click has its own meaning here
    default:
        break;
    }
    // Events that are not consumed above go on to their target.
    return QWidget::eventFilter(watched, event);
}

} // namespace kalventor::training
