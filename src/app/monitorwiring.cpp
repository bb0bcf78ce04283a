// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/monitorwiring.h"

#include "app/kidswiring.h"
#include "app/monitorchannels.h"
#include "app/playbackarbiter.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "audio/playbacksource.h"
#include "audio/soundcontrols.h"
#include "base/clock.h"
#include "monitor/characterdecoder.h"
#include "monitor/keyerportchoice.h"
#include "monitor/keyerpower.h"
#include "monitor/keyinputs.h"
#include "monitor/monitordisplay.h"
#include "monitor/monitoringsession.h"
#include "monitor/sidetone.h"
#include "monitor/straightkeyclassifier.h"
#include "monitor/views/filterwindow.h"
#include "monitor/views/keyerlinesbox.h"
#include "monitor/views/monitorinfowindow.h"
#include "monitor/views/monitorpanel.h"
#include "morse/morsetable.h"
#include "shell/windowparts.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>
#include <utility>

namespace kalventor::app {

using monitor::MonitorMode;

namespace {

/// What the engine plays while the user keys: nothing typed in the text box sounds.
class SilentSource final : public audio::PlaybackSource {
public:
    // This returns none for every request, so the engine never gets a character to play while
    // Monitoring holds playback.
    std::optional<std::uint8_t> headCharacter(std::uint8_t) override { return std::nullopt; }
};

} // namespace

MonitorWiring::MonitorWiring(const FeatureContext& context, Options options, QObject* parent)
    : QObject(parent), m_ctx(context), m_parts(m_ctx.parts),
      m_panel(new monitor::MonitorPanel(m_parts.frames.monitor)),
      m_silent(std::make_unique<SilentSource>()),
      m_lines(new monitor::KeyerLinesBox(m_parts.frames.port)) {
    // The panel so far only has the monitor frame as parent; adding it to that frame's layout
    // places it inside the frame.
    m_parts.frames.monitor->layout()->addWidget(m_panel);
    // The session must exist before KidsWiring and the connects below, because KidsWiring takes
    // the session's decoder and inputs and every connect uses m_session.
    m_session = makeSession(std::move(options));
    m_filterWindow = std::make_unique<monitor::FilterWindow>(&m_ctx.frame.widget());
    m_infoWindow = std::make_unique<monitor::MonitorInfoWindow>(&m_ctx.frame.widget());
    // This is the default chooser, which setSaveChooser can replace. It proposes folder and name
    // joined by a slash, e.g. "docs" and "Monitoring1.txt" give "docs/Monitoring1.txt". The dialog
    // returns an empty string when cancelled.
    m_chooseSave = [this](const QString& folder, const QString& name) {
        return QFileDialog::getSaveFileName(&m_ctx.frame.widget(), QString(), folder + u'/' + name,
                                            m_ctx.shell.texts().textFileFilter);
    };
    m_kids = std::make_unique<KidsWiring>(
        KidsWiring::Context{m_ctx.frame, m_ctx.parts, m_ctx.engine, m_session->decoder(), *m_panel,
                            m_session->inputs(), morse::MorseTable::standardTable(), m_ctx.clock});
    // Key presses and releases in the shared text box now pass through eventFilter, which hands
    // CTRL to the key inputs.
    m_parts.shared.textBox->installEventFilter(this);
    // Speed and weight changes re-push the timing, so the session's timing follows the sound
    // controls.
    connect(&m_ctx.controls, &audio::SoundControls::speedChanged, this, [this] { pushTiming(); });
    connect(&m_ctx.controls, &audio::SoundControls::weightChanged, this, [this] { pushTiming(); });
    connectSession();
    connectPanel();
    connectMenus();
    connectAudio();
    // The session gets the current timing once here, before any speed, weight or menu change
    // arrives.
    pushTiming();
}

MonitorWiring::~MonitorWiring() = default;

std::unique_ptr<monitor::MonitoringSession> MonitorWiring::makeSession(Options options) {
    // The five device factories are moved out of options, leaving those members empty. The serial
    // pointer is passed on as it is.
    KeyDevices& keys = options.devices;
    monitor::MonitoringSession::Devices devices{
        std::move(keys.keyTime),        std::move(keys.gapTimer),   std::move(keys.joystick),
        std::move(keys.sidetoneStream), std::move(keys.audioInput), options.serial};
    const monitor::MonitoringSession::Context session{
        m_ctx.clock, m_ctx.workingTable,
        [&shell = m_ctx.shell]() -> const base::LocalizedTexts& { return shell.texts(); },
        [this](monitor::Sidetone& sidetone) {
            // The sidetone takes the engine's tone settings with only the pitch replaced by the
            // sound controls' pitch.
            audio::ToneSettings tone = m_ctx.engine.toneSettings();
            tone.pitchHz = m_ctx.controls.pitch();
            sidetone.setTone(tone);
        }};
    return std::make_unique<monitor::MonitoringSession>(session, std::move(devices),
                                                        std::move(options.soundCard));
}

void MonitorWiring::connectSession() {
    using monitor::MonitoringSession;
    MonitoringSession* session = m_session.get();
    connect(session, &MonitoringSession::textChanged, this, &MonitorWiring::showText);
    connect(session, &MonitoringSession::beepRequested, this, [this] { m_ctx.shell.beep(); });
    connect(session, &MonitoringSession::warning, this,
            [this](const QString& text) { m_ctx.shell.warn(text); });
    connect(session, &MonitoringSession::portChosen, this, &MonitorWiring::showPortOutcome);
    // The power state is shown on both the panel's button and the key-lines box, so the two stay
    // in step.
    connect(session, &MonitoringSession::powerShown, this, [this](bool on) {
        m_panel->setPowerDown(on);
        m_lines->setPowerDown(on);
    });
    connect(session, &MonitoringSession::powerHeldChanged, this, &MonitorWiring::powerHeldChanged);
    connect(session, &MonitoringSession::powerLinesChanged, m_lines,
            &monitor::KeyerLinesBox::showPowerLines);
    connect(session, &MonitoringSession::levelsChanged, m_panel,
            &monitor::MonitorPanel::showLevels);
    connect(session, &MonitoringSession::inputOpened, m_panel,
            &monitor::MonitorPanel::hideSoundError);
    // A failed input shows the localized error on the panel; inputOpened hides it again.
    connect(session, &MonitoringSession::inputFailed, this,
            [this] { m_panel->showSoundError(m_ctx.shell.texts().soundCardDecodingError); });
}

void MonitorWiring::connectPanel() {
    connect(m_panel, &monitor::MonitorPanel::modeClicked, this, &MonitorWiring::chooseMode);
    connect(m_panel, &monitor::MonitorPanel::portClicked, m_session.get(),
            &monitor::MonitoringSession::choosePort);
    connect(m_panel, &monitor::MonitorPanel::keyPressed, this, [this](monitor::MouseButton button) {
        // Mouse presses and releases on the key picture are stamped with the session's clock, the
        // same time base as the other key events.
        keyInputs().mousePress(button, m_session->now());
    });
    connect(m_panel, &monitor::MonitorPanel::keyReleased, this,
            [this](monitor::MouseButton button) {
                keyInputs().mouseRelease(button, m_session->now());
            });
    connect(m_panel, &monitor::MonitorPanel::pointerLeftKey, &keyInputs(),
            &monitor::KeyInputs::pointerLeftKeyPicture);
    // After a case toggle the text is redrawn at once, and focus returns to the text box so that
    // CTRL keying keeps reaching eventFilter.
    connect(m_panel, &monitor::MonitorPanel::caseToggled, this, [this](bool lower) {
        m_session->display().setLowerCase(lower);
        showText();
        m_parts.shared.textBox->setFocus();
    });
    // Besides clearing the text and debug line, the clear button tells the kids mode and
    // recomputes the straight-key thresholds. The menu's clear item does only the first part.
    connect(m_panel, &monitor::MonitorPanel::clearClicked, this, [this] {
        clearMonitor();
        m_kids->monitorCleared();
        m_session->straightKey().recomputeThresholds();
    });
    connect(m_panel, &monitor::MonitorPanel::memoEdited, this,
            [this](const QString& text, qsizetype caret) {
                // An edit in the memo replaces the display's text and caret, so later decoded
                // characters go in at that caret.
                m_session->display().setText(text, caret);
                m_kids->monitorCleared();
            });
    connect(m_panel, &monitor::MonitorPanel::powerToggled, m_session.get(),
            &monitor::MonitoringSession::setPower);
    connectKeyerLines();
}

monitor::MonitoringSession::Timing MonitorWiring::timing() const {
    const shell::MonitorMenuItems& menus = m_parts.monitorMenus;
    // The calibration is the index of the last checked menu item, and it is 1 when none is
    // checked. For example, with items 0..2 and item 2 checked it is 2.
    int calibration = 1;
    for (std::size_t i = 0; i < menus.calibration.size(); ++i) {
        if (menus.calibration.at(i)->isChecked()) {
            calibration = static_cast<int>(i);
        }
    }
    // Speed and weight come from the sound controls, and the unlimited-dash flag comes from the
    // menu.
    return {{m_ctx.controls.speed(), m_ctx.controls.weight(), menus.unlimitedDash->isChecked()},
            calibration};
}

void MonitorWiring::pushTiming() {
    m_session->setTiming(timing());
    // The text is shown again after every timing push.
    showText();
}

// Both the monitor text with its caret and the decoder's debug line and label are pushed to the
// panel.
void MonitorWiring::showText() {
    const monitor::MonitorDisplay& display = m_session->display();
    m_panel->showText(display.text(), display.caret());
    m_panel->showDebug(m_session->decoder().debugLine(), m_session->decoder().debugLabel());
}

void MonitorWiring::entered() {
    // Playback is taken for the silent source before the session starts, so the engine plays
    // nothing while the user keys. left() releases it.
    m_ctx.arbiter.take(PlaybackHolder::Monitoring, m_silent.get());
    m_session->enter(timing(), m_filterWindow->settings(), m_panel->powerDown());
    showText();
    // The mode checked on the panel is chosen again so its device is set up; with no mode checked,
    // nothing is chosen.
    if (const auto mode = m_panel->mode()) {
        chooseMode(*mode);
    }
    showText();
    m_parts.shared.textBox->setFocus();
    m_kids->monitoringEntered();
}

void MonitorWiring::left() {
    // Teardown runs in the reverse order of entered(): the kids mode first, then the session, and
    // playback last.
    m_kids->monitoringLeft();
    m_session->leave();
    m_ctx.arbiter.release(PlaybackHolder::Monitoring);
}

void MonitorWiring::chooseMode(MonitorMode mode) {
    // A keyed mode uses the panel's keyer port, and a sound-card mode uses the panel's threshold
    // for its channel. Any other mode returns before the focus step.
    if (const auto keyMode = keyModeOf(mode)) {
        m_session->chooseKeyMode(*keyMode, m_panel->port());
    } else if (const auto channel = audioChannelOf(mode)) {
        m_session->chooseChannel(*channel, m_panel->threshold(*channel));
    } else {
        return;
    }
    if (m_session->active()) {
        m_parts.shared.textBox->setFocus();
    }
}

// The display's texts follow the new language. A sound error already shown is shown again in that
// language, and a hidden one stays hidden.
void MonitorWiring::languageChanged() {
    m_session->display().setTexts(m_ctx.shell.texts());
    if (m_panel->soundErrorShown()) {
        m_panel->showSoundError(m_ctx.shell.texts().soundCardDecodingError);
    }
}

bool MonitorWiring::stopKidsAnimation() {
    return m_kids->stopAnimation();
}

bool MonitorWiring::eventFilter(QObject* watched, QEvent* event) {
    // The kids mode sees every text-box key press first; when it takes the key, the event is
    // swallowed.
    if (watched == m_parts.shared.textBox && event->type() == QEvent::KeyPress &&
        m_kids->textFieldKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    // While the session is active, CTRL presses and releases, including auto-repeats flagged as
    // such, go to the key inputs. The event still goes on to default handling, so CTRL is not
    // consumed.
    if (m_session->active() && watched == m_parts.shared.textBox &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Control) {
            if (event->type() == QEvent::KeyPress) {
                keyInputs().ctrlPress(key->isAutoRepeat(), m_session->now());
            } else {
                keyInputs().ctrlRelease(key->isAutoRepeat(), m_session->now());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget* MonitorWiring::clipboardArea() const {
    return &m_panel->memo();
}

void MonitorWiring::textFontChosen(const shell::FontChoice& font, bool byUser) {
    (void)byUser;
    font.applyTo(m_panel->memo());
}

void MonitorWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    m_kids->setDisplayZoom(step.percent);
}

} // namespace kalventor::app
