// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/volumecontrol.h"

#include <QTest>

using kalventor::shell::chooseMixer;
using kalventor::shell::MixerCommand;
using kalventor::shell::VolumeControl;

class VolumeControlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMixerIsTheFirstInstalled_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // The chooser gets a predicate saying whether a program is installed and returns no
        // command when no known mixer is found.
        QTest::newRow("nothing") << QStringList{} << QString() << QStringList{};
        // Neither bash nor alsamixer is chosen, so the result stays empty.
        QTest::newRow("unrelated programs")
            << QStringList{"bash", "alsamixer"} << QString() << QStringList{};
        // pavucontrol wins over gnome-control-center although listed second, so the choice follows
        // the chooser's own order, not the order of the list.
        QTest::newRow("the sound server's control before the desktop's settings")
            << QStringList{"gnome-control-center", "pavucontrol"} << "pavucontrol" << QStringList{};
        QTest::newRow("GNOME opens its sound page")
            << QStringList{"gnome-control-center"} << "gnome-control-center"
            << QStringList{"sound"};
        QTest::newRow("KDE opens its audio module")
            << QStringList{"systemsettings"} << "systemsettings" << QStringList{"kcm_pulseaudio"};
        QTest::newRow("the Qt version of the control")
            << QStringList{"pavucontrol-qt", "mate-volume-control"} << "pavucontrol-qt"
            << QStringList{};
    }

    void theMixerIsTheFirstInstalled() {
        QFETCH(QStringList, installed);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const auto mixer =
            chooseMixer([&](const QString& name) { return installed.contains(name); });
        if (program.isEmpty()) {
            QVERIFY(!mixer.has_value());
        } else {
            QVERIFY(mixer.has_value());
            // The extra parentheses keep the commas inside the braces from splitting the QCOMPARE
            // macro's arguments.
            QCOMPARE(*mixer, (MixerCommand{program, arguments}));
        }
    }

    void theButtonStartsTheMixerOrSaysWhatToInstall() {
        QStringList installed;
        QList<MixerCommand> started;
        QStringList warnings;
        bool starts = true;
        // The three callables check for a program, start a command and report whether it started,
        // and show a warning; they capture by reference, so changing installed or starts below
        // changes what the next click sees.
        VolumeControl volume([&](const QString& name) { return installed.contains(name); },
                             [&](const MixerCommand& command) {
                                 started.append(command);
                                 return starts;
                             },
                             [&](const QString& text) { warnings.append(text); });

        // With nothing installed no command is started and one warning names pavucontrol.
        volume.SpeedButtonHPClick();
        QVERIFY(started.isEmpty());
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(QStringLiteral("pavucontrol")));

        installed = {QStringLiteral("pavucontrol")};
        // The mixer is looked up again on this click, so pavucontrol, installed only now, is
        // started with no arguments and no warning is added.
        volume.SpeedButtonHPClick();
        QCOMPARE(started, (QList<MixerCommand>{{QStringLiteral("pavucontrol"), {}}}));
        QCOMPARE(warnings.size(), 1);

        starts = false; // installed but broken: said, not ignored
        // A start that reports failure produces a second warning, again naming pavucontrol.
        volume.SpeedButtonHPClick();
        QCOMPARE(warnings.size(), 2);
        QVERIFY(warnings.last().contains(QStringLiteral("pavucontrol")));
    }
};

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(VolumeControlTest)
#include "volumecontroltest.moc"
