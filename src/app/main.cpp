// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/programwiring.h"
#include "app/settings/settingsfolder.h"
#include "base/qtclock.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace kalventor;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalventor"));

    base::QtClock clock;
    app::ProgramWiring program({clock, app::AudioSetup::soundCardOutputs(),
                                app::AudioSetup::soundCardDevices(), app::settingsFolder(),
                                QApplication::arguments().mid(1), std::nullopt});
    QObject::connect(&program, &app::ProgramWiring::finished, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return QApplication::exec();
}
