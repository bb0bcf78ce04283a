// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "app/playbackarbiter.h"

#include <QObject>
#include <functional>

class QListWidget;

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::training {
class LocalDefinitions;
}

namespace kalventor::app {

/// One of the Alphabet, Q codes and Abbreviations modes: its list shows the reference lines
/// of the language, and a left click or Enter on a line queues what that line names and
/// plays it. The alphabet list also shows the local characters and shortcuts, and a click
/// with another button on one of their lines opens their panel.
class ReferenceListWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// Opens the local-character or shortcut panel with a character already in it.
    struct PanelOpeners {
        std::function<void(QChar)> localCharacter;
        std::function<void(QChar)> shortcut;
    };

    /// `mode` is Alphabet, CodeQ or Abbreviations; the alphabet takes `definitions` and
    /// `openers`, the two others neither.
    ReferenceListWiring(const FeatureContext& context, shell::ModeChoice mode,
                        const training::LocalDefinitions* definitions = nullptr,
                        PanelOpeners openers = {}, QObject* parent = nullptr);

    void applySettings(const Settings& settings) override;
    void languageChanged() override;
    void enlarged(const shell::ZoomStep& step, bool atStart) override;
    void storeSettings(Settings& settings) const override { (void)settings; }
    [[nodiscard]] std::optional<shell::ModeChoice> mode() const override;

    /// Fills the list with the lines of the language installed now.
    void showLines();
    /// What a left click on line `row` does.
    void playLine(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ListKind;
    [[nodiscard]] static const ListKind& kindOf(shell::ModeChoice mode);
    [[nodiscard]] QString entryOf(int row) const;
    void openPanelOf(int row);

    FeatureContext m_context;
    const ListKind& m_kind;
    const training::LocalDefinitions* m_definitions;
    PanelOpeners m_openers;
    QListWidget* m_list;
};

} // namespace kalventor::app
