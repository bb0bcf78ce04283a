// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/filewiring.h"
#include "app/programwiring.h"
#include "audio/playbackengine.h"
#include "audio/views/impairmentwindows.h"
#include "audio/views/pitchwindow.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/helpdispatcher.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using kalventor::app::ProgramWiring;
using kalventor::audio::BufferKind;
using namespace std::chrono_literals;

namespace {

/// Whether a character buffer's silence after its first element holds anything but zeros.
bool noisy(const std::vector<std::int16_t>& values) {
    // Only the last 200 samples are inspected, so the buffer must hold at least 200. A character
    // buffer ends in silence there, so any nonzero sample is taken as added noise.
    return std::any_of(values.end() - 200, values.end(), [](std::int16_t v) { return v != 0; });
}

} // namespace

/// The random panel's QRN, QSB and QRH buttons in the program.
class ImpairmentsWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts a new TestProgram, and cleanup destroys it so no window, card or clock
    // carries over to the next test.
    void init() { m_run = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() { m_run.reset(); }

    // Keying "e" in the text box writes one clean buffer even with noise and drift switched on.
    // completeAll then frees the card before the random series starts.
    void theButtonsImpairASeriesAndNeverTheTextBox() {
        start();
        control<QAbstractButton>("RadioButtonRandom")->click();
        control<QAbstractButton>("SpeedButtonNoise")->click();
        control<QAbstractButton>("SpeedButtonDrift")->click();
        // The reference is taken after the Random and impairment clicks, from the card the program
        // has opened by then.
        auto& card = *m_run->card.current;

        QTest::keyClicks(control<QLineEdit>("Editcaractere"), QStringLiteral("e"));
        QCOMPARE(card.written.size(), std::size_t(1));
        QVERIFY(!noisy(card.written.back().values));
        card.completeAll();
        // This pitch, read before the series, is the baseline that drift moves away from and Stop
        // restores.
        const auto pitch = m_run->program->engine().toneSettings().pitchHz;

        QTest::mouseClick(control<QAbstractButton>("BitBtnPlayRandom"), Qt::LeftButton);
        // Ten seconds on the fake clock let the series write several buffers. Index 0 is still the
        // text box's character, so index 1 is the series' first character and index 2 the filler
        // that follows it.
        m_run->clock.advance(10s);
        QVERIFY(!card.written.empty());
        const auto& first = card.written.at(1);
        QCOMPARE(first.kind, BufferKind::Character);
        QVERIFY(noisy(first.values));
        QCOMPARE(card.written.at(2).kind, BufferKind::Filler);
        // the drift moves the pitch from the second character on; Stop puts it back
        QCOMPARE(m_run->program->engine().toneSettings().pitchHz, pitch + 10);
        // Stopping alone is not enough to check; the pitch is compared only after completeAll has
        // drained what the series wrote.
        control<QAbstractButton>("BitBtnStopRandom")->click();
        card.completeAll();
        QCOMPARE(m_run->program->engine().toneSettings().pitchHz, pitch);
    }

    void theSettingsWindowsOpenAndTakeEffect() {
        start();
        auto& window = m_run->program->window();
        kalventor::test::menuItem(window, QStringLiteral("MenuNoisesettings"))->trigger();
        auto* noise = window.findChild<kalventor::audio::NoiseWindow*>();
        QVERIFY(noise != nullptr && noise->isVisible());
        // The noise window opens at position 10. Moving it to 20 must leave every sample of the
        // engine's noise table at zero.
        QCOMPARE(noise->position(), 10);
        noise->setPosition(20); // "Min": no noise at all
        const auto table = m_run->program->engine().tables().noise();
        QVERIFY(std::all_of(table.begin(), table.end(), [](std::int16_t v) { return v == 0; }));

        auto* qsb = window.findChild<kalventor::audio::FadingWindow*>();
        QVERIFY(!qsb->isVisible());
        auto* button = control<QAbstractButton>("SpeedButtonQSB");
        // Emitting the signal stands for a right click, which opens the QSB settings window rather
        // than toggling the button.
        Q_EMIT button->customContextMenuRequested({}); // a right click
        QVERIFY(qsb->isVisible());
        qsb->clickSpeed(2);

        kalventor::test::menuItem(window, QStringLiteral("MenuDriftSetting"))->trigger();
        auto* drift = window.findChild<kalventor::audio::DriftWindow*>();
        QCOMPARE(drift->windowTitle(), QStringLiteral("QRH settings"));
        // The step of 25 appears as the first DRIFT value in the saved file; the other two values
        // stay as they were.
        drift->setStep(25);

        kalventor::test::menuItem(window, QStringLiteral("MenuNote"))->trigger();
        auto* pitch = window.findChild<kalventor::audio::PitchWindow*>();
        QCOMPARE(pitch->pitchHz(), 800);
        // Position 50 gives a pitch of 1000 Hz in the engine, which is saved as NOTE=1000.
        pitch->setPosition(50);
        QCOMPARE(m_run->program->engine().toneSettings().pitchHz, 1000.0L);
        // The test button queues "v" for playing; completeAll then drains the card before
        // quitting.
        pitch->clickTest();
        QCOMPARE(m_run->program->engine().playQueue(), std::string_view("v"));
        m_run->card.current->completeAll();

        // Quitting writes kalventor.ini in the test folder with CRLF line ends, so each expected
        // line includes \r\n.
        kalventor::test::menuItem(window, QStringLiteral("MenuOutilsQuit"))->trigger();
        QFile ini(m_run->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray lines = ini.readAll();
        QVERIFY(lines.contains("NOISE_LEVEL=20\r\n"));
        QVERIFY(lines.contains("QSB_SPEED=2\r\n"));
        QVERIFY(lines.contains("DRIFT=25,1300,300\r\n"));
        QVERIFY(lines.contains("NOTE=1000\r\n"));
    }

    // The drift button toggles. Releasing it during the series restores the baseline at once, and
    // a press and release with no clock time in between leave the pitch untouched.
    void releasingTheDriftButtonPutsThePitchBackAtOnce() {
        start();
        control<QAbstractButton>("RadioButtonRandom")->click();
        auto* drift = control<QAbstractButton>("SpeedButtonDrift");
        // Pressed before the series starts so that the series drifts from its second character on.
        drift->click();
        auto& card = *m_run->card.current;
        const auto pitch = m_run->program->engine().toneSettings().pitchHz;
        control<QAbstractButton>("BitBtnPlayRandom")->click();
        m_run->clock.advance(10s);
        QCOMPARE(m_run->program->engine().toneSettings().pitchHz, pitch + 10);
        drift->click(); // up while the series still runs
        QCOMPARE(m_run->program->engine().toneSettings().pitchHz, pitch);
        drift->click();
        drift->click(); // down and up again without drifting: the pitch stays
        QCOMPARE(m_run->program->engine().toneSettings().pitchHz, pitch);
        control<QAbstractButton>("BitBtnStopRandom")->click();
        card.completeAll();
    }

    void theWindowsHelpAndTheDriftFollowsThePitch() {
        start();
        auto& window = m_run->program->window();
        kalventor::test::menuItem(window, QStringLiteral("MenuNoisesettings"))->trigger();
        kalventor::test::control<QAbstractButton>(
            *window.findChild<kalventor::audio::NoiseWindow*>(), QStringLiteral("ButtonHelp"))
            ->click();
        QCOMPARE(m_run->program->help().lastTopic(), 3);

        kalventor::test::menuItem(window, QStringLiteral("MenuDriftSetting"))->trigger();
        auto* drift = window.findChild<kalventor::audio::DriftWindow*>();
        // Clicking the picture in the drift window shows a separate picture window with its own
        // help button.
        drift->clickPicture();
        QVERIFY(drift->picture().isVisible());
        // openContents runs between the two help clicks; the picture's help button must still land
        // on topic 3.
        m_run->program->help().openContents();
        kalventor::test::control<QAbstractButton>(drift->picture(), QStringLiteral("ButtonHelp"))
            ->click();
        QCOMPARE(m_run->program->help().lastTopic(), 3);
        kalventor::test::menuItem(window, QStringLiteral("MenuNote"))->trigger();
        auto* pitch = window.findChild<kalventor::audio::PitchWindow*>();
        pitch->setPosition(10); // 1400 Hz, above the upper limit of 1300 Hz
        // A pitch above the drift's upper limit raises that limit to the pitch, both in the window
        // and in the current settings.
        QCOMPARE(drift->upper(), 1400);
        QCOMPARE(m_run->program->currentSettings().impairments.drift.upperHz, 1400);
        // Closing the drift window also hides its picture.
        drift->close();
        QVERIFY(!drift->picture().isVisible());
    }

    void theFilePanelButtonsImpairAFile() {
        start();
        const QString path = m_run->folder.filePath(QStringLiteral("f.txt"));
        QFile file(path);
        // The file holds two "e" characters and a CRLF, four bytes in all.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("ee\r\n") == 4);
        file.close();
        // The chooser returns this path instead of showing a dialog.
        m_run->program->fileMode().setFileChooser(
            [path](const QString&, const QString&) { return path; });
        control<QAbstractButton>("RadioButtonFile")->click();
        control<QAbstractButton>("SpeedButtonNoiseFile")->click();
        auto& card = *m_run->card.current;
        // Counting beforehand puts the file's first buffer at index before, whatever the card
        // already holds.
        const std::size_t before = card.written.size();
        control<QAbstractButton>("ButtonPlayFile")->click();
        QVERIFY(card.written.size() > before);
        QVERIFY(noisy(card.written.at(before).values));
        card.completeAll();

        auto* drift = m_run->program->window().findChild<kalventor::audio::DriftWindow*>();
        QVERIFY(!drift->isVisible());
        // A right click on the file panel's drift button opens the same DriftWindow that the
        // random panel uses.
        Q_EMIT control<QAbstractButton>("SpeedButtonDriftFile")->customContextMenuRequested({});
        QVERIFY(drift->isVisible());
        // File noise is a setting of its own: switching it on leaves random noise off.
        QVERIFY(m_run->program->currentSettings().impairments.fileNoise);
        QVERIFY(!m_run->program->currentSettings().impairments.randomNoise);
    }

private:
    void start() { m_run->start(); }
    // Looks up a child of the main window by object name through the shared test helper.
    template <typename T> T* control(const char* name) {
        return kalventor::test::control<T>(m_run->program->window(), QString::fromLatin1(name));
    }
    std::unique_ptr<kalventor::test::TestProgram> m_run;
};

QTEST_MAIN(ImpairmentsWiringTest)
#include "impairmentswiringtest.moc"
