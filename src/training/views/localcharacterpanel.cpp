// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/localcharacterpanel.h"

#include "training/localcharactereditor.h"
#include "training/views/actionbuttons.h"
#include "ui_localcharacterpanel.h"

#include <QButtonGroup>
#include <QEvent>

namespace kalventor::training {

// The button group is parented to the panel, so Qt deletes it with the panel.
LocalCharacterPanel::LocalCharacterPanel(LocalCharacterEditor& editor, DefinitionPanelHooks hooks,
                                         QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::LocalCharacterPanel>()), m_editor(editor),
      m_hooks(std::move(hooks)), m_actions(new QButtonGroup(this)) {
    m_ui->setupUi(this);
    // Each radio button's id is its EditAction value, so the group's checked id maps straight back
    // to an action.
    m_actions->addButton(m_ui->RadioButtonLocalCreate, static_cast<int>(EditAction::Create));
    m_actions->addButton(m_ui->RadioButtonLocalDelete, static_cast<int>(EditAction::Delete));
    m_actions->addButton(m_ui->RadioButtonLocalModify, static_cast<int>(EditAction::Modify));
    // textChanged rather than textEdited, so the preset set in opened and the lower-casing below
    // also reach characterChanged.
    connect(m_ui->EditLocalChar, &QLineEdit::textChanged, this,
            &LocalCharacterPanel::characterChanged);
    // textEdited, so the cleaned text set by codeEdited does not call it again.
    connect(m_ui->EditLocalCode, &QLineEdit::textEdited, this, &LocalCharacterPanel::codeEdited);
    connect(m_ui->ButtonLocalEnter, &QPushButton::clicked, this,
            &LocalCharacterPanel::enterClicked);
    // Exit empties the fields and resets the editor before the surrounding program closes the
    // panel.
    connect(m_ui->ButtonLocalExit, &QPushButton::clicked, this, [this] {
        clearFields();
        m_hooks.exit();
    });
    connect(m_ui->SpeedButtonHelpLocal, &QToolButton::clicked, this, [this] { m_hooks.help(); });
}

LocalCharacterPanel::~LocalCharacterPanel() = default;

void LocalCharacterPanel::opened(const QString& fullText, QChar preset) {
    m_fullText = fullText;
    // The full-table text is shown only while the editor reports it full, otherwise the label is
    // emptied.
    m_ui->LabelLocalFull->setText(m_editor.full() ? m_fullText : QString());
    // A null preset leaves the character field as it was.
    if (!preset.isNull()) {
        m_ui->EditLocalChar->setText(QString(preset));
    }
    m_ui->EditLocalChar->setFocus();
}

void LocalCharacterPanel::clearFields() {
    m_ui->EditLocalChar->clear();
    m_ui->EditLocalCode->clear();
    m_ui->EditLocalComment->clear();
    m_editor.reset();
    showActions({});
}

void LocalCharacterPanel::characterChanged(const QString& text) {
    // Upper case is replaced by lower case first, e.g. "A" becomes "a"; the second call then does
    // the work.
    if (text != text.toLower()) {
        m_ui->EditLocalChar->setText(text.toLower()); // comes back here in lower case
        return;
    }
    const auto shown = m_editor.characterChanged(text);
    if (shown.clearCharacter) {
        // The blocker keeps clearing the field from calling characterChanged again with empty
        // text.
        const QSignalBlocker quiet(m_ui->EditLocalChar);
        m_ui->EditLocalChar->clear();
    }
    if (shown.beep) {
        m_hooks.beep();
    }
    // notStorable is the one hook checked before it is called, so it may be left empty.
    if (shown.notStorable && m_hooks.notStorable) {
        m_hooks.notStorable(text);
    }
    // Each part of the answer is optional; only the parts the editor returns change the panel.
    if (shown.code) {
        m_ui->EditLocalCode->setText(*shown.code);
    }
    if (shown.comment) {
        m_ui->EditLocalComment->setText(*shown.comment);
    }
    if (shown.actions) {
        showActions(*shown.actions);
    }
}

void LocalCharacterPanel::codeEdited(const QString& text) {
    // Nothing is rewritten when cleaning changed nothing, so plain typing keeps its caret and
    // undo.
    const QString code = LocalCharacterEditor::cleanCode(text);
    if (code == text) {
        return;
    }
    // the caret stays where it was, before the removed characters
    const auto caret = m_ui->EditLocalCode->cursorPosition() - (text.size() - code.size());
    m_ui->EditLocalCode->setText(code);
    m_ui->EditLocalCode->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, caret)));
}

void LocalCharacterPanel::enterClicked() {
    // The request takes the selected action and the three fields as they stand.
    const LocalCharacterEditor::Request request{selectedAction(), m_ui->EditLocalChar->text(),
                                                m_ui->EditLocalCode->text(),
                                                m_ui->EditLocalComment->text()};
    // confirmBuiltIn is handed to the editor, which decides whether to ask the yes/no question.
    switch (m_editor.enter(request, m_hooks.confirmBuiltIn)) {
    case EnterResult::Refused:
        m_hooks.beep();
        m_ui->EditLocalChar->setFocus();
        break;
    // A full table only beeps, keeping the fields for the user.
    case EnterResult::Full:
        m_hooks.beep();
        break;
    case EnterResult::TooLong:
        m_hooks.codeTooLong();
        break;
    case EnterResult::Declined:
        clearFields();
        break;
    // A creation may fill the table, so the full-table label is checked again.
    case EnterResult::Created:
        m_ui->LabelLocalFull->setText(m_editor.full() ? m_fullText : QString());
        showActions({false, true, true, EditAction::Modify});
        m_ui->EditLocalChar->setFocus();
        break;
    case EnterResult::Modified:
        break;
    // After a deletion the full-table label is emptied and the fields and editor are reset.
    case EnterResult::Deleted:
        m_ui->LabelLocalFull->clear();
        clearFields();
        break;
    }
}

// The shared action-button helper applies the choice to the three radio buttons in the group.
void LocalCharacterPanel::showActions(const ActionChoice& actions) {
    actionbuttons::show(*m_actions, actions);
}

EditAction LocalCharacterPanel::selectedAction() const {
    return actionbuttons::selected(*m_actions);
}

void LocalCharacterPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The generated captions are translated again when the application's language changes.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
