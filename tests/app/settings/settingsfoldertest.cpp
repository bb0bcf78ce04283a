// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using kalventor::app::chooseSettingsFolder;
using kalventor::app::installedDataFolder;
using kalventor::app::SettingsFolderInputs;

class SettingsFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // expected is a path relative to the temporary folder, so each row compares against a fresh
    // location.
    void folderChoice_data() {
        QTest::addColumn<bool>("executableWritable");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>(
            "xdgConfigHome"); // relative to the test folder when it starts with "/"
        QTest::addColumn<QString>("expected");
        // A writable executable folder with no installed data folder keeps the settings next to
        // the executable.
        QTest::newRow("portable") << true << false << QStringLiteral("/xdg")
                                  << QStringLiteral("bin");
        QTest::newRow("xdg config home")
            << false << false << QStringLiteral("/xdg") << QStringLiteral("xdg/kalventor");
        QTest::newRow("unset") << false << false << QString()
                               << QStringLiteral("home/.config/kalventor");
        // A relative XDG_CONFIG_HOME is ignored in favour of .config under the home folder.
        QTest::newRow("not absolute")
            << false << false << QStringLiteral("xdg") << QStringLiteral("home/.config/kalventor");
        // root may write to /usr/bin, which is still no place for one user's settings
        QTest::newRow("installed, writable")
            << true << true << QStringLiteral("/xdg") << QStringLiteral("xdg/kalventor");
    }
    void folderChoice() {
        QFETCH(bool, executableWritable);
        QFETCH(bool, installed);
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SettingsFolderInputs inputs;
        // Every input is placed inside the temporary folder, so the test never reads or creates a
        // real configuration folder.
        inputs.executableFolder = dir.filePath(QStringLiteral("bin"));
        if (installed) {
            inputs.installedDataFolder = dir.filePath(QStringLiteral("share/kalventor"));
        }
        inputs.xdgConfigHome =
            xdgConfigHome.startsWith(u'/') ? dir.path() + xdgConfigHome : xdgConfigHome;
        inputs.homeFolder = dir.filePath(QStringLiteral("home"));
        QStringList asked;
        // The writability test is injected so each row can choose the answer, and asked records
        // which folders the code queried.
        inputs.isWritable = [&](const QString& folder) {
            asked.append(folder);
            return executableWritable;
        };
        const QString folder = chooseSettingsFolder(inputs);
        QCOMPARE(folder, dir.filePath(expected));
        // An installed tree never asks about writability; otherwise the executable folder is asked
        // about exactly once.
        QCOMPARE(asked, installed ? QStringList() : QStringList{inputs.executableFolder});
        // Whenever the executable folder is not the choice, the chosen folder must already have
        // been created.
        if (!executableWritable || installed) {
            QVERIFY(QFileInfo(folder).isDir());
        }
    }

    /// Only a bin folder beside the install's own data folder is an installed tree.
    void installedTree() {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        // The share/kalventor folder is a sibling of bin under the same parent. Until it exists,
        // the result is an empty string.
        QCOMPARE(installedDataFolder(bin), QString());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("share/kalventor"))));
        QCOMPARE(installedDataFolder(bin), dir.filePath(QStringLiteral("share/kalventor")));
    }
};

QTEST_GUILESS_MAIN(SettingsFolderTest)
#include "settingsfoldertest.moc"
