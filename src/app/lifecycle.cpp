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
    if (m_hooks.askYesNo && !m_hooks.askYesNo(m_question)) {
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

void Lifecycle::goDown() {
    m_ending = true;
    m_engine.shutdown();
    if (m_hooks.releasePorts) {
        m_hooks.releasePorts();
    }
    if (m_hooks.saveSettings) {
        if (const auto failure = m_hooks.saveSettings(); failure && m_hooks.warn) {
            m_hooks.warn(m_saveFailed + u'\n' + *failure);
        }
    }
    Q_EMIT finished();
}

} // namespace kalventor::app
