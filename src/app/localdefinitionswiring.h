// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"

#include <QObject>
#include <memory>

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::morse {
class MorseTable;
}
namespace kalventor::sources {
class TextEntry;
}
namespace kalventor::training {
class LocalDefinitions;
class LocalCharacterEditor;
class ShortcutEditor;
class LocalCharacterPanel;
class ShortcutPanel;
class RandomPool;
} // namespace kalventor::training

namespace kalventor::app {

class SettingsPanels;
class ShellServices;

/// The local characters and the shortcuts: their panels (Tools menu), their place in the
/// working table, the random pool, the engine and the text box, and their settings lines.
class LocalDefinitionsWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What this feature needs beyond the common context.
    struct Options {
        training::RandomPool& pool;
    };

    explicit LocalDefinitionsWiring(const FeatureContext& context, Options options,
                                    QObject* parent = nullptr);
    ~LocalDefinitionsWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    [[nodiscard]] QStringList startupWarnings() const override { return m_warnings; }

    [[nodiscard]] const training::LocalDefinitions& definitions() const { return *m_definitions; }
    /// Opens a panel, with `preset` (when not null) in its character or key field.
    void openLocalCharacters(QChar preset = {});
    void openShortcuts(QChar preset = {});

private:
    void placePanels();
    void closePanel(QWidget* frame);

    FeatureContext m_context;
    Options m_options;
    std::unique_ptr<training::LocalDefinitions> m_definitions;
    std::unique_ptr<training::LocalCharacterEditor> m_localEditor;
    std::unique_ptr<training::ShortcutEditor> m_shortcutEditor;
    training::LocalCharacterPanel* m_localPanel = nullptr;
    training::ShortcutPanel* m_shortcutPanel = nullptr;
    QStringList m_warnings;
};

} // namespace kalventor::app
