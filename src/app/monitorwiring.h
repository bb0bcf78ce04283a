// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "monitor/monitoringsession.h"
#include "shell/windowparts.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace kalventor::base {
class Timer;
}
namespace kalventor::audio {
class PlaybackSource;
}
namespace kalventor::monitor {
class FilterWindow;
class MonitorInfoWindow;
class KeyerLinesBox;
class MonitorPanel;
enum class MonitorMode;
} // namespace kalventor::monitor

namespace kalventor::app {

class KidsWiring;
class PlaybackArbiter;
class ShellServices;

/// The hardware the keys come from; each may be missing (tests, machines without one).
struct KeyDevices {
    /// The time key events are stamped with, on the serial and joystick watchers' clock;
    /// the program's clock when not given.
    std::function<std::chrono::microseconds()> keyTime;
    /// The gap timer; the clock's own timer when not given.
    std::function<std::unique_ptr<base::Timer>()> gapTimer;
    std::function<std::unique_ptr<monitor::SerialPort>()> serialPort;
    std::function<std::unique_ptr<monitor::Joystick>()> joystick;
    /// The serial ports offered, as device names under /dev.
    std::function<QStringList()> serialPortNames;
    /// Opens (true) or closes (false) the sound stream of the straight key's sidetone.
    std::function<void(monitor::Sidetone&, bool open)> sidetoneStream;
    /// The sound-card input of the LEFT and RIGHT modes; without it they record nothing.
    std::function<std::unique_ptr<monitor::AudioInput>()> audioInput;
};

using SoundCardLink = monitor::SoundCardLink;

/// The Monitoring mode in the window: its panel in GroupBoxMonitor, the key-line boxes of the
/// port panel, the monitor text's menu items and the settings. The keying itself runs in a
/// MonitoringSession; the mouse on the key picture and CTRL in the text box are passed to it.
class MonitorWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What this feature needs beyond the common context.
    struct Options {
        KeyDevices devices;
        SoundCardLink soundCard{};
        /// The serial port the key lines are read from; the port panel opens and closes it.
        monitor::SerialPort* serial = nullptr;
    };
    /// Asks where to save the monitor text, from `folder` with `name`; empty when cancelled.
    using SaveChooser = std::function<QString(const QString& folder, const QString& name)>;

    explicit MonitorWiring(const FeatureContext& context, Options options,
                           QObject* parent = nullptr);
    ~MonitorWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    [[nodiscard]] QWidget* clipboardArea() const override;
    void textFontChosen(const shell::FontChoice& font, bool byUser) override;
    void enlarged(const shell::ZoomStep& step, bool atStart) override;
    [[nodiscard]] std::optional<shell::ModeChoice> mode() const override {
        return shell::ModeChoice::Monitoring;
    }
    void entered() override;
    /// A program started in Monitoring shows Alphabet instead; nothing to do here.
    void restored() override {}
    void left() override;
    void languageChanged() override;

    void setSaveChooser(SaveChooser chooser) { m_chooseSave = std::move(chooser); }
    [[nodiscard]] monitor::MonitorPanel& panel() { return *m_panel; }
    [[nodiscard]] monitor::MonitorDisplay& display() { return m_session->display(); }
    [[nodiscard]] bool active() const { return m_session->active(); }
    [[nodiscard]] bool inputOpen() const { return m_session->inputOpen(); }
    [[nodiscard]] monitor::FilterWindow& filterWindow() { return *m_filterWindow; }
    [[nodiscard]] monitor::MonitorInfoWindow& infoWindow() { return *m_infoWindow; }
    [[nodiscard]] monitor::KeyInputs& keyInputs() { return m_session->inputs(); }
    /// The key-line and power boxes, shown in the port panel.
    [[nodiscard]] monitor::KeyerLinesBox& keyerLines() { return *m_lines; }
    /// The kids mode: its menu item, pictures, rabbit and window size.
    [[nodiscard]] KidsWiring& kids() { return *m_kids; }
    /// The Quit button stops a hopping rabbit and goes no further; true when it did.
    bool stopKidsAnimation();
    /// The port panel opened or closed the serial port: the power goes off, and a COM keyer
    /// port without a port falls back to the mouse.
    void serialPortChanged(bool open);

Q_SIGNALS:
    /// The keyer's supply now holds these lines (0 when its power is off).
    void powerHeldChanged(int lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] std::unique_ptr<monitor::MonitoringSession> makeSession(Options options);
    void connectSession();
    void connectPanel();
    void connectMenus();
    void chooseMode(monitor::MonitorMode mode);
    void pushDisplayOptions();
    [[nodiscard]] monitor::MonitoringSession::Timing timing() const;
    void pushTiming();
    void showText();
    void clearMonitor();
    void saveMonitor();
    void connectKeyerLines();
    void showPortOutcome(const monitor::KeyerPortOutcome& outcome);
    void connectAudio();
    void setFilterActive(bool active);

    FeatureContext m_ctx;
    shell::WindowParts m_parts;
    monitor::MonitorPanel* m_panel;
    std::unique_ptr<audio::PlaybackSource> m_silent;
    monitor::KeyerLinesBox* m_lines; ///< owned by the port panel's frame
    std::unique_ptr<monitor::MonitoringSession> m_session;
    std::unique_ptr<monitor::FilterWindow> m_filterWindow;
    std::unique_ptr<monitor::MonitorInfoWindow> m_infoWindow;
    std::unique_ptr<KidsWiring> m_kids;
    SaveChooser m_chooseSave;
};

} // namespace kalventor::app
