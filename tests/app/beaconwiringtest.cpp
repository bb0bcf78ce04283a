// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/beaconwiring.h"

#include "app/settings/settingsfile.h"
#include "audio/playbackengine.h"
#include "fakes/dialoganswer.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "sources/views/beaconwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using std::chrono::milliseconds;
using std::chrono::minutes;

/// The beacon window in the program: what it sends through the text box, when, and what it
/// keeps in the settings.
class BeaconWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test slot gets a newly created and started TestProgram, and cleanup destroys it, so
    // each test begins from what TestProgram gives it.
    void init() {
        m_program = std::make_unique<kalventor::test::TestProgram>();
        m_program->start();
    }
    void cleanup() { m_program.reset(); }

    // Opening the window from the menu, typing a header, ticking the time and the first message
    // and pressing Test puts the assembled line into the shared text box; the time and signature
    // in the expected line are what the TestProgram starts with.
    void testSendsTheAssembledTextThroughTheTextBox() {
        window().parts().menus.beacon->trigger();
        QVERIFY(beacon().window().isVisible());
        QCOMPARE(beacon().window().windowTitle(), QStringLiteral("BEACON"));
        QTest::keyClicks(line("EditHeader"), QStringLiteral("VVV"));
        control<QCheckBox>("CheckBoxTime")->click();
        control<QCheckBox>("CheckBoxMsg1")->click();
        control<QAbstractButton>("ButtonTest")->click();
        QCOMPARE(line("Editcaractere")->text(), QStringLiteral("VVV = QTR 09:05  = 73 de TARVEL"));
        QVERIFY(beacon().beaconPlaying());
        QVERIFY(m_program->program->engine().isPlaying());
        // Finishing every queued sound on the fake card is what clears beaconPlaying, so the flag
        // follows the end of playback rather than the moment the text is handed over.
        m_program->card.current->completeAll();
        QVERIFY(!beacon().beaconPlaying());
    }

    // With no header, file or message, Test plays nothing, neither through the beacon nor through
    // the engine.
    void nothingConfiguredSendsNothing() {
        control<QAbstractButton>("ButtonTest")->click();
        QVERIFY(!beacon().beaconPlaying());
        QVERIFY(!m_program->program->engine().isPlaying());
    }

    // Traced at 10 minutes a period: at minute 9 the first message starts and is still playing at
    // minute 10, when the beacon falls due, so nothing is sent then; once the card has finished,
    // the next period at minute 20 sends the end text alone.
    void aBeaconDueDuringAPlaybackIsSkipped() {
        QTest::keyClicks(line("EditEnd"), QStringLiteral("e"));
        control<QSpinBox>("UpDownPeriod")->setValue(2); // 10 minutes
        control<QCheckBox>("CheckBoxBeacon")->click();
        m_program->clock.advance(minutes(9));
        control<QAbstractButton>("ButtonMsg1")->click(); // plays across the period
        m_program->clock.advance(minutes(1));
        QVERIFY(!beacon().beaconPlaying());
        m_program->card.current->completeAll();
        m_program->clock.advance(minutes(10));
        QVERIFY(beacon().beaconPlaying());
        QCOMPARE(line("Editcaractere")->text(), QStringLiteral("e"));
        m_program->card.current->completeAll();
    }

    // A path that cannot be read shows the error label but does not stop the header from going
    // out.
    void aMissingFileIsShownAndTheRestSent() {
        QTest::keyClicks(line("EditHeader"), QStringLiteral("e"));
        QTest::keyClicks(line("EditTextFile"), QStringLiteral("/nonexistent/b.txt"));
        control<QAbstractButton>("ButtonTest")->click();
        QCOMPARE(control<QLabel>("LabelFileError")->text(),
                 QStringLiteral("Pathname or filename error"));
        QCOMPARE(line("Editcaractere")->text(), QStringLiteral("e"));
        m_program->card.current->completeAll();
        // With the path cleared, the next Test empties the label, so the error is set afresh on
        // each send.
        line("EditTextFile")->clear();
        control<QAbstractButton>("ButtonTest")->click();
        QVERIFY(control<QLabel>("LabelFileError")->text().isEmpty());
        m_program->card.current->completeAll();
    }

    void browseTakesOnlyAReadableFile() {
        const QString good = m_program->folder.filePath(QStringLiteral("b.txt"));
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cq");
        file.close();
        QString chosen = QStringLiteral("/nonexistent/b.txt");
        // The lambda captures chosen by reference, so changing it later changes what the next
        // Browse receives; seen is where answerDialog puts the dialog text searched below.
        beacon().setOpenFileChooser([&chosen](const QString&) { return chosen; });
        QStringList seen;
        kalventor::test::answerDialog(&seen);
        control<QAbstractButton>("ButtonBrowse")->click();
        QVERIFY(seen.join(u' ').contains(QStringLiteral("Pathname or filename error")));
        // An unreadable choice leaves the edit empty.
        QVERIFY(line("EditTextFile")->text().isEmpty());
        chosen = good;
        control<QAbstractButton>("ButtonBrowse")->click();
        // A readable choice fills the edit, selects the whole path and becomes the Browse button's
        // tooltip.
        QCOMPARE(line("EditTextFile")->text(), good);
        QCOMPARE(line("EditTextFile")->selectedText(), good);
        QCOMPARE(control<QAbstractButton>("ButtonBrowse")->toolTip(), good);
    }

    void aRunningBeaconRunsAgainFromTheSettings() {
        QTest::keyClicks(line("EditHeader"), QStringLiteral("e"));
        // Spin value 5 stands for 30 minutes, as both the saved periodText and the restored spin
        // text show, so the spin box displays minutes, not its value.
        control<QSpinBox>("UpDownPeriod")->setValue(5); // 30 minutes
        control<QCheckBox>("CheckBoxBeacon")->click();
        control<QCheckBox>("CheckBoxMsg4")->click();
        // Quitting through the menu writes the settings file, which is read straight back;
        // messages is zero-based, so index 3 is the fourth message box.
        window().parts().menus.quit->trigger();
        const auto saved = kalventor::app::SettingsFile(m_program->folder.path()).read().settings;
        QVERIFY(saved.beacon.on);
        QCOMPARE(saved.beacon.periodText, QStringLiteral("30"));
        QCOMPARE(saved.beacon.header, QStringLiteral("e"));
        QVERIFY(saved.beacon.messages.at(3));

        // After a restart the boxes come back ticked and the beacon runs on its own, its first
        // send falling exactly 30 minutes after start: one millisecond earlier nothing plays.
        m_program->stop();
        m_program->start();
        QVERIFY(control<QCheckBox>("CheckBoxBeacon")->isChecked());
        QCOMPARE(control<QSpinBox>("UpDownPeriod")->text(), QStringLiteral("30"));
        QVERIFY(control<QCheckBox>("CheckBoxMsg4")->isChecked());
        m_program->clock.advance(minutes(30) - milliseconds(1));
        QVERIFY(!beacon().beaconPlaying());
        m_program->clock.advance(milliseconds(1));
        QVERIFY(beacon().beaconPlaying());
        m_program->card.current->completeAll();
    }

private:
    kalventor::app::BeaconWiring& beacon() { return m_program->program->beacon(); }
    kalventor::shell::MainWindow& window() { return m_program->program->window(); }
    // Finds a child of the main window by object name through the shared test helper; line does
    // the same for line edits.
    template <typename T> T* control(const char* name) {
        return kalventor::test::control<T>(window(), QString::fromLatin1(name));
    }
    QLineEdit* line(const char* name) { return control<QLineEdit>(name); }

    std::unique_ptr<kalventor::test::TestProgram> m_program;
};

QTEST_MAIN(BeaconWiringTest)
#include "beaconwiringtest.moc"
