// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsfolder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using kalventor::app::chooseSettingsFolder;
using kalventor::app::SettingsFolderInputs;

class SettingsFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folderChoice_data() {
        QTest::addColumn<bool>("executableWritable");
        QTest::addColumn<QString>(
            "xdgConfigHome"); // relative to the test folder when it starts with "/"
        QTest::addColumn<QString>("expected");
        QTest::newRow("portable") << true << QStringLiteral("/xdg") << QStringLiteral("bin");
        QTest::newRow("xdg config home")
            << false << QStringLiteral("/xdg") << QStringLiteral("xdg/kalventor");
        QTest::newRow("unset") << false << QString() << QStringLiteral("home/.config/kalventor");
        QTest::newRow("not absolute")
            << false << QStringLiteral("xdg") << QStringLiteral("home/.config/kalventor");
    }
    void folderChoice() {
        QFETCH(bool, executableWritable);
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SettingsFolderInputs inputs;
        inputs.executableFolder = dir.filePath(QStringLiteral("bin"));
        inputs.xdgConfigHome =
            xdgConfigHome.startsWith(u'/') ? dir.path() + xdgConfigHome : xdgConfigHome;
        inputs.homeFolder = dir.filePath(QStringLiteral("home"));
        QStringList asked;
        inputs.isWritable = [&](const QString& folder) {
            asked.append(folder);
            return executableWritable;
        };
        const QString folder = chooseSettingsFolder(inputs);
        QCOMPARE(folder, dir.filePath(expected));
        QCOMPARE(asked, QStringList{inputs.executableFolder});
        if (!executableWritable) {
            QVERIFY(QFileInfo(folder).isDir());
        }
    }
};

QTEST_GUILESS_MAIN(SettingsFolderTest)
#include "settingsfoldertest.moc"
