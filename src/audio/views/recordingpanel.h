// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class RecordingPanel;
}

namespace kalventor::audio {

/// The panel "RECORDING AS WAVE FILE": the expected size, the sample format, the sampling
/// rate and the MP3 option, answered with Yes or No.
class RecordingPanel : public QWidget {
    Q_OBJECT
public:
    explicit RecordingPanel(QWidget* parent = nullptr);
    ~RecordingPanel() override;

    /// The format's number in the settings: 1 Mono 8 bits .. 4 Stereo 16 bits.
    [[nodiscard]] int format() const;
    void setFormat(int number);
    /// The sampling rate shown, 11025 or 22050.
    [[nodiscard]] int sampleRate() const { return m_rate; }
    void setSampleRate(int rate);
    [[nodiscard]] bool mp3() const;
    void setMp3(bool on);
    void showSize(const QString& size);
    [[nodiscard]] QString shownSize() const;

    /// Types into the sampling-rate box as the user would.
    void typeSampleRate(const QString& text);
    void clickFormat(int number);
    void clickYes();
    void clickNo();

Q_SIGNALS:
    /// A format button or the format group was clicked, or a valid rate was typed.
    void formatChanged();
    void yesClicked();
    void noClicked();
    void helpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void rateEdited(const QString& text);

    std::unique_ptr<Ui::RecordingPanel> m_ui;
    int m_rate = 22050;
};

} // namespace kalventor::audio
