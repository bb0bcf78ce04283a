// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsstore.h"

#include "app/settings/settingsfile.h"
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kalventor::app::Settings;
using kalventor::app::SettingsFile;
using kalventor::app::SettingsFolders;
using kalventor::app::SettingsNotice;
using kalventor::app::SettingsStore;
using kalventor::app::testing::contents;
using kalventor::app::testing::putFile;
using kalventor::app::testing::withoutRoot;

namespace {

/// How a test folder holds its settings file: "" none, "ok" a file with SPEED=speed,
/// "unreadable" a folder in the file's place (unreadable even by root).
bool makeFile(const QString& folder, const QString& kind, int speed) {
    // The settings file is always kalventor.ini in the given folder. "ok" writes one
    // CRLF-terminated SPEED line. "unreadable" makes a directory of that name, so reading it fails
    // with "Is a directory". Any other kind, "" included, leaves the folder as it is and reports
    // success.
    const QString path = QDir(folder).filePath(QStringLiteral("kalventor.ini"));
    if (kind == QLatin1StringView("ok")) {
        return putFile(path, "SPEED=" + QByteArray::number(speed) + "\r\n");
    }
    if (kind == QLatin1StringView("unreadable")) {
        return QDir(folder).mkdir(QStringLiteral("kalventor.ini"));
    }
    return true;
}

// Defaults with only the speed changed, so a later read of 40 proves a save reached that file.
Settings changedSpeed(int wpm) {
    Settings settings;
    settings.sound.speedWpm = wpm;
    return settings;
}

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls init before each test function and each data row, so every row starts in a fresh
    // temporary tree. Replacing m_dir deletes the previous tree.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_program = m_dir->filePath(QStringLiteral("bin"));
        m_user = m_dir->filePath(QStringLiteral("home/.config/kalventor"));
        // Only the program folder is created here. The user folder exists only when a row puts a
        // file in it, so the "first start" rows also check that saving creates it.
        QVERIFY(QDir().mkpath(m_program));
    }

    // speeds: 20 in the program folder's file, 30 in the user's, 12 by default
    void whereSettingsComeFromAndGo_data() {
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("userFile");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("savedIn"); // "program", "user" or "" for nowhere
        QTest::addColumn<QString>("notice");  // %1 program file, %2 user file
        // Rows with programWritable true save beside the program when they save at all. Rows with
        // it false save in the user folder.
        QTest::newRow("portable, first start") << true << ""
                                               << "ok" << 12 << "program"
                                               << "";
        QTest::newRow("portable") << true << "ok"
                                  << "ok" << 20 << "program"
                                  << "";
        QTest::newRow("portable, unreadable")
            << true << "unreadable"
            << "ok" << 12 << ""
            << "Can't read kalventor.ini !\n%1: Is a directory\n"
               "The default settings are used and will not be saved.";
        QTest::newRow("installed, user's file") << false << "ok"
                                                << "ok" << 30 << "user"
                                                << "";
        QTest::newRow("installed, first start") << false << ""
                                                << "" << 12 << "user"
                                                << "";
        // Only the program folder has a file. Its speed 20 is used, but the save goes to the user
        // folder, and the notice names both paths.
        QTest::newRow("installed with a preset")
            << false << "ok"
            << "" << 20 << "user"
            << "The settings come from %1, whose folder is read-only.\n"
               "They will be saved in %2.";
        QTest::newRow("installed, unreadable preset")
            << false << "unreadable"
            << "" << 12 << "user"
            << "Can't read kalventor.ini !\n%1: Is a directory\n"
               "The default settings are used and will be saved in %2.";
        // The user's unreadable file wins over the readable program file. The result is defaults
        // (12) and no save at all, not the program's 20.
        QTest::newRow("installed, user's file unreadable")
            << false << "ok"
            << "unreadable" << 12 << ""
            << "Can't read kalventor.ini !\n%2: Is a directory\n"
               "The default settings are used and will not be saved.";
    }
    void whereSettingsComeFromAndGo() {
        QFETCH(bool, programWritable);
        QFETCH(QString, programFile);
        QFETCH(QString, userFile);
        QFETCH(int, speed);
        QFETCH(QString, savedIn);
        QFETCH(QString, notice);
        QVERIFY(makeFile(m_program, programFile, 20));
        if (!userFile.isEmpty()) {
            QVERIFY(QDir().mkpath(m_user));
        }
        QVERIFY(makeFile(m_user, userFile, 30));
        // The expected notice is filled with the same paths that SettingsFile gives, so it matches
        // the store's text exactly.
        const QString programPath = SettingsFile(m_program).path();
        const QString userPath = SettingsFile(m_user).path();

        SettingsStore store({m_program, programWritable, m_user});
        QCOMPARE(store.load().sound.speedWpm, speed);
        QStringList notices;
        // Notices are joined with '|', so an extra or missing notice changes the string and fails
        // the comparison. An empty expectation means no notice.
        for (const SettingsNotice& told : store.notices()) {
            notices.append(told.text({}));
        }
        QCOMPARE(notices.join(u'|'), QString(notice)
                                         .replace(QStringLiteral("%1"), programPath)
                                         .replace(QStringLiteral("%2"), userPath));
        // An empty savedIn maps to an empty QString, which is what saveFolder returns when nothing
        // will be saved.
        const QString expectedFolder = savedIn == QLatin1StringView("program") ? m_program
                                       : savedIn == QLatin1StringView("user")  ? m_user
                                                                               : QString();
        QCOMPARE(store.saveFolder(), expectedFolder);

        const QByteArray programBefore = contents(programPath);
        // save returns no error in every row, including those with no save folder, where it writes
        // nothing.
        QCOMPARE(store.save(changedSpeed(40)), std::nullopt);
        if (!expectedFolder.isEmpty()) {
            QCOMPARE(SettingsFile(expectedFolder).read().settings.sound.speedWpm, 40);
        }
        // When the save went elsewhere, the program's file must be byte-for-byte unchanged, and no
        // new file may be left beside it.
        if (expectedFolder != m_program) {
            QCOMPARE(contents(programPath), programBefore);
            QVERIFY(!QFile::exists(SettingsFile(m_program).newFilePath()));
        }
        // what was said at this start is not said again at the next
        SettingsStore next({m_program, programWritable, m_user});
        (void)next.load();
        // Only rows that saved are checked: their second start reads the saved file, so a notice
        // such as the preset one is not repeated.
        if (!expectedFolder.isEmpty()) {
            QVERIFY(next.notices().isEmpty());
        }
    }

    void unreadableFileIsNeverWrittenOver() {
        // a real file the user cannot read, in a folder where a write would succeed
        const SettingsFile file(m_program);
        QVERIFY(putFile(file.path(), "SPEED=20\r\n"));
        QVERIFY(QFile::setPermissions(file.path(), {}));
        // 0x7777 sets every read, write and execute flag of QFile::Permissions. Opening the
        // temporary root and the program folder means a write there would succeed, so only the
        // store itself can keep the file intact.
        const auto open = QFile::Permissions(0x7777);
        QVERIFY(QFile::setPermissions(m_dir->path(), open));
        QVERIFY(QFile::setPermissions(m_program, open));
        const QString program = m_program;
        // All checks are folded into the one bool the lambda returns, and only withoutRoot's
        // result is verified.
        QVERIFY(withoutRoot([&program] {
            SettingsStore store(SettingsFolders{program});
            const Settings settings = store.load();
            const bool told =
                store.notices().size() == 1 &&
                store.notices().first().kind == SettingsNotice::Kind::Unreadable &&
                store.notices().first().text({}).contains(QStringLiteral(": Permission denied\n"));
            // Defaults are used, nothing is to be saved, and save still reports no error.
            return settings == Settings{} && told && store.saveFolder().isEmpty() &&
                   !store.save(changedSpeed(40));
        }));
        QCOMPARE(contents(file.path()), QByteArray("SPEED=20\r\n"));
        QVERIFY(!QFile::exists(file.newFilePath()));
    }

    void failedSaveGivesTheFileAndTheReason() {
        // a folder in the way of the new file: the write cannot even begin
        QVERIFY(QDir().mkpath(m_user + QStringLiteral("/kalventor.~in/keep")));
        SettingsStore store({m_program, false, m_user});
        (void)store.load();
        // The reason names the settings file's path, not the folder that blocked the write.
        QCOMPARE(store.save(Settings{}),
                 SettingsFile(m_user).path() + QStringLiteral(": Is a directory"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_user;
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settingsstoretest.moc"
