// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"
#include "app/quitsignals.h"
#include "app/settings/settingsfolder.h"
#include "audio/backends/portaudiosession.h"
#include "base/qtclock.h"
#include "monitor/backends/linuxjoystick.h"
#include "monitor/backends/portaudioinput.h"
#include "monitor/backends/portaudiosidetone.h"
#include "monitor/backends/termiosserialport.h"
#include "monitor/keytime.h"
#include "monitor/postedtimer.h"
#include "monitor/serialportnames.h"
#include "transmit/backends/parallelports.h"
#include "transmit/portdiscovery.h"

#include <QApplication>
#include <QIcon>
#include <QThreadPool>
#include <memory>
#include <utility>

namespace {

/// The keys on this machine: the serial ports, the first joystick, the sidetone stream and
/// a gap timer that keeps time on a thread of its own.
kalventor::app::KeyDevices keyDevices() {
    using namespace kalventor;
    app::KeyDevices devices;
    devices.keyTime = [] { return monitor::keyTimeNow(); };
    devices.gapTimer = [] { return std::make_unique<monitor::PostedTimer>(); };
    devices.serialPort = [] { return std::make_unique<monitor::TermiosSerialPort>(); };
    devices.joystick = [] { return std::make_unique<monitor::LinuxJoystick>(); };
    devices.serialPortNames = [] { return monitor::serialPortNames(); };
    auto stream = std::make_shared<std::unique_ptr<monitor::PortAudioSidetone>>();
    devices.sidetoneStream = [stream](monitor::Sidetone& sidetone, bool open) {
        if (!open) {
            stream->reset();
            return;
        }
        if (!*stream) {
            *stream = std::make_unique<monitor::PortAudioSidetone>(
                sidetone, audio::PortAudioSession::shared());
            (*stream)->open(-1);
        }
    };
    devices.audioInput = [] {
        return std::make_unique<monitor::PortAudioInput>(monitor::PortAudioInput::SessionSource{
            [] { return audio::PortAudioSession::shared(); }});
    };
    return devices;
}

/// The parallel ports on this machine, reached through ppdev or, for a raw address, ioperm.
kalventor::app::TransmitDevices transmitDevices() {
    using namespace kalventor;
    app::TransmitDevices devices;
    devices.parallelSlots = [] { return transmit::discoverParallelPorts(); };
    devices.openParallel = [](const transmit::LptTarget& target) {
        return target.lpt > 0 ? transmit::openPpdevPort(target.lpt)
                              : transmit::openIoPort(target.address);
    };
    return devices;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace kalventor;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalventor"));
    // the desktop matches the window to its menu entry and icon by this name
    QApplication::setDesktopFileName(QStringLiteral("org.kalventor.Kalventor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.kalventor.Kalventor")));
    // Qt paints large pictures on the shared pool's threads; once the window is drawn they
    // have nothing to do, and idle they would stay for half a minute
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    // from here on, an end of session or a kill asks the program to quit instead of
    // killing it; the request waits in its pipe until the event loop runs
    app::QuitSignals quitSignals;

    base::QtClock clock;
    app::ProgramEnvironment environment{clock,
                                        app::AudioSetup::soundCardOutputs(),
                                        app::AudioSetup::soundCardDevices(),
                                        app::settingsFolders(),
                                        QApplication::arguments().mid(1),
                                        std::nullopt,
                                        keyDevices(),
                                        transmitDevices()};
    // the help beside the program (a build or a portable copy), else in the install's data
    const QString programFolder = QApplication::applicationDirPath();
    environment.helpFolders = QStringList{programFolder, app::installedDataFolder(programFolder)};
    environment.soundAfterShow = true;
    app::ProgramWiring program(std::move(environment));
    QObject::connect(&program, &app::ProgramWiring::finished, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    // the same way down as the window's close button: no question, settings written, and
    // no dialog left waiting for an answer
    QObject::connect(&quitSignals, &app::QuitSignals::received, &program,
                     [&program] { program.quitBySignal(); });
    program.start();
    return QApplication::exec();
}
