// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/userfilefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using kalventor::app::UserFileFolder;

// Each test works in a fresh temporary directory holding three empty folders, own, kept and used;
// the name gone is never created, so it stands for a remembered folder that no longer exists.
class UserFileFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function, so a folder one test removes is back for the
    // next.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("own")));
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("kept")));
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("used")));
    }

    // the remembered folder while it exists, then the one used last, then the default
    void folderInOrderOfPreference_data() {
        // An empty remembered name means nothing is remembered; usedOne says whether a file in the
        // used folder was passed to used() first.
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("usedOne");
        QTest::addColumn<QString>("expected");
        QTest::addRow("remembered") << "kept" << true << "kept";
        QTest::addRow("remembered gone, used") << "gone" << true << "used";
        QTest::addRow("nothing remembered, used") << "" << true << "used";
        QTest::addRow("nothing at all: own folder") << "" << false << "own";
        QTest::addRow("remembered gone, nothing used") << "gone" << false << "own";
    }
    void folderInOrderOfPreference() {
        QFETCH(QString, remembered);
        QFETCH(bool, usedOne);
        QFETCH(QString, expected);
        UserFileFolder folder(path("own"));
        if (usedOne) {
            // The file named here does not exist, yet the used folder wins in the rows that set
            // usedOne, so the folder of the file is what counts.
            folder.used(path("used") + QStringLiteral("/Text1.wav"));
        }
        // An empty name becomes a null QString rather than path(""), so that row asks with no
        // folder at all instead of with a path inside the temporary directory.
        QCOMPARE(folder.folder(remembered.isEmpty() ? QString() : path(remembered)),
                 path(expected));
    }

    // Here used() gets the folder itself, not a file in it. Removing that folder later must send
    // folder() back to own, so whether the folder exists is checked again on each call.
    void aFolderUsedGoneFallsBack() {
        UserFileFolder folder(path("own"));
        folder.used(path("used"));
        QCOMPARE(folder.folder(), path("used"));
        QVERIFY(QDir(path("used")).removeRecursively());
        QCOMPARE(folder.folder(), path("own"));
    }

    // an installed program has no folder of its own for the user's files
    void installedProgramUsesTheDocuments() {
        // With no own folder given, the result is the documents location when Qt reports one that
        // exists, else the home folder.
        const UserFileFolder folder;
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(folder.folder(),
                 QDir(documents).exists() && !documents.isEmpty() ? documents : QDir::homePath());
        QVERIFY(folder.folder() != QCoreApplication::applicationDirPath());
    }

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // init replaces it, so each test gets a new directory.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(UserFileFolderTest)
#include "userfilefoldertest.moc"
