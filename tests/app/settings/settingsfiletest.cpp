// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsfile.h"

#include "app/settings/settingsformat.h"
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using kalventor::app::Settings;
using kalventor::app::SettingsFile;
using kalventor::app::SettingsFormat;
using kalventor::app::testing::contents;
using kalventor::app::testing::everyKeyChanged;
using kalventor::app::testing::FileSizeLimit;
using kalventor::app::testing::putFile;
using kalventor::app::testing::withoutRoot;
using ReadOutcome = SettingsFile::ReadOutcome;

namespace {

// Settings at their defaults except the speed. The distinct values tell which write reached the
// file.
Settings changedSpeed(int wpm) {
    Settings settings;
    settings.sound.speedWpm = wpm;
    return settings;
}

} // namespace

// Reads and writes kalventor.ini in a fresh temporary folder. A write goes to a new file beside
// the target, reaches the beforeReplace hook, and then replaces the target. Writers take a lock on
// the folder, and setLockPatience sets how long a writer waits for it.
class SettingsFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // Replacing the pointer deletes the previous test's folder.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // only a missing file is a first start: anything else that is there but cannot be read
    // must not be taken for one, or the quit would write defaults over it
    void readOutcome_data() {
        // make names what is placed at the settings path before reading, and reason is the
        // expected errorText.
        QTest::addColumn<QString>("make");
        QTest::addColumn<ReadOutcome>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "" << ReadOutcome::Missing << "";
        QTest::newRow("empty") << "empty" << ReadOutcome::Read << "";
        QTest::newRow("link to a file") << "link" << ReadOutcome::Read << "";
        QTest::newRow("link to nothing") << "dangling" << ReadOutcome::Missing << "";
        QTest::newRow("folder in its place")
            << "folder" << ReadOutcome::Unreadable << "Is a directory";
        QTest::newRow("pipe in its place")
            << "pipe" << ReadOutcome::Unreadable << "not a regular file";
        QTest::newRow("too large") << "huge" << ReadOutcome::Unreadable << "File too large";
    }
    // Speed 20 is read only through the link. Every other case leaves the default of 12, including
    // the empty file, which still counts as Read.
    void readOutcome() {
        QFETCH(QString, make);
        QFETCH(ReadOutcome, outcome);
        QFETCH(QString, reason);
        const SettingsFile file(m_dir->path());
        const QByteArray path = QFile::encodeName(file.path());
        const QString target = m_dir->filePath(QStringLiteral("elsewhere.ini"));
        if (make == QLatin1StringView("empty")) {
            QVERIFY(putFile(file.path(), {}));
        } else if (make == QLatin1StringView("link")) {
            QVERIFY(putFile(target, "SPEED=20\r\n"));
            QVERIFY(QFile::link(target, file.path()));
        } else if (make == QLatin1StringView("dangling")) {
            QVERIFY(QFile::link(target, file.path()));
        } else if (make == QLatin1StringView("folder")) {
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("kalventor.ini")));
        } else if (make == QLatin1StringView("pipe")) {
            // A FIFO at the path is reported as not a regular file.
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        } else if (make == QLatin1StringView("huge")) {
            QFile huge(file.path());
            // resize makes the file one byte over maxFileBytes without writing its contents.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(SettingsFile::maxFileBytes + 1));
        }
        const SettingsFile::ReadResult read = file.read();
        QCOMPARE(read.outcome, outcome);
        QCOMPARE(read.errorText(), reason);
        QCOMPARE(read.settings.sound.speedWpm, make == QLatin1StringView("link") ? 20 : 12);
    }

    void fileWithoutReadPermissionIsUnreadable() {
        const SettingsFile file(m_dir->path());
        QVERIFY(putFile(file.path(), "SPEED=20\r\n"));
        QVERIFY(QFile::setPermissions(file.path(), {}));
        // Every permission flag is set on the folder, so only the file's own missing read
        // permission can stop the read.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::Permissions(0x7777)));
        // The read runs through withoutRoot, since root would read the file despite its
        // permissions.
        QVERIFY(withoutRoot([&file] {
            const SettingsFile::ReadResult read = file.read();
            return read.outcome == ReadOutcome::Unreadable && read.errorNumber == EACCES &&
                   read.errorText() == QLatin1StringView("Permission denied");
        }));
    }

    void writtenFileReadsBack() {
        const SettingsFile file(m_dir->path());
        Settings settings = everyKeyChanged();
        settings.vocabulary.file.clear(); // kept only while the file exists
        QVERIFY(file.write(settings));
        // The bytes on disk are exactly what serialize produces, and the new file does not remain
        // after the write.
        QCOMPARE(contents(file.path()), SettingsFormat::serialize(settings));
        QCOMPARE(file.read().outcome, ReadOutcome::Read);
        QVERIFY(file.read().settings == settings);
        QVERIFY(!QFile::exists(file.newFilePath()));
    }

    // a written file is as writable as any file of the user's: the old file's permissions
    // are kept, a read-only one left by an earlier version is made writable by its owner
    void writtenFileKeepsItsPermissions_data() {
        // Each row gives the umask in force, the mode of an existing file (or -1 for none), and
        // the expected mode afterwards.
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("before"); // -1: no file yet
        QTest::addColumn<int>("after");
        // A new file gets 0666 less the umask: 022 gives 0644, 077 gives 0600, and 002 gives 0664.
        // An existing mode is kept, except that 0444 gains owner write and becomes 0644.
        QTest::addRow("new, umask 022") << 022 << -1 << 0644;
        QTest::addRow("new, umask 077") << 077 << -1 << 0600;
        QTest::addRow("new, umask 002") << 002 << -1 << 0664;
        QTest::addRow("private stays private") << 022 << 0600 << 0600;
        QTest::addRow("shared stays shared") << 077 << 0664 << 0664;
        QTest::addRow("read-only becomes writable") << 022 << 0444 << 0644;
    }
    void writtenFileKeepsItsPermissions() {
        QFETCH(int, umask);
        QFETCH(int, before);
        QFETCH(int, after);
        const SettingsFile file(m_dir->path());
        if (before >= 0) {
            QVERIFY(putFile(file.path(), "SPEED=20\r\n"));
            QCOMPARE(
                ::chmod(QFile::encodeName(file.path()).constData(), static_cast<mode_t>(before)),
                0);
        }
        // The umask is process-wide, so it is set only around the write and restored before any
        // check could return early.
        const mode_t previousMask = ::umask(static_cast<mode_t>(umask));
        const bool written = static_cast<bool>(file.write(changedSpeed(30)));
        ::umask(previousMask);
        QVERIFY(written);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file.path()).constData(), &status), 0);
        QCOMPARE(static_cast<int>(status.st_mode & 07777), after);
        QVERIFY(file.write(changedSpeed(40))); // and again: nothing read-only in the way
        QCOMPARE(::stat(QFile::encodeName(file.path()).constData(), &status), 0);
        QCOMPARE(static_cast<int>(status.st_mode & 07777), after);
    }

    // two programs quitting at once: the second waits for the first instead of taking its
    // new file away, so the first one's write succeeds whole
    void aSecondWriterDoesNotTakeTheFirstOnesFile() {
        // Both objects write the same folder. With zero patience the second fails at once instead
        // of waiting for the lock.
        SettingsFile first(m_dir->path());
        SettingsFile second(m_dir->path());
        second.setLockPatience(std::chrono::milliseconds{0});
        SettingsFile::WriteResult secondResult;
        // The second write runs inside the first's hook, while the first holds the lock and its
        // new file exists.
        first.setBeforeReplace([&] {
            secondResult = second.write(changedSpeed(40));
            return true;
        });
        const SettingsFile::WriteResult firstResult = first.write(changedSpeed(30));
        QVERIFY2(firstResult, qPrintable(firstResult.failureLine()));
        QCOMPARE(first.read().settings.sound.speedWpm, 30);
        QVERIFY(!secondResult);
        // The second writer's error number tells that the lock was busy.
        QCOMPARE(secondResult.errorNumber, EWOULDBLOCK);
        QVERIFY(!QFile::exists(first.newFilePath()));
        // once the first is done, the second one's turn comes
        QVERIFY(second.write(changedSpeed(40)));
        QCOMPARE(first.read().settings.sound.speedWpm, 40);
    }

    // another program's write under way: this one waits for its turn, then writes
    void aWriterWaitsForTheOtherOnesTurnToEnd() {
        std::promise<void> locked;
        // The thread locks the settings folder exclusively, the same lock a writer takes. It
        // signals through the promise, holds the lock for 50 ms, and releases it by closing the
        // descriptor.
        std::thread other([this, &locked] {
            const int folder = ::open(QFile::encodeName(m_dir->path()).constData(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::flock(folder, LOCK_EX);
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
            ::close(folder);
        });
        // Waiting here guarantees the lock is already held when the write starts.
        locked.get_future().wait();
        const SettingsFile file(m_dir->path());
        const SettingsFile::WriteResult result = file.write(changedSpeed(30));
        // The thread is joined before any check, because a failed check returns, and destroying a
        // joinable std::thread ends the process.
        other.join();
        QVERIFY2(result, qPrintable(result.failureLine()));
        QCOMPARE(file.read().settings.sound.speedWpm, 30);
    }

    // A leftover new file, partial and owner read-only, does not stop the next write from
    // replacing the settings file.
    void readOnlyPreviousFileAndStaleCopyAreReplaced() {
        const SettingsFile file(m_dir->path());
        QVERIFY(file.write(changedSpeed(20)));
        QVERIFY(putFile(file.newFilePath(), "half a file"));
        QFile::setPermissions(file.newFilePath(), QFile::ReadOwner);
        QVERIFY(file.write(changedSpeed(30)));
        QCOMPARE(file.read().settings.sound.speedWpm, 30);
    }

    void failureBeforeReplaceKeepsThePreviousFile() {
        SettingsFile file(m_dir->path());
        QVERIFY(file.write(changedSpeed(20)));
        const QByteArray previous = contents(file.path());
        // the moment a crash would hit: both files must be whole
        bool bothFilesWhole = false;
        // Returning false from the hook abandons the write just before the replace. The result
        // names BeforeReplace, and the abandoned new file is removed.
        file.setBeforeReplace([&] {
            bothFilesWhole =
                contents(file.path()) == previous &&
                contents(file.newFilePath()) == SettingsFormat::serialize(changedSpeed(30));
            return false;
        });
        const SettingsFile::WriteResult result = file.write(changedSpeed(30));
        QVERIFY(bothFilesWhole);
        QVERIFY(!result);
        QCOMPARE(result.failedStep, SettingsFile::WriteStep::BeforeReplace);
        QCOMPARE(result.failureLine(), file.path() + QStringLiteral(": the write was abandoned"));
        QCOMPARE(contents(file.path()), previous);
        QVERIFY(!QFile::exists(file.newFilePath()));
    }

    void fullDiskIsReportedAndKeepsThePreviousFile() {
        const SettingsFile file(m_dir->path());
        QVERIFY(file.write(changedSpeed(20)));
        const QByteArray previous = contents(file.path());
        SettingsFile::WriteResult result;
        {
            // While fullDisk is in scope, the write fails with File too large at the Write step.
            // The scope ends before the checks.
            const FileSizeLimit fullDisk(100);
            result = file.write(changedSpeed(30));
        }
        QVERIFY(!result);
        QCOMPARE(result.failedStep, SettingsFile::WriteStep::Write);
        QCOMPARE(result.failureLine(), file.path() + QStringLiteral(": File too large"));
        QCOMPARE(contents(file.path()), previous);
        QVERIFY(!QFile::exists(file.newFilePath()));
    }

    void failedRenameIsReported() {
        const SettingsFile file(m_dir->path());
        // a folder in the file's place cannot be renamed over, not even by root
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("kalventor.ini/keep")));
        const SettingsFile::WriteResult result = file.write(Settings{});
        QVERIFY(!result);
        QCOMPARE(result.failedStep, SettingsFile::WriteStep::Replace);
        QVERIFY(result.errorNumber != 0);
        QVERIFY(result.failureLine().startsWith(file.path() + QStringLiteral(": ")));
        QVERIFY(QFileInfo(file.path() + QStringLiteral("/keep")).isDir());
        QVERIFY(!QFile::exists(file.newFilePath()));
    }

    // A missing folder fails at the Create step, before anything is written.
    void missingFolderIsReported() {
        const SettingsFile file(m_dir->filePath(QStringLiteral("nowhere")));
        const SettingsFile::WriteResult result = file.write(Settings{});
        QVERIFY(!result);
        QCOMPARE(result.failedStep, SettingsFile::WriteStep::Create);
        QCOMPARE(result.errorNumber, ENOENT);
        QCOMPARE(result.failureLine(), file.path() + QStringLiteral(": No such file or directory"));
    }

    // a settings file kept elsewhere (a dotfiles folder) stays there, and the link stays
    void linkedFileIsWrittenWhereTheLinkLeads_data() {
        QTest::addColumn<QString>("linkText"); // relative to the settings folder
        QTest::addColumn<bool>("targetExists");
        // The link to a link goes from second.ini to dotfiles/kalventor.ini. The last row's link
        // points where the target will be created.
        QTest::newRow("relative link") << "dotfiles/kalventor.ini" << true;
        QTest::newRow("link to a link") << "second.ini" << true;
        QTest::newRow("link to nothing yet") << "dotfiles/kalventor.ini" << false;
    }
    void linkedFileIsWrittenWhereTheLinkLeads() {
        QFETCH(QString, linkText);
        QFETCH(bool, targetExists);
        SettingsFile file(m_dir->path());
        const QString target = m_dir->filePath(QStringLiteral("dotfiles/kalventor.ini"));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("dotfiles")));
        if (targetExists) {
            QVERIFY(putFile(target, "SPEED=20\r\n"));
        }
        QVERIFY(QFile::link(QStringLiteral("dotfiles/kalventor.ini"),
                            m_dir->filePath(QStringLiteral("second.ini"))));
        QVERIFY(QFile::link(linkText, file.path()));
        // Reading follows the links. With no target yet, the defaults are read, giving a speed of
        // 12.
        QCOMPARE(file.read().settings.sound.speedWpm, targetExists ? 20 : 12);

        // targetPath resolves through every link. The new file sits beside the target, named with
        // .~in in place of .ini.
        QCOMPARE(file.targetPath(), target);
        QCOMPARE(file.newFilePath(), m_dir->filePath(QStringLiteral("dotfiles/kalventor.~in")));
        bool newFileBesideTarget = false;
        file.setBeforeReplace([&] {
            newFileBesideTarget = QFile::exists(file.newFilePath());
            return true;
        });
        QVERIFY(file.write(changedSpeed(30)));
        QVERIFY(newFileBesideTarget);
        // The settings path is still a link after the write, and the new contents are in the
        // target.
        QVERIFY(QFileInfo(file.path()).isSymLink());
        QCOMPARE(contents(target), SettingsFormat::serialize(changedSpeed(30)));
        QCOMPARE(file.read().settings.sound.speedWpm, 30);
        QVERIFY(!QFile::exists(file.newFilePath()));
    }

    // A vocabulary path whose file does not exist is dropped on reading, and random.set() then
    // reads 6 instead of the stored 9. Once the file exists, both come back as written. The name
    // has a space and accented letters.
    void vocabularyFileMustExist() {
        const SettingsFile file(m_dir->path());
        const QString words = m_dir->filePath(QString::fromUtf8("mots été.txt"));
        Settings settings;
        settings.window.lastChoice = 4;
        settings.random.sets = {9};
        settings.vocabulary.file = words;
        QVERIFY(file.write(settings));

        QCOMPARE(file.read().settings.vocabulary.file, QString());
        QCOMPARE(file.read().settings.random.set(), 6);
        QVERIFY(putFile(words, "qrl\r\n"));
        QCOMPARE(file.read().settings.vocabulary.file, words);
        QCOMPARE(file.read().settings.random.set(), 9);
    }

private:
    // Recreated by init for each test function.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Files and settings need no widgets.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settingsfiletest.moc"
