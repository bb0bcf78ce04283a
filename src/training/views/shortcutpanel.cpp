// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/views/shortcutpanel.h"

#include "training/shortcuteditor.h"
#include "training/views/actionbuttons.h"
#include "ui_shortcutpanel.h"

#include <QButtonGroup>
#include <QEvent>

namespace kalventor::training {

// The three radio buttons share one exclusive QButtonGroup, and each button's id is its EditAction
// value. This lets actionbuttons read and set the chosen action by id rather than by widget.
ShortcutPanel::ShortcutPanel(ShortcutEditor& editor, DefinitionPanelHooks hooks, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ShortcutPanel>()), m_editor(editor),
      m_hooks(std::move(hooks)), m_actions(new QButtonGroup(this)) {
    m_ui->setupUi(this);
    m_actions->addButton(m_ui->RadioButtonShortcutCreate, static_cast<int>(EditAction::Create));
    m_actions->addButton(m_ui->RadioButtonShortcutDelete, static_cast<int>(EditAction::Delete));
    m_actions->addButton(m_ui->RadioButtonShortcutModify, static_cast<int>(EditAction::Modify));
    // The key field uses textChanged, which also fires on setText. Lowering the key, the preset in
    // opened() and clearFields() therefore all pass through keyChanged. The text field uses
    // textEdited, which fires only on user typing, so setting corrected text cannot loop back.
    connect(m_ui->EditShortcutKey, &QLineEdit::textChanged, this, &ShortcutPanel::keyChanged);
    connect(m_ui->EditShortcutText, &QLineEdit::textEdited, this, &ShortcutPanel::textEdited);
    connect(m_ui->ButtonShortcutEnter, &QPushButton::clicked, this, &ShortcutPanel::enterClicked);
    // The fields are emptied before the exit hook runs, so the panel is blank when it is next
    // shown.
    connect(m_ui->ButtonShortcutExit, &QPushButton::clicked, this, [this] {
        clearFields();
        m_hooks.exit();
    });
    connect(m_ui->SpeedButtonHelpShortcut, &QToolButton::clicked, this, [this] { m_hooks.help(); });
}

ShortcutPanel::~ShortcutPanel() = default;

// fullText is kept so that showFull() can show it again after a Create fills the editor.
void ShortcutPanel::opened(const QString& fullText, QChar preset) {
    m_fullText = fullText;
    showFull();
    if (!preset.isNull()) {
        // Setting the preset emits textChanged, so the editor checks the preset key exactly as if
        // it had been typed.
        m_ui->EditShortcutKey->setText(QString(preset));
    }
    actionbuttons::show(*m_actions, {!m_editor.full(), true, true, EditAction::None});
    m_ui->EditShortcutKey->setFocus();
}

void ShortcutPanel::clearFields() {
    m_ui->EditShortcutKey->clear();
    m_ui->EditShortcutText->clear();
    actionbuttons::show(*m_actions, {!m_editor.full(), true, true, EditAction::None});
}

void ShortcutPanel::showFull() {
    m_ui->LabelShortcutFull->setText(m_editor.full() ? m_fullText : QString());
}

void ShortcutPanel::keyChanged(const QString& text) {
    // For example, typing "A" sets "a". That emits textChanged again, this call returns, and the
    // nested call handles "a".
    if (text != text.toLower()) {
        m_ui->EditShortcutKey->setText(text.toLower()); // comes back here in lower case
        return;
    }
    const auto shown = m_editor.keyChanged(text);
    if (shown.clearKey) {
        // The signal is blocked so that clearing the key does not run keyChanged again with an
        // empty key.
        const QSignalBlocker quiet(m_ui->EditShortcutKey);
        m_ui->EditShortcutKey->clear();
    }
    if (shown.beep) {
        m_hooks.beep();
    }
    if (shown.text) {
        m_ui->EditShortcutText->setText(*shown.text);
    }
    if (shown.actions) {
        actionbuttons::show(*m_actions, *shown.actions);
    }
}

void ShortcutPanel::textEdited(const QString& text) {
    // The check is static and takes the key field's current text with the new text. It only
    // reports a beep and an optional corrected text.
    const auto shown = ShortcutEditor::textChanged(m_ui->EditShortcutKey->text(), text);
    if (shown.beep) {
        m_hooks.beep();
    }
    if (shown.corrected) {
        m_ui->EditShortcutText->setText(*shown.corrected);
        // Setting the text moves the cursor, so it is put back at the end of the corrected text,
        // where typing continues.
        m_ui->EditShortcutText->end(false);
    }
}

void ShortcutPanel::enterClicked() {
    // The request uses whichever action button is checked, together with both fields as they
    // stand. The editor may call confirmBuiltIn before it decides.
    const ShortcutEditor::Request request{actionbuttons::selected(*m_actions),
                                          m_ui->EditShortcutKey->text(),
                                          m_ui->EditShortcutText->text()};
    switch (m_editor.enter(request, m_hooks.confirmBuiltIn)) {
    case EnterResult::Refused:
    case EnterResult::Full:
    case EnterResult::TooLong:
        m_hooks.beep();
        m_ui->EditShortcutKey->setFocus();
        break;
    case EnterResult::Declined:
    case EnterResult::Deleted:
        // After a decline or a delete the "full" label is cleared.
        m_ui->LabelShortcutFull->clear();
        clearFields();
        m_ui->EditShortcutKey->setFocus();
        break;
    case EnterResult::Created:
        // A create may have filled the last slot, so showFull() re-reads full() before the action
        // buttons are reset.
        showFull();
        actionbuttons::show(*m_actions, {false, true, true, EditAction::None});
        m_ui->EditShortcutKey->setFocus();
        break;
    case EnterResult::Modified:
        m_ui->EditShortcutKey->setFocus();
        break;
    }
}

void ShortcutPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only language changes need handling here; everything else is left to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
