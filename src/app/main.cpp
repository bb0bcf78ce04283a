// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"
#include "app/quitsignals.h"
#include "app/settings/settingsfolder.h"
#include "base/qtclock.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace kalventor;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalventor"));
    // from here on, an end of session or a kill asks the program to quit instead of
    // killing it; the request waits in its pipe until the event loop runs
    app::QuitSignals quitSignals;

    base::QtClock clock;
    app::ProgramWiring program({clock, app::AudioSetup::soundCardOutputs(),
                                app::AudioSetup::soundCardDevices(), app::settingsFolders(),
                                QApplication::arguments().mid(1), std::nullopt});
    QObject::connect(&program, &app::ProgramWiring::finished, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    // the same way down as the window's close button: no question, settings written
    QObject::connect(&quitSignals, &app::QuitSignals::received, program.window().parts().menus.quit,
                     &QAction::trigger);
    program.start();
    return QApplication::exec();
}
