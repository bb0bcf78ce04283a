// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "training/quiz/quizsession.h"
#include "training/quiz/speedcontrol.h"

#include <QObject>
#include <memory>

namespace kalventor::audio {
class PlaybackEngine;
class SoundControls;
} // namespace kalventor::audio
namespace kalventor::base {
class Clock;
class RandomGenerator;
} // namespace kalventor::base
namespace kalventor::morse {
class MorseTable;
}
namespace kalventor::shell {
struct WindowParts;
} // namespace kalventor::shell
namespace kalventor::training {
class QuizPanel;
class QuizReportWindow;
} // namespace kalventor::training

namespace kalventor::app {

class PlaybackArbiter;
class QuizCharacterSource;
class ShellServices;

/// The Quiz mode for one run of the program: it owns the quiz, puts its panel into the
/// main window's quiz frame, answers the quiz's menu items, keeps the report window and
/// holds the playback through the arbiter from PLAY to the quiz's stop. The character set
/// asked is the Random mode's.
class QuizWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What this feature needs beyond the common context.
    struct Options {
        QuizCharacterSource& characters;
    };

    QuizWiring(const FeatureContext& context, Options options);
    ~QuizWiring() override;

    [[nodiscard]] std::optional<shell::ModeChoice> mode() const override {
        return shell::ModeChoice::Quiz;
    }
    void entered() override;
    void left() override;
    void languageChanged() override;
    [[nodiscard]] bool busy() const override;
    void enlarged(const shell::ZoomStep& step, bool atStart) override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;

    [[nodiscard]] training::QuizSession& quiz() { return m_quiz; }
    [[nodiscard]] training::QuizPanel& panel() { return *m_panel; }
    [[nodiscard]] training::QuizReportWindow& report() { return *m_report; }

private:
    /// The speed box as the quiz's variable speed moves it.
    class Speed final : public training::SpeedControl {
    public:
        explicit Speed(audio::SoundControls& controls) : m_controls(controls) {}
        [[nodiscard]] int speed() const override;
        void setSpeed(int wpm) override;

    private:
        audio::SoundControls& m_controls;
    };

    void connectMenus();
    void connectQuiz();
    /// A click on the lesson box: the chosen-characters panel, as "&Chosen characters".
    void chooseCharacters();
    void changeOptions(const std::function<void(training::QuizOptions&)>& change);
    void showOptions();
    void showReport();
    void saveReport();

    FeatureContext m_context;
    Options m_options;
    const shell::WindowParts& m_parts;
    Speed m_speed;
    training::QuizSession m_quiz;
    std::unique_ptr<training::QuizPanel> m_panel;
    std::unique_ptr<training::QuizReportWindow> m_report;
};

} // namespace kalventor::app
