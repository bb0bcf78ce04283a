// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/recordingwiring.h"

#include "app/programwiring.h"
#include "audio/playbackengine.h"
#include "audio/views/recordingpanel.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using kalventor::app::ProgramWiring;

/// The recording panel in the main window: its checks, its size estimate and the files.
class RecordingWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test builds a fresh TestProgram, and cleanup() destroys it, so no window, panel or
    // saved setting carries over from one test to the next.
    void init() { m_run = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() { m_run.reset(); }

    // The panel opens at 83 320 bytes for the text "e", and each later figure is derived from the
    // one before: a quarter of it for format 1, then the gap shrinks at 11025 Hz and again at a
    // higher speed. The rate 8000 is rejected, so the rate and the estimate both stay at their
    // 11025 values.
    void theEstimateFollowsFormatAndRate() {
        start();
        QTest::keyClicks(box(), QStringLiteral("e"));
        // Playback of the typed text has to finish first, otherwise the save menu refuses with
        // "Stop playing before recording !", as refusalsAndErrorsAreWarnings shows.
        m_run->card.current->completeAll();
        menu("MenuSaveTextWave")->trigger();
        QVERIFY(!frame("PanelTextRecord")->isHidden());
        // While the panel is open the text box is read-only. Closing the panel with Yes or No
        // makes it editable again.
        QVERIFY(box()->isReadOnly());
        QCOMPARE(panel().shownSize(), QStringLiteral("83 320  bytes"));
        panel().clickFormat(1); // Mono 8 bits: a quarter
        QCOMPARE(panel().shownSize(), QStringLiteral("20 830  bytes"));
        panel().typeSampleRate(QStringLiteral("11025")); // 1041 samples a gap
        QCOMPARE(panel().shownSize(), QStringLiteral("10 410  bytes"));
        panel().typeSampleRate(QStringLiteral("8000")); // refused: the previous value stays
        QCOMPARE(panel().sampleRate(), 11025);
        QCOMPARE(panel().shownSize(), QStringLiteral("10 410  bytes"));
        menu("MenuSpeedUp")->trigger(); // 13 wpm: gaps of 1923 frames, 961 samples
        QCOMPARE(panel().shownSize(), QStringLiteral("9 610  bytes"));
        panel().clickNo();
        QVERIFY(frame("PanelTextRecord")->isHidden());
        QVERIFY(!box()->isReadOnly());
    }

    void yesWritesTheFilesAndLeavesTheClipboardNote() {
        start();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_run->card.current->completeAll();
        const QString wav = m_run->folder.filePath(QStringLiteral("Text1.wav"));
        QString proposed;
        // The chooser stands in for the save dialog. It records the folder and name the program
        // proposes and always answers with the path wav.
        m_run->program->recording().setSaveFileChooser(
            [&proposed, wav](const QString& folder, const QString& name) {
                proposed = folder + QLatin1Char('/') + name;
                return wav;
            });
        menu("MenuSaveTextWave")->trigger();
        panel().setMp3(true);
        panel().clickYes();
        QVERIFY(proposed.endsWith(QStringLiteral("/Text1.wav")));
        // The 44 bytes are a canonical PCM WAV header. The rest is the 83 320 bytes the panel
        // estimated for the same text in the default format.
        QCOMPARE(QFile(wav).size(), 44 + 83320);
        QVERIFY(QFile::exists(m_run->folder.filePath(QStringLiteral("Text1.mp3"))));
        // After a save, the clipboard holds the prefix KALVENTOR: followed by the full path of the
        // WAV file.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("KALVENTOR:") + wav);
        QVERIFY(frame("PanelTextRecord")->isHidden());
        QVERIFY(!box()->isReadOnly());
    }

    // the save dialog opens in the folder of the user's files (here the portable copy's
    // own, never the executable's), then where the user saved last
    void theDialogOpensWhereTheUserSavedLast() {
        start();
        QTest::keyClicks(box(), QStringLiteral("e"));
        m_run->card.current->completeAll();
        const QString records = m_run->folder.filePath(QStringLiteral("records"));
        QVERIFY(QDir().mkpath(records));
        QStringList asked;
        m_run->program->recording().setSaveFileChooser([&](const QString& folder, const QString&) {
            asked << folder;
            return records + QStringLiteral("/CQ.wav");
        });
        // There are two saves. The first is asked for in the program's folder, and the second in
        // records, where the first save went.
        for (int i = 0; i < 2; ++i) {
            menu("MenuSaveTextWave")->trigger();
            panel().clickYes();
        }
        QCOMPARE(asked, QStringList({m_run->folder.path(), records}));
    }

    void refusalsAndErrorsAreWarnings() {
        // The warnings are set up before start(). warningOf reads them from m_run->shell.
        m_run->fakeShell = true;
        start();
        // With nothing typed, both the text save and the random memo recording refuse in the same
        // way.
        QCOMPARE(warningOf([this] { menu("MenuSaveTextWave")->trigger(); }),
                 QStringLiteral("Nothing to record !"));
        QCOMPARE(warningOf([this] { menu("MenuRecordMemoRandom")->trigger(); }),
                 QStringLiteral("Nothing to record !"));
        QTest::keyClicks(box(), QStringLiteral("paris"));
        QCOMPARE(warningOf([this] { menu("MenuSaveTextWave")->trigger(); }),
                 QStringLiteral("Stop playing before recording !"));
        m_run->card.current->completeAll();
        m_run->program->recording().setSaveFileChooser([this](const QString&, const QString&) {
            // This folder is never created, so writing fails and shows as a warning. The panel
            // still closes and the box becomes editable again.
            return m_run->folder.filePath(QStringLiteral("missing/Text1.wav"));
        });
        menu("MenuSaveTextWave")->trigger();
        QCOMPARE(warningOf([this] { panel().clickYes(); }), QStringLiteral("Err 2 : Write error"));
        QVERIFY(frame("PanelTextRecord")->isHidden());
        QVERIFY(!box()->isReadOnly());
    }

    void theFormatIsRemembered() {
        start();
        panel().setFormat(3);
        panel().typeSampleRate(QStringLiteral("11025"));
        panel().setMp3(true);
        // Quitting writes the settings to kalventor.ini as CRLF-terminated KEY=value lines, which
        // the checks below search for.
        menu("MenuOutilsQuit")->trigger();
        QFile ini(m_run->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray lines = ini.readAll();
        QVERIFY(lines.contains("WAVFREQ=11025\r\n"));
        QVERIFY(lines.contains("MONOSTER=3\r\n"));
        QVERIFY(lines.contains("MP3=1\r\n"));
    }

private:
    void start() { m_run->start(); }
    /// The warnings `action` shows, one to a line.
    template <typename Action> QString warningOf(Action action) {
        const QStringList& warnings = m_run->shell.warnings;
        // Only the warnings added by action are returned, so earlier ones are ignored. An action
        // that warns nothing yields an empty string.
        const auto before = warnings.size();
        action();
        return warnings.mid(before).join(u'\n');
    }
    template <typename T> T* control(const char* name) {
        // Controls are looked up by object name in the program's main window.
        return kalventor::test::control<T>(m_run->program->window(), QString::fromLatin1(name));
    }
    QWidget* frame(const char* name) { return control<QWidget>(name); }
    QLineEdit* box() { return control<QLineEdit>("Editcaractere"); }
    QAction* menu(const char* name) {
        return kalventor::test::menuItem(m_run->program->window(), QString::fromLatin1(name));
    }
    // The panel is reached through the program's recording wiring rather than through the window,
    // so tests drive it directly.
    kalventor::audio::RecordingPanel& panel() { return m_run->program->recording().panel(); }
    std::unique_ptr<kalventor::test::TestProgram> m_run;
};

// QTEST_MAIN supplies main(), creating the QApplication that the clipboard and widgets need.
QTEST_MAIN(RecordingWiringTest)
#include "recordingwiringtest.moc"
