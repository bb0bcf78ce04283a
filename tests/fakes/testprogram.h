// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/programwiring.h"
#include "fakes/fakecardslot.h"
#include "fakes/fakeclock.h"
#include "fakes/fakeshellservices.h"

#include <QFont>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>

namespace kalventor::test {

/// The whole program on a fake clock and a fake sound card, its files in a temporary
/// folder, with no sound devices to list (unless `devices` says otherwise), a fixed random
/// seed and a quick password hash.
class TestProgram {
public:
    /// Builds and starts the program; `folder` holds its settings file.
    void start(QStringList arguments = {}, app::KeyDevices keyDevices = {},
               app::TransmitDevices transmitDevices = {}) {
        app::ProgramEnvironment environment{clock,
                                            card.factory(),
                                            devices,
                                            settingsFolders.value_or(folder.path()),
                                            std::move(arguments),
                                            42U,
                                            std::move(keyDevices),
                                            std::move(transmitDevices)};
        environment.instructorHashIterations = hashIterations;
        environment.timeOfDay = [this] { return timeOfDay; };
        environment.screenDpi = screenDpi;
        environment.soundAfterShow = soundAfterShow;
        environment.pickFont = [this](const QFont& initial, QWidget* parent) {
            (void)parent;
            fontDialogInitial = initial;
            ++fontDialogShown;
            return pickedFont;
        };
        if (fakeShell) {
            environment.shellServices = [this] {
                return std::make_unique<ShellServicesLink>(shell);
            };
        }
        environment.askText = [this](const QString& question, const QString& initial) {
            textQuestions << question;
            textsOffered << initial;
            return textAnswer;
        };
        program = std::make_unique<app::ProgramWiring>(std::move(environment));
        program->start();
    }
    void stop() { program.reset(); }

    app::ProgramWiring* operator->() { return program.get(); }
    app::ProgramWiring& operator*() { return *program; }

    /// The sound devices, listed on a thread of the program's own with `soundAfterShow`.
    std::function<std::vector<audio::AudioDeviceInfo>()> devices = [] {
        return std::vector<audio::AudioDeviceInfo>{};
    };
    /// The card opens at the first play rather than at start (as in the real program).
    bool soundAfterShow = false;
    /// Where the settings file may be; by default only `folder`.
    std::optional<app::SettingsFolders> settingsFolders;
    /// New instructor passwords are hashed quickly.
    int hashIterations = 1000;
    /// The time of day the program reads.
    QTime timeOfDay{9, 5};
    /// The screen's density; the windows are laid out for 96.
    int screenDpi = 96;
    /// What the font dialog answers (nothing: cancelled), and how it was opened.
    std::optional<QFont> pickedFont;
    QFont fontDialogInitial;
    int fontDialogShown = 0;
    /// What the dialog asking for a line of text answers (nothing: cancelled), what it asked
    /// and the texts it started from.
    std::optional<QString> textAnswer;
    QStringList textQuestions;
    QStringList textsOffered;
    FakeClock clock;
    FakeCardSlot card;
    QTemporaryDir folder;
    /// With `fakeShell`, the program's warnings, questions and help go to `shell`, which
    /// keeps the user's files in `folder`; otherwise to the main window's dialogs.
    bool fakeShell = false;
    FakeShellServices shell{folder.path()};
    std::unique_ptr<app::ProgramWiring> program;
};

} // namespace kalventor::test
