// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/beaconwiring.h"

#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "base/views/windowplacing.h"
#include "shell/windowparts.h"
#include "sources/beacon.h"
#include "sources/views/beaconwindow.h"
#include "transmit/transmitkeyer.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>

namespace kalventor::app {

namespace {

// The help topic that the beacon window's help button opens.
constexpr int beaconHelpTopic = 34;

} // namespace

// The window is parented to the main window's widget; the schedule calls sendBeacon() each time a
// period falls due.
BeaconWiring::BeaconWiring(const FeatureContext& context, Options options, QObject* parent)
    : QObject(parent), m_ctx(context), m_options(std::move(options)),
      m_window(std::make_unique<sources::BeaconWindow>(&m_ctx.frame.widget())),
      m_schedule(std::make_unique<sources::BeaconSchedule>(m_ctx.clock, [this] { sendBeacon(); })) {
    // The default chooser opens a .txt file dialog over the beacon window; setOpenFileChooser()
    // can replace it.
    m_chooseFile = [this](const QString& path) {
        return QFileDialog::getOpenFileName(m_window.get(), QString(), path,
                                            QStringLiteral("Fichiers Texte .txt (*.txt)"));
    };
    using sources::BeaconWindow;
    connect(m_ctx.parts.menus.beacon, &QAction::triggered, this, &BeaconWiring::MenuBaliseClick);
    connect(m_window.get(), &BeaconWindow::startToggled, this,
            [this](bool on) { m_schedule->setRunning(on); });
    connect(m_window.get(), &BeaconWindow::periodChanged, this,
            [this](int minutes) { m_schedule->setPeriod(std::chrono::minutes(minutes)); });
    connect(m_window.get(), &BeaconWindow::keyOnlyToggled, this,
            [this](bool on) { m_options.keyer.setBeaconOnly(on); });
    connect(m_window.get(), &BeaconWindow::testClicked, this, &BeaconWiring::sendBeacon);
    connect(m_window.get(), &BeaconWindow::browseClicked, this, &BeaconWiring::browse);
    connect(m_window.get(), &BeaconWindow::helpClicked, this,
            [this] { m_ctx.shell.openHelp(beaconHelpTopic); });
    // Both the natural end and a stop end a beacon; playingEnded() acts only once, and only for a
    // beacon this feature started.
    connect(&m_ctx.engine, &audio::PlaybackEngine::playbackFinished, this,
            &BeaconWiring::playingEnded);
    connect(&m_ctx.engine, &audio::PlaybackEngine::stopped, this, &BeaconWiring::playingEnded);
}

BeaconWiring::~BeaconWiring() = default;

void BeaconWiring::MenuBaliseClick() {
    if (!m_placed) {
        // first shown over the middle of the main window; later where the user left it
        m_window->adjustSize();
        base::showCentredOver(*m_window, m_ctx.frame.widget());
        m_placed = true;
    }
    // Show, raise and activate together also bring a window that is already open to the front.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void BeaconWiring::sendBeacon() {
    // a beacon falling due while something plays is skipped, not queued
    if (!m_ctx.parts.shared.messageButtons.at(0)->isEnabled()) {
        return;
    }
    // The text is assembled from the window's current content, the message memories and the time
    // of day at the moment of sending.
    const sources::BeaconText beacon =
        sources::assembleBeacon(m_window->content(), m_options.memories, m_options.timeOfDay());
    // Any file problem goes to the window before the empty check, so it is reported even when the
    // beacon turns out empty.
    m_window->showFileProblem(beacon.file);
    if (beacon.text.isEmpty()) {
        return;
    }
    // The flag and the keyer are set before send(), so the keyer knows a beacon plays before its
    // text reaches the engine.
    m_playing = true;
    m_options.keyer.setBeaconPlaying(true);
    m_options.send(beacon.text);
}

void BeaconWiring::playingEnded() {
    // The engine's end signals also come for plays that were not beacons; those leave the keyer
    // untouched.
    if (!m_playing) {
        return;
    }
    m_playing = false;
    m_options.keyer.setBeaconPlaying(false);
    // Focus returns to the beacon window only when it is open.
    if (m_window->isVisible()) {
        m_window->activateWindow();
    }
}

void BeaconWiring::browse() {
    const QString current = m_window->content().textFile;
    // With no file chosen yet, the dialog starts in the user files folder; otherwise at the
    // current file.
    const QString path =
        m_chooseFile(current.isEmpty() ? m_ctx.shell.userFiles().folder() : current);
    if (path.isEmpty()) {
        return;
    }
    // The path is recorded as used before it is tried, so an unreadable choice is remembered as
    // well.
    m_ctx.shell.userFiles().used(path);
    // Opening only tests that the file can be read; QFile closes it when it goes out of scope.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_ctx.shell.warn(sources::BeaconWindow::pathErrorText());
        // An unreadable choice clears the chosen file rather than keeping the previous one.
        m_window->showChosenFile(QString());
        return;
    }
    m_window->showChosenFile(path);
}

void BeaconWiring::applySettings(const Settings& settings) {
    const BeaconSettings& beacon = settings.beacon;
    sources::BeaconContent content;
    content.header = beacon.header;
    content.time = beacon.time;
    content.messages = beacon.messages;
    content.textFile = beacon.textFile;
    content.end = beacon.end;
    m_window->setContent(content);
    // The saved period is text; the window maps it to a list position, and the schedule takes its
    // minutes from that position, so both agree on the period shown.
    m_window->setPeriodPosition(sources::BeaconPeriod::positionOf(beacon.periodText));
    m_schedule->setPeriod(
        std::chrono::minutes(sources::BeaconPeriod::minutesAt(m_window->periodPosition())));
    // Both the window's box and the keyer get the setting, so they start in step.
    m_window->setKeyOnlyWhenSending(beacon.keyOnlyWhenSending);
    m_options.keyer.setBeaconOnly(beacon.keyOnlyWhenSending);
    // a beacon saved as running runs again, its first sending a period from now
    m_window->setStarted(beacon.on);
    // Running is set last, after the period, so the first sending is timed by the loaded period.
    m_schedule->setRunning(beacon.on);
}

void BeaconWiring::storeSettings(Settings& settings) const {
    BeaconSettings& beacon = settings.beacon;
    const sources::BeaconContent content = m_window->content();
    beacon.on = m_window->started();
    beacon.keyOnlyWhenSending = m_window->keyOnlyWhenSending();
    // The period is saved as the window's text, which applySettings() turns back into a position.
    beacon.periodText = m_window->periodText();
    beacon.header = content.header;
    beacon.time = content.time;
    beacon.messages = content.messages;
    beacon.textFile = content.textFile;
    beacon.end = content.end;
}

} // namespace kalventor::app
