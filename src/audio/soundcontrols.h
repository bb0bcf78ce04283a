// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/playbackengine.h"

#include <QObject>
#include <QString>

namespace kalventor::audio {

/// The spacing panel's four spin boxes, as the user set them.
struct SpacingChoice {
    int characters = 1; ///< spaces between characters, 1..30 (one space = 3 dots)
    int words = 1;      ///< spaces between words, 1..20 (one space = 7 dots)
    int wordsFine = 0;  ///< fine adjustment of the word space, 0..6 dots
    int leading = 0;    ///< leading spaces before each character, 0..10

    bool operator==(const SpacingChoice&) const = default;
};

/// Which spin box of the spacing panel the user changed.
enum class SpacingBox { Characters, Words, WordsFine, Leading };

/// The speed, level, weight and spacing controls: keeps them in their ranges, pushes them
/// into the playback engine (from the next character on) and works out the real speed
/// that the spacing panel shows.
class SoundControls : public QObject {
    Q_OBJECT
public:
    static constexpr int minWpm = 5;
    static constexpr int maxWpm = 70;
    static constexpr int keyboardMaxWpm = 50;
    static constexpr int minLevelDb = -15;
    static constexpr int maxLevelDb = 0;
    static constexpr int levelStepDb = 3;

    explicit SoundControls(PlaybackEngine& engine, QObject* parent = nullptr);

    [[nodiscard]] int speed() const { return m_wpm; }
    [[nodiscard]] int levelDb() const { return m_levelDb; }
    [[nodiscard]] int weight() const { return m_weight; }
    [[nodiscard]] const SpacingChoice& spacing() const { return m_spacing; }
    /// The speed the spacing makes real, in words per minute (the spacing panel shows it).
    [[nodiscard]] double realSpeed() const { return m_realSpeed; }
    /// The real speed differs from the speed set (the speed box's hint then shows it).
    [[nodiscard]] bool realSpeedDiffers() const { return static_cast<int>(m_realSpeed) != m_wpm; }

    /// The speed arrows (5..70); values outside are ignored.
    void setSpeed(int wpm);
    /// Ctrl+U: one up while below 50.
    void speedUp();
    /// Ctrl+D: one down while above 5.
    void speedDown();
    /// The level arrows (-15..0).
    void setLevel(int levelDb);
    /// Alt+U: 3 dB up while below 0.
    void levelUp();
    /// Alt+D: 3 dB down while at -14 or more.
    void levelDown();
    /// The weight menu: 3, 4 or 5.
    void setWeight(int weight);
    /// A spacing spin box changed; a value outside its range is ignored.
    void setSpacingBox(SpacingBox box, int value);
    /// All four at once (settings at start-up).
    void setSpacing(const SpacingChoice& spacing);
    /// Tone pitch and harmonic switch (the pitch window).
    void setTone(long double pitchHz, bool harmonic);
    [[nodiscard]] long double pitch() const { return m_pitchHz; }

Q_SIGNALS:
    void speedChanged(int wpm);
    void levelChanged(int levelDb);
    void weightChanged(int weight);
    void spacingChanged(const kalventor::audio::SpacingChoice& spacing);
    void realSpeedChanged(double realSpeed);

private:
    void pushTiming();
    void pushTone();
    [[nodiscard]] double realSpeedOf(bool withLeading) const;
    void updateRealSpeed(bool withLeading, SpacingBox fallback);

    PlaybackEngine& m_engine;
    int m_wpm = 12;
    int m_levelDb = -12;
    int m_weight = 3;
    long double m_pitchHz = 800.0L;
    bool m_harmonic = false;
    SpacingChoice m_spacing;
    double m_realSpeed = 0.0;
};

} // namespace kalventor::audio
