// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/localdefinitionswiring.h"

#include "app/settings/settings.h"
#include "app/settingspanels.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "shell/windowparts.h"
#include "sources/textentry.h"
#include "training/localcharactereditor.h"
#include "training/localdefinitions.h"
#include "training/shortcuteditor.h"
#include "training/views/localcharacterpanel.h"
#include "training/views/shortcutpanel.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>

namespace kalventor::app {

namespace {

// Builds the store of local characters and shortcuts on the working table and the random pool, and
// gives its shortcut table to the playback engine and its shortcut lookup to the text entry. It
// then places the two editing panels in their frames. The destructor undoes both registrations, so
// neither the engine nor the text entry keeps a pointer into the store once it is gone. Settings
// come in through applySettings, which keeps refused rows as startup warnings, and go back out
// through storeSettings.
constexpr int localCharactersHelpTopic = 25;

} // namespace

// Both editors take the store by reference, so they must be built after it; the order of the
// members in the class makes sure of this.
LocalDefinitionsWiring::LocalDefinitionsWiring(const FeatureContext& context, Options options,
                                               QObject* parent)
    : QObject(parent), m_context(context), m_options(options),
      m_definitions(
          std::make_unique<training::LocalDefinitions>(context.workingTable, options.pool)),
      m_localEditor(std::make_unique<training::LocalCharacterEditor>(*m_definitions)),
      m_shortcutEditor(std::make_unique<training::ShortcutEditor>(*m_definitions)) {
    m_context.engine.setShortcuts(&m_definitions->shortcutTable());
    m_context.textEntry.setShortcutExpander([this](char32_t key) -> std::optional<QString> {
        // A key above 0xFFFF cannot become a single QChar, so it has no shortcut. For example,
        // 0x1F600 returns nothing here instead of being cut down to 0xF600.
        if (key > 0xFFFF) {
            return std::nullopt;
        }
        return m_definitions->shortcutText(QChar(static_cast<char16_t>(key)));
    });
    placePanels();
    const auto& menus = m_context.parts.menus;
    connect(menus.localCharacters, &QAction::triggered, this, [this] { openLocalCharacters(); });
    connect(menus.shortcuts, &QAction::triggered, this, [this] { openShortcuts(); });
}

LocalDefinitionsWiring::~LocalDefinitionsWiring() {
    m_context.engine.setShortcuts(nullptr);
    m_context.textEntry.setShortcutExpander({});
}

void LocalDefinitionsWiring::placePanels() {
    const auto& frames = m_context.parts.frames;
    ShellServices& shell = m_context.shell;
    // the question is looked up when asked: it follows the language of that moment
    const auto hooks = [this, &shell](QWidget* frame, QString base::LocalizedTexts::*question) {
        // Both panels get the same kinds of hooks, each with its own frame and its own question;
        // the question is a member pointer into the localized texts.
        return training::DefinitionPanelHooks{
            [&shell] { shell.beep(); },
            [&shell, question] { return shell.ask(shell.texts().*question); },
            [&shell] {
                // The warning text has the store's maximum code length filled into its
                // placeholder.
                shell.warn(
                    shell.texts().localCodeTooLong.arg(training::LocalDefinitions::maxCodeLength));
            },
            [&shell](const QString& character) {
                shell.warn(base::LocalizedTexts::characterNotStorable(character));
            },
            [&shell] { shell.openHelp(localCharactersHelpTopic); },
            [this, frame] { closePanel(frame); }};
    };
    m_localPanel = new training::LocalCharacterPanel(
        *m_localEditor, hooks(frames.localCharacters, &base::LocalizedTexts::localHasBuiltInCode));
    // addWidget reparents the panel to the frame, so the raw panel pointers are not deleted by
    // this class.
    frames.localCharacters->layout()->addWidget(m_localPanel);
    m_shortcutPanel = new training::ShortcutPanel(
        *m_shortcutEditor, hooks(frames.shortcuts, &base::LocalizedTexts::shortcutHasBuiltInCode));
    frames.shortcuts->layout()->addWidget(m_shortcutPanel);
    // Stop, Quit and another panel close them as their Exit button does
    m_context.panels.add(frames.localCharacters, [this] { m_localPanel->clearFields(); });
    m_context.panels.add(frames.shortcuts, [this] { m_shortcutPanel->clearFields(); });
}

// Focus goes back to the text box only when the box is enabled.
void LocalDefinitionsWiring::closePanel(QWidget* frame) {
    m_context.panels.hide(frame);
    QLineEdit* box = m_context.parts.shared.textBox;
    if (box->isEnabled()) {
        box->setFocus();
    }
}

void LocalDefinitionsWiring::openLocalCharacters(QChar preset) {
    m_context.panels.open(m_context.parts.frames.localCharacters);
    // The frame is opened first, then the panel gets the page-full text of the current language
    // and the preset, which may be null.
    m_localPanel->opened(m_context.shell.texts().localPageFull, preset);
}

void LocalDefinitionsWiring::openShortcuts(QChar preset) {
    m_context.panels.open(m_context.parts.frames.shortcuts);
    m_shortcutPanel->opened(m_context.shell.texts().shortcutPageFull, preset);
}

void LocalDefinitionsWiring::applySettings(const Settings& settings) {
    QList<training::ShortcutText> shortcuts;
    for (const Shortcut& shortcut : settings.textEntry.shortcuts) {
        shortcuts.append({shortcut.character, shortcut.text});
    }
    // load hands back the rows it refused; each one becomes a line in the startup warnings.
    const auto refused = m_definitions->load(settings.localCharacters.rows, shortcuts);
    const auto& texts = m_context.shell.texts();
    // Cleared first, so applying the settings again does not add to the warnings from an earlier
    // load.
    m_warnings.clear();
    for (const auto& row : refused) {
        using Fault = training::LocalDefinitions::RowFault;
        // TooLong gives the length message with the maximum filled in, Full gives the too-many
        // message, and any other fault counts as damaged.
        const QString reason =
            row.fault == Fault::TooLong
                ? texts.localLineTooLong.arg(training::LocalDefinitions::maxCodeLength)
            : row.fault == Fault::Full ? texts.localLineTooMany
                                       : texts.localLineDamaged;
        // The row is shown as the settings line it came from, with LOCAL_CHAR= in front.
        m_warnings.append(
            texts.localLineIgnored.arg(QStringLiteral("LOCAL_CHAR=") + row.row, reason));
    }
}

void LocalDefinitionsWiring::storeSettings(Settings& settings) const {
    settings.localCharacters.rows = m_definitions->rows();
    // The shortcut list is rebuilt from the store, so it is emptied first instead of being
    // appended to.
    settings.textEntry.shortcuts.clear();
    for (const auto& [key, text] : m_definitions->shortcuts()) {
        settings.textEntry.shortcuts.append({key, text});
    }
}

} // namespace kalventor::app
