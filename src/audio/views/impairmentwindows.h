// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>

class QButtonGroup;
class QLabel;
class QSlider;
class QSpinBox;

namespace kalventor::audio {

/// The noise window ("QRN"): the level slider, "Max" at the top, and the bandwidth.
class NoiseWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoiseWindow(QWidget* parent = nullptr);

    /// The slider position P (0 at "Max" .. 20 at "Min") and the hold H (1, 2, 4 or 8).
    void show(int position, int hold);
    [[nodiscard]] int position() const;
    [[nodiscard]] int hold() const;
    void setPosition(int position);
    void clickHold(int hold);

Q_SIGNALS:
    void changed();

private:
    QSlider* m_slider;
    QButtonGroup* m_holds;
};

/// The fading window ("QSB"): the depth slider, "O dB" at the top, and the speed.
class FadingWindow : public QWidget {
    Q_OBJECT
public:
    explicit FadingWindow(QWidget* parent = nullptr);

    /// The depth D in dB and the speed F (2 fast, 6 medium, 10 slow).
    void show(int depthDb, int speed);
    [[nodiscard]] int depthDb() const;
    [[nodiscard]] int speed() const;
    void setDepth(int depthDb);
    void clickSpeed(int speed);

Q_SIGNALS:
    void depthChanged();
    void speedChanged();

private:
    QSlider* m_slider;
    QButtonGroup* m_speeds;
};

/// The drift window ("QRH"): the step per character, the two limits and the pitch now.
class DriftWindow : public QWidget {
    Q_OBJECT
public:
    explicit DriftWindow(QWidget* parent = nullptr);

    void show(const QString& title, int step, int upper, int lower, int pitchHz);
    [[nodiscard]] int step() const;
    [[nodiscard]] int upper() const;
    [[nodiscard]] int lower() const;
    void setStep(int step);

Q_SIGNALS:
    void changed();

private:
    QSpinBox* m_step;
    QSpinBox* m_upper;
    QSpinBox* m_lower;
    QLabel* m_pitch;
};

} // namespace kalventor::audio
