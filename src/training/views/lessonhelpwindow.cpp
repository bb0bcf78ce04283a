// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonhelpwindow.h"

#include "base/views/windowplacing.h"
#include "ui_lessonhelpwindow.h"

#include <QEvent>

namespace kalventor::training {

// A tool window with only a title and a close button, parented to the main window.
LessonHelpWindow::LessonHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::LessonHelpWindow>()) {
    m_ui->setupUi(this);
    QPalette colours = palette();
    // It takes the tooltip colours for its background and text, so it reads like a large tooltip.
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    // OK only hides the window; it is kept for the next toggle.
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui->ButtonMoreHelp, &QPushButton::clicked, this, &LessonHelpWindow::moreHelpClicked);
}

LessonHelpWindow::~LessonHelpWindow() = default;

void LessonHelpWindow::toggle(const QWidget& anchor) {
    if (isVisible()) {
        hide();
        return;
    }
    // The size is adjusted before showing, so it fits the current text, possibly retranslated,
    // before it is centred on the anchor.
    adjustSize();
    base::showCentredOver(*this, anchor);
}

void LessonHelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts are rebuilt in the new language.
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
