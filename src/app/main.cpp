// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/audiosetup.h"
#include "audio/playbackengine.h"
#include "base/qtclock.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "shell/mainwindow.h"
#include "sources/textentry.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    using namespace kalventor;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalventor"));

    base::QtClock clock;
    base::RandomGenerator random;
    random.seedFromClock();
    morse::MorseTable workingTable = morse::MorseTable::standardTable();
    audio::PlaybackEngine engine(workingTable, random);
    sources::TextEntry textEntry(engine, clock);
    engine.setSource(&textEntry);

    app::AudioSetup audioSetup(clock, app::AudioSetup::soundCardOutputs());
    const auto openError = audioSetup.attach(engine, -1);

    shell::MainWindow window(engine, textEntry);
    window.show();
    if (openError) {
        QMessageBox::warning(&window, QStringLiteral("Kalventor"),
                             QStringLiteral("Err %1 : Can't open the sound card !").arg(*openError));
    }
    const int result = QApplication::exec();
    engine.shutdown();
    return result;
}
