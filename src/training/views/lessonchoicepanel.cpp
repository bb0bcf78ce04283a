// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/lessonchoicepanel.h"

#include "training/lessonbook.h"
#include "training/lessonchooser.h"
#include "ui_lessonchoicepanel.h"

#include <QEvent>
#include <QListWidget>

namespace kalventor::training {

LessonChoicePanel::LessonChoicePanel(LessonChooser& chooser, const LessonBook& book,
                                     QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::LessonChoicePanel>()), m_chooser(chooser),
      m_book(book) {
    m_ui->setupUi(this);
    // The field takes no more characters than the chooser's limit.
    m_ui->BoxCaracteresChoix->setMaxLength(LessonChooser::maxTextLength);
    // the lesson numbers beside the list line up with its rows
    LessonComboBox* box = m_ui->BoxCaracteresChoix;
    // Giving the label the list's font gives it the same line spacing as the rows (see rowHeight),
    // and its top margin skips the edit field and the list frame.
    m_ui->Label3->setFont(box->list()->font());
    m_ui->Label3->setContentsMargins(0, box->firstRowTop(), 0, 0);
    connectComboBox();
    connectButtons();
    // The first refresh comes after the connections, so the initial state is read from the chooser
    // like every later one.
    refresh();
}

LessonChoicePanel::~LessonChoicePanel() = default;

LessonComboBox* LessonChoicePanel::comboBox() const {
    return m_ui->BoxCaracteresChoix;
}

void LessonChoicePanel::refresh() {
    // Everything shown is read back from the chooser on each refresh; the panel keeps no state of
    // its own.
    m_ui->Label3->setText(m_chooser.pageNumbersLabel());
    LessonComboBox* box = m_ui->BoxCaracteresChoix;
    box->setItems(m_chooser.items());
    // The selection is highlighted only on the page that holds it; on any other page -1 leaves no
    // row selected.
    const bool selectionShown = m_chooser.selectionPage() == m_chooser.page();
    box->setSelectedRow(selectionShown ? m_chooser.selectedIndex() : -1);
    // setText returns early on equal text and keeps the caret otherwise, so refreshing after each
    // keystroke does not move it.
    box->setText(m_chooser.text());
    m_ui->SpeedButtonChoixMoins->setEnabled(m_chooser.previousPageEnabled());
    m_ui->SpeedButtonChoixPlus->setEnabled(m_chooser.nextPageEnabled());
    showLessonSet();
}

void LessonChoicePanel::showPageButtonsOfFirstPage() {
    // The buttons are set without asking the chooser, as the first page has no previous page but
    // has a next one.
    m_ui->SpeedButtonChoixMoins->setEnabled(false);
    m_ui->SpeedButtonChoixPlus->setEnabled(true);
    showLessonSet();
}

void LessonChoicePanel::showLessonSet() {
    const bool koch = m_book.activeSet() == LessonSetKind::Koch;
    m_ui->LabelCurrentLessonSet->setText(koch ? tr("The current set of lessons is: KOCH")
                                              : tr("The current set of lessons is: LOCAL"));
}

void LessonChoicePanel::connectComboBox() {
    LessonComboBox* box = m_ui->BoxCaracteresChoix;
    connect(box, &LessonComboBox::textEdited, this, &LessonChoicePanel::textEdited);
    // A click selects through the chooser, and the refresh then shows what the chooser made of it.
    connect(box, &LessonComboBox::itemClicked, this, [this](int row) {
        m_chooser.selectItem(row);
        refresh();
    });
    connect(box, &LessonComboBox::itemDoubleClicked, this, [this](int row) {
        m_chooser.selectItem(row);
        refresh();
        // okClicked is emitted after the selection, so OK applies the lesson that was
        // double-clicked.
        Q_EMIT okClicked();
    });
    connect(box, &LessonComboBox::rightClicked, this,
            [this] { Q_EMIT lessonSettingsRequested(m_chooser.selectedLessonNumber()); });
    connect(box, &LessonComboBox::navigationKey, this, &LessonChoicePanel::navigate);
    connect(box, &LessonComboBox::wheelTurned, this, &LessonChoicePanel::wheelTurned);
    connect(box, &LessonComboBox::enterPressed, this, &LessonChoicePanel::okClicked);
    connect(box, &LessonComboBox::escapePressed, this, &LessonChoicePanel::cancelClicked);
}

void LessonChoicePanel::connectButtons() {
    connect(m_ui->SpeedButtonChoixMoins, &QToolButton::clicked, this,
            [this] { pageButton(m_chooser.SpeedButtonChoixMoinsClick()); });
    connect(m_ui->SpeedButtonChoixPlus, &QToolButton::clicked, this,
            [this] { pageButton(m_chooser.SpeedButtonChoixPlusClick()); });
    connect(m_ui->ButtonChoixCaractereOK, &QPushButton::clicked, this,
            &LessonChoicePanel::okClicked);
    connect(m_ui->ButtonCancelChoix, &QPushButton::clicked, this,
            &LessonChoicePanel::cancelClicked);
    connect(m_ui->ButtonSetLesson, &QPushButton::clicked, this,
            [this] { Q_EMIT lessonSettingsRequested(0); });
    connect(m_ui->SpeedButtonHelpChoixRanom, &QToolButton::clicked, this,
            &LessonChoicePanel::helpClicked);
}

void LessonChoicePanel::setCancelEnabled(bool enabled) {
    m_ui->ButtonCancelChoix->setEnabled(enabled);
}

bool LessonChoicePanel::cancelEnabled() const {
    return m_ui->ButtonCancelChoix->isEnabled();
}

void LessonChoicePanel::textEdited(const QString& text) {
    m_chooser.textTyped(text);
    refresh();
}

void LessonChoicePanel::navigate(LessonComboBox::Key key) {
    // The result stays Ignored for an unlisted key, and only Refused beeps; the panel is refreshed
    // either way.
    LessonChooser::Navigation result = LessonChooser::Navigation::Ignored;
    switch (key) {
    case LessonComboBox::Key::Up:
        result = m_chooser.keyUp();
        break;
    case LessonComboBox::Key::Down:
        result = m_chooser.keyDown();
        break;
    case LessonComboBox::Key::AltUp:
        result = m_chooser.altUp();
        break;
    case LessonComboBox::Key::AltDown:
        result = m_chooser.altDown();
        break;
    }
    if (result == LessonChooser::Navigation::Refused) {
        Q_EMIT beepRequested();
    }
    refresh();
}

void LessonChoicePanel::wheelTurned(int delta) {
    // the ends of the first and last pages are not refused: the wheel just stops there
    if (delta > 0) {
        // A positive delta (a turn away from the user) moves up, like the Up key; the chooser's
        // answer is not checked, so no beep is requested.
        m_chooser.keyUp();
    } else {
        m_chooser.keyDown();
    }
    refresh();
}

void LessonChoicePanel::pageButton(bool moved) {
    if (!moved) {
        Q_EMIT beepRequested();
    }
    refresh();
}

void LessonChoicePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The set label is set again so its tr() text follows the new language.
        showLessonSet();
    }
}

} // namespace kalventor::training
