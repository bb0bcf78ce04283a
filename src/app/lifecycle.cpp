// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/lifecycle.h"

#include "audio/playbackengine.h"

namespace kalventor::app {

Lifecycle::Lifecycle(audio::PlaybackEngine& engine, QuitHooks hooks, QObject* parent)
    : QObject(parent), m_engine(engine), m_hooks(std::move(hooks)) {}

void Lifecycle::ButtonQuitterClick() {
    if (m_ending) {
        return;
    }
    if (m_hooks.stopKidsAnimation && m_hooks.stopKidsAnimation()) {
        return;
    }
    if (m_hooks.closeOpenSettingsPanel && m_hooks.closeOpenSettingsPanel()) {
        return;
    }
    if (m_hooks.stopTimers) {
        m_hooks.stopTimers();
    }
    // a signal may have taken the program down while the question waited
    if ((m_hooks.askYesNo && !m_hooks.askYesNo(m_question)) || m_ending) {
        return;
    }
    goDown();
}

void Lifecycle::MenuOutilsQuitClick() {
    if (m_ending) {
        return;
    }
    if (m_hooks.stopTimers) {
        m_hooks.stopTimers();
    }
    goDown();
}

void Lifecycle::quitBySignal() {
    m_unattended = true;
    if (m_ending) {
        // the way down waits for a warning to be read: nobody may be there to read it
        if (m_hooks.dismissDialogs) {
            m_hooks.dismissDialogs();
        }
        return;
    }
    MenuOutilsQuitClick();
}

void Lifecycle::goDown() {
    m_ending = true;
    m_engine.shutdown();
    if (m_hooks.releasePorts) {
        m_hooks.releasePorts();
    }
    if (m_hooks.saveSettings) {
        if (const auto failure = m_hooks.saveSettings()) {
            const QString text = m_saveFailed + u'\n' + *failure;
            const auto& tell = m_unattended ? m_hooks.reportUnattended : m_hooks.warn;
            if (tell) {
                tell(text);
            }
        }
    }
    Q_EMIT finished();
}

} // namespace kalventor::app
