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

using kalventor::app::Settings;
using kalventor::app::SettingsFile;
using kalventor::app::SettingsFormat;
using kalventor::app::testing::everyKeyChanged;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Settings changedSpeed(int wpm) {
    Settings settings;
    settings.speedWpm = wpm;
    return settings;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void missingOrEmptyFileGivesDefaults() {
        const SettingsFile file(m_dir->path());
        QVERIFY(file.read() == Settings{});
        QVERIFY(putFile(file.path(), {}));
        QVERIFY(file.read() == Settings{});
    }

    void writtenFileReadsBack() {
        const SettingsFile file(m_dir->path());
        Settings settings = everyKeyChanged();
        settings.vocabularyFile.clear(); // kept only while the file exists
        QVERIFY(file.write(settings));
        QCOMPARE(contents(file.path()), SettingsFormat::serialize(settings));
        QVERIFY(file.read() == settings);
        QVERIFY(!QFile::exists(file.newFilePath()));
        QCOMPARE(QFile::permissions(file.path()) & QFile::WriteOwner, QFile::Permissions());
    }

    void readOnlyPreviousFileAndStaleCopyAreReplaced() {
        const SettingsFile file(m_dir->path());
        QVERIFY(file.write(changedSpeed(20)));
        QVERIFY(putFile(file.newFilePath(), "half a file"));
        QFile::setPermissions(file.newFilePath(), QFile::ReadOwner);
        QVERIFY(file.write(changedSpeed(30)));
        QCOMPARE(file.read().speedWpm, 30);
    }

    void failureBeforeReplaceKeepsThePreviousFile() {
        SettingsFile file(m_dir->path());
        QVERIFY(file.write(changedSpeed(20)));
        const QByteArray previous = contents(file.path());
        // the moment a crash would hit: both files must be whole
        bool bothFilesWhole = false;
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
        QVERIFY(!result.errorText().isEmpty());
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
        QVERIFY(QFileInfo(file.path() + QStringLiteral("/keep")).isDir());
        QVERIFY(!QFile::exists(file.newFilePath()));
    }

    void missingFolderIsReported() {
        const SettingsFile file(m_dir->filePath(QStringLiteral("nowhere")));
        const SettingsFile::WriteResult result = file.write(Settings{});
        QVERIFY(!result);
        QCOMPARE(result.failedStep, SettingsFile::WriteStep::Create);
        QCOMPARE(result.errorNumber, ENOENT);
    }

    void vocabularyFileMustExist() {
        const SettingsFile file(m_dir->path());
        const QString words = m_dir->filePath(QString::fromUtf8("mots été.txt"));
        Settings settings;
        settings.lastChoice = 4;
        settings.randomSets = {9};
        settings.vocabularyFile = words;
        QVERIFY(file.write(settings));

        QCOMPARE(file.read().vocabularyFile, QString());
        QCOMPARE(file.read().randomSet(), 6);
        QVERIFY(putFile(words, "qrl\r\n"));
        QCOMPARE(file.read().vocabularyFile, words);
        QCOMPARE(file.read().randomSet(), 9);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settingsfiletest.moc"
