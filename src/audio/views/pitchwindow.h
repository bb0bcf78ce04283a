// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class PitchWindow;
}

namespace kalventor::audio {

/// The pitch window ("QRI"): a slider from 1500 Hz at the top to 100 Hz at the bottom in
/// steps of 10 Hz, the harmonic exam tone and a Test button. Its form is pitchwindow.ui; the
/// scale's labels, one every 100 Hz, are added at run time.
class PitchWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int topHz = 1500;
    static constexpr int stepHz = 10;
    static constexpr int positions = 140;

    explicit PitchWindow(QWidget* parent = nullptr);
    ~PitchWindow() override;

    /// Shows the window with the slider at `pitchHz`.
    void show(int pitchHz, bool harmonic);
    /// The pitch the slider stands at: 1500 - 10 x position.
    [[nodiscard]] int pitchHz() const;
    [[nodiscard]] bool harmonic() const;
    void setPosition(int position);
    void clickHarmonic();
    void clickTest();

Q_SIGNALS:
    /// The slider moved or the harmonic box was clicked.
    void toneChanged();
    void testClicked();
    /// The window's "?" button.
    void helpRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The texts of the language installed.
    void retranslate();
    void fillHundredsScale();
    void showPitch();

    std::unique_ptr<Ui::PitchWindow> m_ui;
};

} // namespace kalventor::audio
