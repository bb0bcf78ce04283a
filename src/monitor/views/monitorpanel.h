// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/audioinputdecoder.h"
#include "monitor/keyinputs.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace Ui {
class MonitorPanel;
}

namespace kalventor::monitor {

/// The six ways of monitoring: the sound card's two channels and the four keyed modes.
enum class MonitorMode { Left, Right, StraightKey, ElectronicNormal, ElectronicReverse, CtrlKey };

/// The monitoring group box: the mode and keyer-port choice, the key picture the mouse keys
/// on, the monitor text with its case, clear and power buttons, and the debug line. It shows
/// what it is told and forwards what the user does.
class MonitorPanel : public QWidget {
    Q_OBJECT
public:
    explicit MonitorPanel(QWidget* parent = nullptr);
    ~MonitorPanel() override;

    /// Checks one mode button, or none.
    void setMode(std::optional<MonitorMode> mode);
    [[nodiscard]] std::optional<MonitorMode> mode() const;
    void setPort(KeyerPort port);
    [[nodiscard]] KeyerPort port() const;
    void setKeyCaption(const QString& caption);
    void setComControlsEnabled(bool enabled);

    /// The monitor text as the display holds it, with its caret.
    void showText(const QString& text, qsizetype caret);
    void showDebug(const QString& line, const QString& label);
    /// The decoder's numbers are shown from now on.
    void showDebugLabel();
    void setLowerCase(bool lower);
    [[nodiscard]] bool lowerCase() const;
    void setPowerDown(bool down);
    [[nodiscard]] bool powerDown() const;
    /// The kids button follows the menu item it stands for.
    void setKidsDown(bool down);

    /// The sound-card input: the two meters (0..100), the threshold bars, the filter
    /// toggle and the red error panel over the meters.
    void showLevels(InputLevels levels);
    void setThreshold(AudioChannel channel, int value);
    [[nodiscard]] int threshold(AudioChannel channel) const;
    void setFilterDown(bool down);
    [[nodiscard]] bool filterDown() const;
    void showSoundError(const QString& text);
    void hideSoundError();
    [[nodiscard]] bool soundErrorShown() const;

    [[nodiscard]] QLabel& keyPicture();
    [[nodiscard]] QPlainTextEdit& memo();

Q_SIGNALS:
    void modeClicked(kalventor::monitor::MonitorMode mode);
    void portClicked(kalventor::monitor::KeyerPort port);
    void keyPressed(kalventor::monitor::MouseButton button);
    void keyReleased(kalventor::monitor::MouseButton button);
    void pointerLeftKey();
    void caseToggled(bool lower);
    void clearClicked();
    /// The keying hints are asked for, or put away.
    void hintsClicked();
    void powerToggled(bool down);
    /// The kids button ("for kids") was clicked.
    void kidsClicked();
    void thresholdMoved(kalventor::monitor::AudioChannel channel, int value);
    void filterToggled(bool down);
    /// A right-button release on the filter toggle: the filter window is asked for.
    void filterWindowAsked();
    /// The user typed in the monitor text.
    void memoEdited(const QString& text, qsizetype caret);

protected:
    void changeEvent(QEvent* event) override;
    /// The rabbit is drawn for the kids button when the panel first shows: most runs never
    /// enter the Monitoring mode.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The six key-mode buttons, which sit in two boxes, with the mode each one chooses.
    [[nodiscard]] std::array<std::pair<QRadioButton*, MonitorMode>, 6> modeButtons() const;
    void connectModes();

    std::unique_ptr<Ui::MonitorPanel> m_ui;
    bool m_showing = false;
};

} // namespace kalventor::monitor
