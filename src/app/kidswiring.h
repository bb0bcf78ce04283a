// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/featurecontext.h"
#include "app/settings/settings.h"

#include <QObject>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLineEdit;

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::base {
class Clock;
}
namespace kalventor::morse {
class MorseTable;
}
namespace kalventor::monitor {
class CharacterDecoder;
class KeyInputs;
class KidsView;
class MonitorPanel;
class RabbitAnimation;
} // namespace kalventor::monitor
namespace kalventor::shell {
struct WindowParts;
}

namespace kalventor::app {

/// The kids mode of the Monitoring mode: a child keys the word typed in the text field and
/// the rabbit hops to applause. Its menu item (and the panel's button) asks for it; it is on
/// while Monitoring is shown, with the main window grown to the kids size to show the key,
/// the rabbit and the Morse charts, and back to its own size when it goes off.
class KidsWiring : public QObject {
    Q_OBJECT
public:
    struct Context {
        MainFrame& frame;
        const shell::WindowParts& parts;
        audio::PlaybackEngine& engine;
        monitor::CharacterDecoder& decoder;
        monitor::MonitorPanel& panel;
        monitor::KeyInputs& inputs;
        const morse::MorseTable& table;
        base::Clock& clock;
    };

    explicit KidsWiring(const Context& context, QObject* parent = nullptr);
    ~KidsWiring() override;

    void applySettings(const Settings& settings);
    /// MONTEXT, MONIALPHA and WINKID; while on, the window size kept is the one from before.
    void storeSettings(Settings& settings) const;

    /// Monitoring is shown: the mode comes on if it is asked for.
    void monitoringEntered();
    /// Another mode is chosen: the mode goes off, still asked for.
    void monitoringLeft();
    /// Goes off, the menu item unchanged (another mode, an enlargement of the window).
    void leave();
    /// The display zoom in percent; the kids size is kept relative to it.
    void setDisplayZoom(int percent);

    /// Stops the rabbit; true when it was hopping.
    bool stopAnimation();
    /// The monitor's Clear button, or the user typing in the monitor text.
    void monitorCleared();
    /// A key pressed in the text field; true when it only stopped the rabbit.
    bool textFieldKey(int key);

    [[nodiscard]] bool on() const { return m_on; }

private:
    void toggled(bool checked);
    void enter();
    void updateTarget();
    [[nodiscard]] QSize kidsSize() const;
    [[nodiscard]] WindowSize percentOf(QSize size) const;

    MainFrame& m_form;
    audio::PlaybackEngine& m_engine;
    monitor::CharacterDecoder& m_decoder;
    monitor::MonitorPanel& m_panel;
    QAction* m_item; ///< MenuMonitorTexte
    QLineEdit* m_textField;
    std::unique_ptr<monitor::RabbitAnimation> m_rabbit;
    monitor::KidsView* m_view;
    std::vector<std::int16_t> m_applause;
    QString m_target;      ///< the text field without spaces, in lower case
    WindowSize m_kidsSize; ///< WINKID: percent of the display zoom
    QSize m_normalSize;    ///< the window's size before kids mode came on
    int m_zoom = 100;
    bool m_monitoring = false;
    bool m_on = false;
};

} // namespace kalventor::app
