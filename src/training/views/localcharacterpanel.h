// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/editaction.h"

#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;

namespace Ui {
class LocalCharacterPanel;
}

namespace kalventor::training {

class LocalCharacterEditor;

/// What the panels need from the program around them: the beep, the yes/no question about a
/// character with a built-in code, the warnings for a code too long to play and for a
/// character the settings file cannot hold, the help and the panel's closing.
struct DefinitionPanelHooks {
    std::function<void()> beep;
    std::function<bool()> confirmBuiltIn;
    std::function<void()> codeTooLong;
    /// `character` was typed but cannot be stored.
    std::function<void(const QString& character)> notStorable;
    std::function<void()> help;
    std::function<void()> exit;
};

/// The "LOCAL CHARACTER ENTRY" panel: a character, its dot/dash code and a comment, and the
/// Create, Delete and Modify actions; it shows what the editor decides.
class LocalCharacterPanel : public QWidget {
    Q_OBJECT
public:
    LocalCharacterPanel(LocalCharacterEditor& editor, DefinitionPanelHooks hooks,
                        QWidget* parent = nullptr);
    ~LocalCharacterPanel() override;

    /// The panel is shown: `fullText` is shown when no local character can be added, `preset`
    /// (when not null) goes into the character field, and the character field takes the focus.
    void opened(const QString& fullText, QChar preset = {});
    /// Empties the fields and selects no action.
    void clearFields();

protected:
    void changeEvent(QEvent* event) override;

private:
    void characterChanged(const QString& text);
    void codeEdited(const QString& text);
    void enterClicked();
    void showActions(const ActionChoice& actions);
    [[nodiscard]] EditAction selectedAction() const;

    std::unique_ptr<Ui::LocalCharacterPanel> m_ui;
    LocalCharacterEditor& m_editor;
    DefinitionPanelHooks m_hooks;
    QButtonGroup* m_actions;
    QString m_fullText;
};

} // namespace kalventor::training
