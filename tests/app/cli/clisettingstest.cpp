// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"
#include "audio/wavreader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

using namespace kalventor::app::cli;

namespace {

// Returns the samples of a WAV file, or an empty vector when the file cannot be opened or readWav
// refuses it.
std::vector<std::int16_t> samplesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    const auto wav =
        kalventor::audio::readWav(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return wav ? wav->samples : std::vector<std::int16_t>{};
}

} // namespace

class CliSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The temporary folder lives as long as the test object, so init rewrites the same settings
    // file before every test, with CRLF line ends.
    void init() {
        QVERIFY(m_dir.isValid());
        QFile ini(path("kalventor.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // é is written as its Windows-1252 byte, as the program writes the file
        ini.write("LOCAL_CHAR= \xE9  .-  e acute\r\n"
                  "LOCAL_CHAR= \xFC  ................  too long\r\n"
                  "SHORTCUT=#ab#\r\n");
    }

    // é sounds as the local code the file gives it, # as its text, and the # inside the
    // text stays silent
    void renderUsesTheLocalCharactersAndShortcuts() {
        std::ostringstream out;
        std::ostringstream err;
        // With these settings the local character sounds as .- and # expands to ab, so the text
        // renders as aab, which the plain render must match sample for sample.
        QCOMPARE(run({"render", "--wpm", "70", "--settings", path("kalventor.ini"), "--text",
                      "\xC3\xA9#", "-o", path("local.wav")},
                     out, err),
                 0);
        // The second LOCAL_CHAR line, with its longer code, is quoted on the error stream, yet the
        // render still succeeds.
        QVERIFY(err.str().find("LOCAL_CHAR= \xC3\xBC  ") != std::string::npos);
        QCOMPARE(run({"render", "--wpm", "70", "--text", "aab", "-o", path("plain.wav")}, out, err),
                 0);
        const auto local = samplesOf(path("local.wav"));
        QVERIFY(!local.empty());
        QCOMPARE(local, samplesOf(path("plain.wav")));
    }

    void withoutSettingsTheyAreSilent() {
        std::ostringstream out;
        std::ostringstream err;
        // Without --settings the same text has no sound at all, so the WAV holds no samples.
        QCOMPARE(run({"render", "--text", "\xC3\xA9#", "-o", path("none.wav")}, out, err), 0);
        QVERIFY(samplesOf(path("none.wav")).empty());
    }

    void anUnreadableFileFails() {
        std::ostringstream out;
        std::ostringstream err;
        // A settings file that cannot be read ends the command with exit 1 before any WAV file is
        // created.
        QCOMPARE(
            run({"render", "--settings", path("missing.ini"), "--text", "a", "-o", path("x.wav")},
                out, err),
            1);
        QVERIFY(err.str().find("cannot read") != std::string::npos);
        QVERIFY(!QFile::exists(path("x.wav")));
    }

private:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Each argument goes through QString and back as UTF-8, so the escaped bytes reach runCli
    // unchanged.
    static int run(std::initializer_list<QString> args, std::ostream& out, std::ostream& err) {
        std::vector<std::string> list;
        for (const QString& arg : args) {
            list.push_back(arg.toStdString());
        }
        return runCli(list, out, err).exitCode;
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(CliSettingsTest)
#include "clisettingstest.moc"
