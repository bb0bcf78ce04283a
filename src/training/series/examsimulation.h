// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/randompool.h"
#include "training/seriesproducer.h"

#include <QObject>
#include <QString>
#include <memory>

namespace kalventor::base {
struct LocalizedTexts;
class Clock;
class RandomGenerator;
class Timer;
} // namespace kalventor::base

namespace kalventor::training {

class WordList;

/// The exam sub-items (TYPEXAM): 0 when the exam is not selected.
enum class ExamType { None = 0, Complete = 1, Phase2Only = 2, Phase3Only = 3 };

/// What PanelExamen shows; the window takes the French text from the localized table.
enum class ExamCaption {
    ThreePhases, ///< " 3 Phases (groupes + textes)": the design text, and after Abort
    Complete,    ///< "Trois Phases (groupes + textes)"
    Phase1,
    Phase2,
    Phase3,
    Phase2Only,
    Phase3Only,
};

/// The text of `caption` in the window's table.
[[nodiscard]] QString examCaptionText(ExamCaption caption, const base::LocalizedTexts& texts);

/// The settings the exam imposes on the Random mode.
struct ExamSettings {
    static constexpr int wpm = 12;
    static constexpr int characterSpacing = 1;
    static constexpr int wordSpacing = 2;
    static constexpr int fineWordSpacing = 0;
    static constexpr int groupLength = 5;
};

/// The simulation of the three-phase reception exam: a warm-up text of about two minutes,
/// code groups (150 letters then 30 figures), a text of about three minutes, with a pause
/// of one, then two minutes between them; or phase 2 or 3 alone. It keeps the phase, the
/// pause and its countdown gauge, and hands out the characters of the current phase; the
/// random panel sends them and reports the end of each. Stop, or leaving the mode, at any
/// point returns it to idle, so the next Play starts the exam from its first phase.
class ExamSimulation : public QObject {
    Q_OBJECT
public:
    static constexpr int warmUpCount = 123;
    static constexpr int finalTextCount = 183;
    static constexpr int pauseBeforeGroupsSeconds = 60;
    static constexpr int pauseBeforeTextSeconds = 120;

    enum class PlayResult { Started, NoWordList };
    enum class CharacterEnd {
        Continue,  ///< the phase goes on: send the next step
        PhaseOver, ///< the series stops; a pause, the next phase or idle follows
    };

    ExamSimulation(const RandomPool& pool, base::RandomGenerator& random, base::Clock& clock,
                   QObject* parent = nullptr);
    ~ExamSimulation() override;

    /// MenuExamComplet / MenuExamPha2 / MenuExamPha3 (None: the exam is unchecked).
    void setType(ExamType type);
    [[nodiscard]] ExamType type() const { return m_type; }
    /// The loaded word list, or none; it must outlive its use.
    void setWordList(const WordList* list) { m_wordList = list; }

    /// Play in the Random mode with the exam checked: the phase to send is chosen and its
    /// first step is next. Without a word list nothing starts ("Veuillez choisir un fichier
    /// de mots ou de phrases!"). Play from idle clears `memo` first.
    PlayResult play(RandomMemo& memo);
    /// The next character of the phase (written into `memo`).
    SeriesStep step(RandomMemo& memo);
    /// The character sent has been played. `quick` in quick generation, where the next
    /// phase follows at once instead of a pause (see takeQuickPhase).
    CharacterEnd characterEnded(bool quick);
    /// In quick generation, after PhaseOver: true when the next phase is due, which then
    /// starts with play().
    bool takeQuickPhase();
    /// The whole exam (or the phase alone) written into `memo` at once, without pauses.
    PlayResult generateQuickly(RandomMemo& memo);

    /// Stop, or another mode: back to idle, the pause closed.
    void stop();

    // Pause window (TFormPause) --------------------------------------------------------------
    /// "&Poursuivre": the next phase now.
    void BitBtnIgnoreClick();
    /// Abort: the exam ends.
    void BitBtnCancelClick();
    [[nodiscard]] bool pauseShown() const { return m_pauseShown; }
    /// Seconds left in the pause.
    [[nodiscard]] int pauseSeconds() const { return m_pauseCounter; }
    /// The pie gauge, 100 down to 0.
    [[nodiscard]] int gauge() const { return m_gauge; }
    /// True for the pause before the groups (one minute), false before the text.
    [[nodiscard]] bool pauseBeforeGroups() const { return m_phase == 1; }

    [[nodiscard]] int phase() const { return m_phase; }
    [[nodiscard]] ExamCaption caption() const { return m_caption; }
    [[nodiscard]] int charsRemaining() const;

Q_SIGNALS:
    void captionChanged(kalventor::training::ExamCaption caption);
    void pauseShownChanged(bool shown);
    void gaugeChanged(int value);
    /// The pause is over: the random panel presses Play to send `phase` (2: the groups;
    /// 3: the text, after reloading the word list).
    void nextPhaseRequested(int phase);

private:
    void startProducer(RandomMemo& memo);
    void endOfPhase(bool quick);
    void showPause();
    void hidePause();
    void tick();
    void setCaption(ExamCaption caption);
    [[nodiscard]] ExamCaption typeCaption() const;

    const RandomPool& m_pool;
    base::RandomGenerator& m_random;
    std::unique_ptr<base::Timer> m_pauseTimer; ///< TimerPause
    const WordList* m_wordList = nullptr;
    std::unique_ptr<SeriesProducer> m_producer;
    ExamType m_type = ExamType::None;
    ExamCaption m_caption = ExamCaption::ThreePhases;
    int m_phase = 0;
    bool m_toGroups = false;
    bool m_toText = false;
    bool m_pauseShown = false;
    int m_pauseCounter = 0;
    int m_pauseTotal = 0;
    int m_gauge = 100;
};

/// The exam as the random panel's series: each Play sends the phase the exam is at; the
/// end of a phase shows the pause or ends the exam.
class ExamSeries final : public SeriesProducer {
public:
    explicit ExamSeries(ExamSimulation& exam) : m_exam(exam) {}

    void begin(RandomMemo& memo) override { (void)m_exam.play(memo); }
    SeriesStep step(RandomMemo& memo) override { return m_exam.step(memo); }
    bool characterEnded() override {
        return m_exam.characterEnded(false) == ExamSimulation::CharacterEnd::Continue;
    }
    [[nodiscard]] int charsRemaining() const override { return m_exam.charsRemaining(); }

private:
    ExamSimulation& m_exam;
};

} // namespace kalventor::training
