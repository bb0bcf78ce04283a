// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace kalventor::audio {

/// The "?" button of a settings window, which opens its help topic.
QToolButton* makeHelpButton(QWidget* window);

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
    /// The window's "?" button.
    void helpRequested();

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
    /// The window's "?" button.
    void helpRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The texts of the language installed.
    void retranslate();

    QSlider* m_slider;
    QButtonGroup* m_speeds;
    QGroupBox* m_speedBox;
};

/// The picture that explains the drift ("QRH ?"): the pitch climbing by the step per
/// character up to the upper limit, turning back and falling to the lower one.
class DriftPictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit DriftPictureWindow(QWidget* parent = nullptr);

Q_SIGNALS:
    void helpRequested();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// The drift window ("QRH"): the step per character, the two limits and the pitch now.
class DriftWindow : public QWidget {
    Q_OBJECT
public:
    explicit DriftWindow(QWidget* parent = nullptr);

    void show(const QString& title, int step, int upper, int lower, int pitchHz);
    /// The pitch moved while the window is shown: "F0" follows, and the limits may not
    /// cross it (a limit pushed against it takes the pitch, and changed() tells so).
    void setPitch(int pitchHz);
    [[nodiscard]] int step() const;
    [[nodiscard]] int upper() const;
    [[nodiscard]] int lower() const;
    void setStep(int step);
    /// The "QRH ?" button, as a user clicks it.
    void clickPicture();
    [[nodiscard]] DriftPictureWindow& picture() { return *m_picture; }

Q_SIGNALS:
    void changed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QSpinBox* m_step;
    QSpinBox* m_upper;
    QSpinBox* m_lower;
    QLabel* m_pitch;
    QPushButton* m_showPicture;
    DriftPictureWindow* m_picture;
};

} // namespace kalventor::audio
