// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/entrysheetwindow.h"

#include "ui_entrysheetwindow.h"

#include <QEvent>

namespace kalventor::training {

EntrySheetWindow::EntrySheetWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::EntrySheetWindow>()) {
    m_ui->setupUi(this);
}

EntrySheetWindow::~EntrySheetWindow() = default;

void EntrySheetWindow::showSheet(const QWidget& mainWindow) {
    // m_placed is set only here and never reset, so only the first call of a run moves the sheet
    // 245 right and 170 below the main window's frame corner; later calls leave it where the user
    // put it.
    if (!m_placed) {
        move(mainWindow.frameGeometry().topLeft() + QPoint(firstRight, firstBelow));
        m_placed = true;
    }
    show();
    // raise brings an already open sheet back above other windows; it does not take the keyboard,
    // which is focusSheet's job.
    raise();
}

void EntrySheetWindow::focusSheet() {
    activateWindow();
    // The window is activated before MemoSaisie takes focus, so typing goes straight into the
    // sheet's text.
    m_ui->MemoSaisie->setFocus();
}

void EntrySheetWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
