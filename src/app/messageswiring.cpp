// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/messageswiring.h"

#include "app/playbackarbiter.h"
#include "app/settings/settings.h"
#include "app/settingspanels.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "morse/ansicodec.h"
#include "shell/paneldocking.h"
#include "shell/windowparts.h"
#include "sources/textentry.h"
#include "sources/views/messagepanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace kalventor::app {

namespace {

// Ties the message memories to three ways in. The main window's numbered buttons put a memory into
// the text box and replay it there. The panel's labels queue a memory straight into the playback
// engine. A right click on a button, or the Local messages menu item, opens the panel. Each edit
// in the panel updates the memories and the buttons' tooltips. A queued memory marks Message as
// the arbiter's holder, and the engine finishing or stopping releases it.
constexpr int messagesHelpTopic = 32;

} // namespace

// The panel is created inside the messages frame, and the docking needs the panel's drag handle,
// so m_panel has to be built before m_docking. The memories shown at this point are the empty
// defaults until settings are applied.
MessagesWiring::MessagesWiring(const FeatureContext& context, QObject* parent)
    : QObject(parent), m_ctx(context), m_parts(context.parts),
      m_panel(new sources::MessagePanel(m_parts.frames.messages)),
      m_docking(
          std::make_unique<shell::PanelDocking>(*m_parts.frames.messages, m_panel->dragHandle())) {
    m_parts.frames.messages->layout()->addWidget(m_panel);
    // Stop, Quit and another panel close it as its own close button does
    m_ctx.panels.add(m_parts.frames.messages, [this] { closePanel(); });
    connectButtons();
    connectPanel();
    m_panel->showMemories(m_memories);
    showHints();
}

MessagesWiring::~MessagesWiring() = default;

void MessagesWiring::connectButtons() {
    // Buttons are numbered 1 to count; button 1 sits at index 0.
    for (int number = 1; number <= sources::MessageMemories::count; ++number) {
        QAbstractButton* button =
            m_parts.shared.messageButtons.at(static_cast<std::size_t>(number - 1));
        connect(button, &QAbstractButton::clicked, this,
                [this, number] { sendByReplay(m_memories.text(number)); });
        // The event filter below takes over right clicks on these buttons.
        button->installEventFilter(this);
    }
    connect(m_parts.menus.localMessages, &QAction::triggered, this, &MessagesWiring::openPanel);
}

void MessagesWiring::connectPanel() {
    using sources::MessagePanel;
    connect(m_panel, &MessagePanel::memoryEdited, this, &MessagesWiring::memoryEdited);
    connect(m_panel, &MessagePanel::sendClicked, this, &MessagesWiring::sendByQueue);
    // Both the panel's close button and closing through the docking take this path: hidden through
    // the panels service, then closePanel.
    const auto closeClicked = [this] {
        m_ctx.panels.hide(m_parts.frames.messages);
        closePanel();
    };
    connect(m_panel, &MessagePanel::closeClicked, this, closeClicked);
    connect(m_docking.get(), &shell::PanelDocking::closed, this, closeClicked);
    connect(m_docking.get(), &shell::PanelDocking::floatingChanged, m_panel,
            &MessagePanel::setFloating);
    connect(m_panel, &MessagePanel::helpClicked, this,
            [this] { m_ctx.shell.openHelp(messagesHelpTopic); });
    // Both the end of playback and a stop release the Message holder.
    const auto finished = [this] { m_ctx.arbiter.release(PlaybackHolder::Message); };
    connect(&m_ctx.engine, &audio::PlaybackEngine::playbackFinished, this, finished);
    connect(&m_ctx.engine, &audio::PlaybackEngine::stopped, this, finished);
}

bool MessagesWiring::eventFilter(QObject* watched, QEvent* event) {
    // a right click on a message button opens the panel instead of sending
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            if (event->type() == QEvent::MouseButtonRelease) {
                openPanel();
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Panel -----------------------------------------------------------------------------------

void MessagesWiring::openPanel() {
    // A running quiz is stopped before the panel opens.
    if (m_ctx.arbiter.holds(PlaybackHolder::Quiz)) {
        m_ctx.arbiter.requestStop(); // a running quiz stops as with Stop
    }
    m_ctx.panels.open(m_parts.frames.messages);
    m_panel->focusFirst();
}

void MessagesWiring::closePanel() {
    m_parts.frames.messages->hide();
    // The text box does not take focus while a file is playing.
    if (!m_ctx.arbiter.holds(PlaybackHolder::FilePlay)) {
        m_parts.shared.textBox->setFocus();
    }
}

void MessagesWiring::memoryEdited(int number, const QString& text) {
    m_memories.setText(number, text);
    showHints();
}

void MessagesWiring::showHints() {
    for (int number = 1; number <= sources::MessageMemories::count; ++number) {
        m_parts.shared.messageButtons.at(static_cast<std::size_t>(number - 1))
            ->setToolTip(m_memories.text(number));
    }
}

// Sending ---------------------------------------------------------------------------------

void MessagesWiring::sendByReplay(const QString& text) {
    // An empty memory sends nothing and leaves the text box as it was.
    if (text.isEmpty()) {
        return;
    }
    QLineEdit* box = m_parts.shared.textBox;
    // The box is cleared through the text entry first, then given the text with the cursor at its
    // end. For example, "CQ DE" puts the cursor at 5.
    m_ctx.textEntry.clearClicked();
    box->setText(text);
    box->setCursorPosition(static_cast<int>(text.size()));
    box->setFocus();
    m_ctx.textEntry.ButtonReplayTextClick();
}

void MessagesWiring::sendByQueue(int number) {
    const QString text = m_memories.text(number);
    if (text.isEmpty()) {
        return;
    }
    // The label of the sent memory is selected in the panel.
    m_panel->selectMemory(number);
    // The text is converted from UTF-8 to the codec's form and queued behind what the queue
    // already holds.
    m_ctx.engine.enqueue(morse::ansi::fromUtf8(text.toUtf8().toStdString()));
    // Message is taken before the transmission starts, so the finished and stopped handlers have a
    // holder to release.
    m_ctx.arbiter.take(PlaybackHolder::Message);
    m_ctx.engine.startTransmission();
}

// Settings --------------------------------------------------------------------------------

void MessagesWiring::applySettings(const Settings& settings) {
    // The memories are replaced as a whole from the settings, then the panel and the tooltips are
    // refreshed.
    m_memories = sources::MessageMemories(settings.messages.texts);
    m_panel->showMemories(m_memories);
    showHints();
}

void MessagesWiring::storeSettings(Settings& settings) const {
    settings.messages.texts = m_memories.texts();
}

} // namespace kalventor::app
