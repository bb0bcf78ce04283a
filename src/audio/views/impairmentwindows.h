// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

class QButtonGroup;
class QToolButton;

namespace Ui {
class DriftPictureWindow;
class DriftWindow;
class FadingWindow;
class NoiseWindow;
} // namespace Ui

namespace kalventor::audio {

/// The noise window ("QRN"): the level slider, "Max" at the top, and the bandwidth. Its form
/// is noisewindow.ui.
class NoiseWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoiseWindow(QWidget* parent = nullptr);
    ~NoiseWindow() override;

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
    std::unique_ptr<Ui::NoiseWindow> m_ui;
    QButtonGroup* m_holds;
};

/// The fading window ("QSB"): the depth slider, "O dB" at the top, and the speed. Its form is
/// fadingwindow.ui.
class FadingWindow : public QWidget {
    Q_OBJECT
public:
    explicit FadingWindow(QWidget* parent = nullptr);
    ~FadingWindow() override;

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

    std::unique_ptr<Ui::FadingWindow> m_ui;
    QButtonGroup* m_speeds;
};

/// The picture that explains the drift ("QRH ?"): the pitch climbing by the step per
/// character up to the upper limit, turning back and falling to the lower one. Its form,
/// driftpicturewindow.ui, holds the "?" button; the picture is painted.
class DriftPictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit DriftPictureWindow(QWidget* parent = nullptr);
    ~DriftPictureWindow() override;

Q_SIGNALS:
    void helpRequested();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::DriftPictureWindow> m_ui;
};

/// The drift window ("QRH"): the step per character, the two limits and the pitch now. Its
/// form is driftwindow.ui.
class DriftWindow : public QWidget {
    Q_OBJECT
public:
    explicit DriftWindow(QWidget* parent = nullptr);
    ~DriftWindow() override;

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
    std::unique_ptr<Ui::DriftWindow> m_ui;
    DriftPictureWindow* m_picture;
};

} // namespace kalventor::audio
