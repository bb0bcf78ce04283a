// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/randompool.h"

#include <QObject>
#include <QString>
#include <functional>

namespace kalventor::app {

/// Where the quiz draws its characters: the lesson chosen in the Random mode, with the two
/// Random options a quiz follows (Enter stops, the closing sound). The Random mode fills
/// it; the quiz reads it without knowing that mode.
class QuizCharacterSource : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<training::PoolWindow()> poolWindow;
        std::function<QString()> lessonCaption;
        /// Opens the chosen-characters panel.
        std::function<void()> chooseCharacters;
        /// A word series (words, exam) is chosen in place of a character set.
        std::function<bool()> wordSeriesChosen;
        /// Goes back from a word series to the chosen characters.
        std::function<void()> chooseCharactersInstead;
        std::function<bool()> enterStops;
        std::function<bool()> closingSound;
    };

    QuizCharacterSource(training::RandomPool& pool, Hooks hooks, QObject* parent = nullptr)
        : QObject(parent), m_pool(pool), m_hooks(std::move(hooks)) {}

    [[nodiscard]] training::RandomPool& pool() { return m_pool; }
    /// The part of the pool the chosen lesson draws from now.
    [[nodiscard]] training::PoolWindow poolWindow() const { return m_hooks.poolWindow(); }
    [[nodiscard]] QString lessonCaption() const { return m_hooks.lessonCaption(); }
    void chooseCharacters() { m_hooks.chooseCharacters(); }
    [[nodiscard]] bool wordSeriesChosen() const { return m_hooks.wordSeriesChosen(); }
    void chooseCharactersInstead() { m_hooks.chooseCharactersInstead(); }
    [[nodiscard]] bool enterStops() const { return m_hooks.enterStops(); }
    [[nodiscard]] bool closingSound() const { return m_hooks.closingSound(); }

Q_SIGNALS:
    void lessonCaptionChanged(const QString& caption);
    /// The chosen lesson has characters a quiz can play, or no longer has.
    void playEnabled(bool enabled);
    void enterStopsChanged(bool on);
    void closingSoundChanged(bool on);

private:
    training::RandomPool& m_pool;
    Hooks m_hooks;
};

} // namespace kalventor::app
