// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "sources/messagememories.h"

#include <QObject>
#include <QString>
#include <memory>

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::shell {
class PanelDocking;
struct WindowParts;
} // namespace kalventor::shell
namespace kalventor::sources {
class MessagePanel;
class TextEntry;
} // namespace kalventor::sources

namespace kalventor::app {

class PlaybackArbiter;
class SettingsPanels;
class ShellServices;

/// The six message memories: their panel ("Local messages", or a right click on a message
/// button), the main window's buttons 1..6 that send a memory through the text box's
/// replay, and the panel's labels that queue a memory for playing at once.
class MessagesWiring : public QObject, public Feature {
    Q_OBJECT
public:
    explicit MessagesWiring(const FeatureContext& context, QObject* parent = nullptr);
    ~MessagesWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;

    /// Sends `text` as button N does: into the text box, replayed there (the beacon's text
    /// goes the same way). An empty text sends nothing.
    void sendByReplay(const QString& text);
    /// Queues memory `number` for playing at once, as its label in the panel does; behind
    /// whatever the queue still holds.
    void sendByQueue(int number);
    void openPanel();
    /// The panel's docking: dragged out by its title, docked back by a double click.
    [[nodiscard]] shell::PanelDocking& docking() { return *m_docking; }
    [[nodiscard]] const sources::MessageMemories& memories() const { return m_memories; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectButtons();
    void connectPanel();
    void memoryEdited(int number, const QString& text);
    void closePanel();
    void showHints();

    FeatureContext m_ctx;
    const shell::WindowParts& m_parts;
    sources::MessagePanel* m_panel; ///< owned by its frame
    sources::MessageMemories m_memories;
    std::unique_ptr<shell::PanelDocking> m_docking;
};

} // namespace kalventor::app
