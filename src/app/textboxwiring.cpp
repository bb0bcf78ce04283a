// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/textboxwiring.h"

#include "app/playbackarbiter.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "shell/windowparts.h"
#include "sources/textentry.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace kalventor::app {

TextBoxWiring::TextBoxWiring(const FeatureContext& context, std::function<bool()> enterKey,
                             QObject* parent)
    : QObject(parent), m_shell(context.shell), m_textEntry(context.textEntry),
      m_engine(context.engine), m_arbiter(context.arbiter), m_enterKey(std::move(enterKey)),
      m_box(context.parts.shared.textBox), m_replay(context.parts.shared.replayText) {
    // The filter sees every key pressed in the box before the line edit handles it.
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, &m_textEntry, &sources::TextEntry::textChanged);
    connect(context.parts.shared.clearText, &QAbstractButton::clicked, &m_textEntry,
            &sources::TextEntry::clearClicked);
    connect(&m_textEntry, &sources::TextEntry::clearRequested, m_box, &QLineEdit::clear);
    // Read-only requests from the text entry go through the arbiter under the TextEntry owner, not
    // to the box directly.
    connect(&m_textEntry, &sources::TextEntry::readOnlyChanged, this, [this](bool readOnly) {
        m_arbiter.setTextBoxReadOnly(ReadOnlyOwner::TextEntry, readOnly);
    });
    // A running replay holds the playback arbiter as TextReplay until the replay stops.
    connect(&m_textEntry, &sources::TextEntry::replayRunningChanged, this, [this](bool running) {
        if (running) {
            m_arbiter.take(PlaybackHolder::TextReplay);
        } else {
            m_arbiter.release(PlaybackHolder::TextReplay);
        }
    });
    connectReplay();
    connectHighlight();
    // after Stop the next key typed must play, not land in the control Stop left focused;
    // queued, so that a series ending with the stop has enabled the box again
    connect(
        &m_engine, &audio::PlaybackEngine::stopped, m_box,
        [this] {
            // A disabled or hidden box does not take focus, and focus stays where Stop left it.
            if (m_box->isEnabled() && m_box->isVisible()) {
                m_box->setFocus();
            }
        },
        Qt::QueuedConnection);
}

// The wiring counts as busy for as long as the text entry reports a replay.
bool TextBoxWiring::busy() const {
    return m_textEntry.replayText();
}

bool TextBoxWiring::eventFilter(QObject* watched, QEvent* event) {
    // Anything other than a key press on the box goes to the default handling.
    if (watched != m_box || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Return are always consumed, even with no callback, so the line edit never acts on
    // them.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (m_enterKey) {
            m_enterKey();
        }
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        // The text entry learns of the backspace, but the key is passed on so the line edit still
        // deletes the character.
        m_textEntry.backspace();
        return false;
    }
    // While the box is read-only, keyTyped is not called and every remaining key is passed on.
    if (m_box->isReadOnly()) {
        return false;
    }
    const auto text = key->text().toUcs4();
    // Only a single printable code point reaches keyTyped; control characters and multi-character
    // text pass straight to the line edit. With no replacement, the line edit inserts the key
    // itself.
    if (text.size() == 1 && text.front() >= U' ') {
        if (const auto replacement = m_textEntry.keyTyped(text.front())) {
            m_box->insert(*replacement); // the shortcut's text stands in for its key
            return true;
        }
    }
    return false;
}

void TextBoxWiring::connectReplay() {
    // The button must be checkable for the down state from replayButtonChanged to show.
    m_replay->setCheckable(true);
    connect(m_replay, &QAbstractButton::clicked, &m_textEntry,
            &sources::TextEntry::ButtonReplayTextClick);
    connect(&m_textEntry, &sources::TextEntry::replayButtonChanged, this,
            [this](bool enabled, bool resume, bool down) {
                m_arbiter.setWanted(SharedControl::ReplayText, enabled);
                m_replayResumes = resume;
                // The caption is set after m_replayResumes so that it matches the new state.
                showReplayCaption();
                m_replay->setChecked(down);
            });
    // The button starts unwanted until the text entry reports otherwise.
    m_arbiter.setWanted(SharedControl::ReplayText, false);
}

void TextBoxWiring::showReplayCaption() {
    const auto& texts = m_shell.texts();
    // The caption is read from the current texts, so a language change can redraw it.
    m_replay->setText(m_replayResumes ? texts.resumeText : texts.replayText);
}

void TextBoxWiring::languageChanged() {
    showReplayCaption();
}

void TextBoxWiring::connectHighlight() {
    connect(&m_textEntry, &sources::TextEntry::highlightChanged, this, [this](int length) {
        // The selection starts at the text's start and is clipped to its length; for example, a
        // length of 10 over "ABC" selects 3 characters.
        m_box->setSelection(0, std::min(length, static_cast<int>(m_box->text().size())));
    });
    connect(&m_textEntry, &sources::TextEntry::caretToEnd, this, [this] {
        m_box->deselect();
        // The caret moves to the end without extending a selection, and the box then takes focus.
        m_box->end(false);
        m_box->setFocus();
    });
}

QWidget* TextBoxWiring::clipboardArea() const {
    // The text box is the widget that clipboard operations act on.
    return m_box;
}

} // namespace kalventor::app
