// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/views/localcharacterpanel.h"

#include <QWidget>
#include <memory>

class QButtonGroup;

namespace Ui {
class ShortcutPanel;
}

namespace kalventor::training {

class ShortcutEditor;

/// The "SHORTCUT PROCESSING" panel: a key, the text it stands for, and the Create, Delete
/// and Modify actions; it shows what the editor decides.
class ShortcutPanel : public QWidget {
    Q_OBJECT
public:
    ShortcutPanel(ShortcutEditor& editor, DefinitionPanelHooks hooks, QWidget* parent = nullptr);
    ~ShortcutPanel() override;

    /// The panel is shown: `fullText` is shown when every slot is taken, `preset` (when not
    /// null) goes into the key field, and the key field takes the focus.
    void opened(const QString& fullText, QChar preset = {});
    /// Empties both fields and selects no action.
    void clearFields();

protected:
    void changeEvent(QEvent* event) override;

private:
    void keyChanged(const QString& text);
    void textEdited(const QString& text);
    void enterClicked();
    void showFull();

    std::unique_ptr<Ui::ShortcutPanel> m_ui;
    ShortcutEditor& m_editor;
    DefinitionPanelHooks m_hooks;
    QButtonGroup* m_actions;
    QString m_fullText;
};

} // namespace kalventor::training
