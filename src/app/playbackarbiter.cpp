// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/playbackarbiter.h"

#include "audio/playbackengine.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace kalventor::app {

using shell::ModeChoice;

// Decides which feature owns the playback engine's source and which shared controls are usable.
// Features call take and release with a PlaybackHolder. The arbiter keeps each holder at most once
// in m_holders and remembers which holder gave the engine a source, so that holder's release
// brings back the idle source. After each change, applyLocks recomputes every control from the
// locksOf table and the owners' wishes in m_wanted. showStop then asks the window to show Stop
// while the engine plays or any holder's entry sets showsStop. Engine signals for start, finish
// and stop keep m_enginePlaying up to date.
HolderLocks PlaybackArbiter::locksOf(PlaybackHolder holder) {
    using C = SharedControl;
    switch (holder) {
    case PlaybackHolder::TextReplay:
        return {{C::ModeButtons, C::PlayFile, C::MessageButtons, C::ReferenceLists},
                std::nullopt,
                false};
    case PlaybackHolder::RandomSeries:
        return {{C::TextBox, C::PlayFile, C::ContinueFile, C::ReplayText, C::ModeButtons,
                 C::MessageButtons},
                ModeChoice::Random,
                true};
    case PlaybackHolder::RandomCountdown:
        return {{C::Stop}, ModeChoice::Random, false};
    case PlaybackHolder::FilePlay:
        return {{C::TextBox, C::ReplayText, C::ModeButtons, C::MessageButtons, C::ReferenceLists},
                std::nullopt,
                true};
    case PlaybackHolder::Quiz:
        return {{C::TextBox, C::ReplayText, C::PlayFile, C::ContinueFile, C::ModeButtons,
                 C::MessageButtons, C::ReferenceLists},
                ModeChoice::Quiz,
                true};
    case PlaybackHolder::Monitoring:
        return {{C::ReplayText, C::PlayFile, C::ContinueFile, C::MessageButtons},
                ModeChoice::Monitoring,
                false};
    case PlaybackHolder::Message:
        return {{C::ModeButtons, C::ReplayText, C::PlayFile, C::ContinueFile}, std::nullopt, false};
    case PlaybackHolder::AlphabetEntry:
        return {{C::ModeButtons, C::ReplayText, C::PlayFile, C::ContinueFile},
                ModeChoice::Alphabet,
                false};
    case PlaybackHolder::QCodeEntry:
        return {{C::ModeButtons, C::ReplayText, C::PlayFile, C::ContinueFile},
                ModeChoice::CodeQ,
                false};
    case PlaybackHolder::AbbreviationEntry:
        return {{C::ModeButtons, C::ReplayText, C::PlayFile, C::ContinueFile},
                ModeChoice::Abbreviations,
                false};
    }
    // Reached only for a value outside the enum: no locks, no mode of its own, no Stop.
    return {};
}

PlaybackArbiter::PlaybackArbiter(audio::PlaybackEngine& engine, audio::PlaybackSource& idleSource,
                                 Window window, QObject* parent)
    : QObject(parent), m_engine(engine), m_idleSource(idleSource), m_window(std::move(window)) {
    // The engine has a source from the start, before any holder takes it.
    m_engine.setSource(&m_idleSource);
    connect(&m_engine, &audio::PlaybackEngine::playbackStarted, this, [this] {
        m_enginePlaying = true;
        showStop();
    });
    // Both the natural end and an explicit stop clear the playing flag.
    for (const auto signal :
         {&audio::PlaybackEngine::playbackFinished, &audio::PlaybackEngine::stopped}) {
        connect(&m_engine, signal, this, [this] {
            m_enginePlaying = false;
            showStop();
        });
    }
}

void PlaybackArbiter::take(PlaybackHolder holder, audio::PlaybackSource* source) {
    // Holders are not counted: taking twice adds one entry, and one release removes it.
    if (!holds(holder)) {
        m_holders.push_back(holder);
    }
    // Without a source the holder only locks, and the engine keeps the source of the earlier
    // holder.
    if (source != nullptr) {
        m_engine.setSource(source);
        m_sourceHolder = holder;
    }
    applyLocks();
    showStop();
}

void PlaybackArbiter::release(PlaybackHolder holder) {
    std::erase(m_holders, holder);
    // Releasing a holder that never gave a source leaves the engine's source alone.
    if (m_sourceHolder == holder) {
        m_engine.setSource(&m_idleSource);
        m_sourceHolder.reset();
    }
    applyLocks();
    showStop();
}

bool PlaybackArbiter::holds(PlaybackHolder holder) const {
    return std::find(m_holders.begin(), m_holders.end(), holder) != m_holders.end();
}

void PlaybackArbiter::setWanted(SharedControl control, bool wanted) {
    // A control with no entry in m_wanted counts as wanted.
    m_wanted[control] = wanted;
    setLocked(control, isLocked(control));
}

bool PlaybackArbiter::isLocked(SharedControl control) const {
    // A control stays locked while any holder lists it: if Quiz and FilePlay both hold, ReplayText
    // stays locked until both have released.
    return std::any_of(m_holders.begin(), m_holders.end(), [control](PlaybackHolder holder) {
        const auto locked = locksOf(holder).locked;
        return std::find(locked.begin(), locked.end(), control) != locked.end();
    });
}

void PlaybackArbiter::setTextBoxReadOnly(ReadOnlyOwner owner, bool readOnly) {
    if (readOnly) {
        // The box is read-only while any owner remains in the set, so TextEntry and Recording can
        // overlap without clearing each other.
        m_readOnly.insert(owner);
    } else {
        m_readOnly.erase(owner);
    }
    // With no text box in the window, only the set of owners changes.
    if (m_window.controls.textBox != nullptr) {
        m_window.controls.textBox->setReadOnly(!m_readOnly.empty());
    }
}

void PlaybackArbiter::requestStop() {
    m_window.controls.stop->click();
}

void PlaybackArbiter::requestQuit() {
    m_window.controls.quit->click();
}

void PlaybackArbiter::requestStopOrQuit() {
    // A hidden Stop means nothing holds or plays, so Escape acts as Quit.
    if (m_window.controls.stop->isHidden()) {
        requestQuit();
    } else {
        requestStop();
    }
}

void PlaybackArbiter::focusTextBox() {
    QLineEdit* box = m_window.controls.textBox;
    // TextBox is re-evaluated first, so the enabled check below reflects the current locks and
    // wishes.
    setLocked(SharedControl::TextBox, isLocked(SharedControl::TextBox));
    if (box->isEnabled()) {
        box->setFocus();
    }
}

void PlaybackArbiter::applyLocks() {
    // ModeButtons, SeriesItems and SetItems are left out here: the mode buttons are handled below,
    // and the menu items change only through setWanted.
    for (const SharedControl control :
         {SharedControl::TextBox, SharedControl::ReplayText, SharedControl::PlayFile,
          SharedControl::ContinueFile, SharedControl::MessageButtons, SharedControl::ReferenceLists,
          SharedControl::Stop}) {
        setLocked(control, isLocked(control));
    }
    for (const auto& [mode, button] : m_window.modeButtons) {
        // A button is disabled when some holder locks ModeButtons and its own mode is another one.
        // RandomSeries leaves the Random button usable, while TextReplay, with no mode of its own,
        // disables every button.
        const bool locked = std::any_of(m_holders.begin(), m_holders.end(), [m = mode](auto h) {
            const HolderLocks locks = locksOf(h);
            const bool all = std::find(locks.locked.begin(), locks.locked.end(),
                                       SharedControl::ModeButtons) != locks.locked.end();
            return all && locks.ownMode != m;
        });
        // Mode buttons ignore m_wanted: only the holders decide them.
        button->setEnabled(!locked);
    }
}

std::vector<QWidget*> PlaybackArbiter::widgetsOf(SharedControl control) const {
    const shell::SharedControls& c = m_window.controls;
    switch (control) {
    case SharedControl::TextBox:
        return {c.textBox};
    case SharedControl::ReplayText:
        return {c.replayText};
    case SharedControl::PlayFile:
        return {c.playFile};
    case SharedControl::ContinueFile:
        return {c.continueFile};
    case SharedControl::MessageButtons:
        // Group controls return every widget of the group, so one call enables or disables them
        // all.
        return {c.messageButtons.begin(), c.messageButtons.end()};
    case SharedControl::ReferenceLists:
        return {c.referenceLists.begin(), c.referenceLists.end()};
    case SharedControl::Stop:
        return {c.stop};
    case SharedControl::ModeButtons:
    case SharedControl::SeriesItems:
    case SharedControl::SetItems:
        // These give no widgets, so setLocked touches only the menu items for them.
        break; // per button in applyLocks, menu items in setLocked
    }
    return {};
}

void PlaybackArbiter::setLocked(SharedControl control, bool locked) {
    const auto wanted = m_wanted.find(control);
    // Usable means not locked and, when an owner has stated a wish, wanted. For example,
    // ReplayText set unwanted stays disabled even with no holders.
    const bool usable = !locked && (wanted == m_wanted.end() || wanted->second);
    for (QWidget* widget : widgetsOf(control)) {
        widget->setEnabled(usable);
    }
    if (control == SharedControl::SeriesItems || control == SharedControl::SetItems) {
        for (QAction* item :
             control == SharedControl::SeriesItems ? m_window.seriesItems : m_window.setItems) {
            item->setEnabled(usable);
        }
    }
}

void PlaybackArbiter::showStop() {
    // For example, a running Quiz keeps Stop shown between items while the engine is silent.
    const bool heldShown = std::any_of(m_holders.begin(), m_holders.end(),
                                       [](PlaybackHolder h) { return locksOf(h).showsStop; });
    // The window may provide no callback, in which case nothing is shown.
    if (m_window.showPlaying) {
        m_window.showPlaying(m_enginePlaying || heldShown);
    }
}

} // namespace kalventor::app
