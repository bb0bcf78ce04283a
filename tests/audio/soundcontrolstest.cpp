// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/soundcontrols.h"

#include "base/localizedtexts.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace kalventor::audio;

// Each test gets a fresh engine and controls, and checks that each change made through the
// controls reaches the engine.
class SoundControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The C locale fixes the decimal point, so the real speed label reads "12.0" on any system.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Qt runs init before every test function, so settings never carry over from one test to the
    // next.
    void init() {
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_random);
        m_controls = std::make_unique<SoundControls>(*m_engine);
    }

    // Speeding up stops at 50 and leaves a higher speed alone. Slowing down stops at 5.
    void keyboardSpeedCommands_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        QTest::newRow("Ctrl+U at 49") << 49 << true << 50;
        QTest::newRow("Ctrl+U at 50 does nothing") << 50 << true << 50;
        QTest::newRow("Ctrl+U at 60 does nothing") << 60 << true << 60;
        QTest::newRow("Ctrl+D at 6") << 6 << false << 5;
        QTest::newRow("Ctrl+D at 5 does nothing") << 5 << false << 5;
    }
    void keyboardSpeedCommands() {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, expected);
        m_controls->setSpeed(start);
        up ? m_controls->speedUp() : m_controls->speedDown();
        QCOMPARE(m_controls->speed(), expected);
        // The engine's timing follows the speed held by the controls.
        QCOMPARE(m_engine->timing().wpm, expected);
    }

    // setSpeed accepts values up to 70. Both 71 and 4 are ignored, and the speed stays at 70.
    void arrowsReachSeventyAndNoFurther() {
        m_controls->setSpeed(70);
        QCOMPARE(m_controls->speed(), 70);
        m_controls->setSpeed(71);
        m_controls->setSpeed(4);
        QCOMPARE(m_controls->speed(), 70);
    }

    // The level moves in 3 dB steps between -15 and 0, so a step down from -14 stops at -15.
    void levelCommands_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        QTest::newRow("Alt+U at -3") << -3 << true << 0;
        QTest::newRow("Alt+U at 0 does nothing") << 0 << true << 0;
        QTest::newRow("Alt+D at -12") << -12 << false << -15;
        QTest::newRow("Alt+D at -15 does nothing") << -15 << false << -15;
        QTest::newRow("Alt+D at -14 stops at the floor") << -14 << false << -15;
    }
    void levelCommands() {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, expected);
        m_controls->setLevel(start);
        up ? m_controls->levelUp() : m_controls->levelDown();
        QCOMPARE(m_controls->levelDb(), expected);
        QCOMPARE(m_engine->toneSettings().levelDb, expected);
    }

    // After a weight of 6 the engine keeps 5. A characters box of 2 gives the engine an espacement
    // of 5. A leading value of 11 is not taken.
    void weightAndSpacingReachTheEngine() {
        m_controls->setWeight(5);
        QCOMPARE(m_engine->timing().weight, 5);
        m_controls->setWeight(6);
        QCOMPARE(m_engine->timing().weight, 5);
        m_controls->setSpacingBox(SpacingBox::Characters, 2);
        QCOMPARE(m_engine->timing().spacing.espacement, 5);
        m_controls->setSpacingBox(SpacingBox::WordsFine, 4);
        m_controls->setSpacingBox(SpacingBox::Words, 3);
        QCOMPARE(m_controls->spacing().wordsFine, 0); // a new word spacing resets the fine step
        QCOMPARE(m_engine->timing().spacing.espacemot, 3);
        m_controls->setSpacingBox(SpacingBox::Leading, 11);
        QCOMPARE(m_controls->spacing().leading, 0);
    }

    // The hint is set when the real speed differs from the set speed, as wider character spacing
    // or a leading space make it.
    void realSpeed_data() {
        QTest::addColumn<int>("wpm");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("leading");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hint");
        QTest::newRow("defaults") << 12 << 1 << 0 << "Real speed (wpm) = 12.0" << false;
        QTest::newRow("spacing 2") << 12 << 2 << 0 << "Real speed (wpm) = 9.2" << true;
        QTest::newRow("leading 1") << 20 << 1 << 1 << "Real speed (wpm) = 15.3" << true;
    }
    void realSpeed() {
        QFETCH(int, wpm);
        QFETCH(int, characters);
        QFETCH(int, leading);
        QFETCH(QString, text);
        QFETCH(bool, hint);
        m_controls->setSpeed(wpm);
        m_controls->setSpacingBox(SpacingBox::Characters, characters);
        m_controls->setSpacingBox(SpacingBox::Leading, leading);
        // The expected text relies on the C locale set in initTestCase.
        QCOMPARE(kalventor::base::LocalizedTexts().realSpeedLabel(m_controls->realSpeed()), text);
        QCOMPARE(m_controls->realSpeedDiffers(), hint);
    }

    // Spacing this wide would bring the real speed below one, so the characters box gives back one
    // step, to 29, and the speed stays positive.
    void realSpeedBelowOneGivesBackAStep() {
        m_controls->setSpeed(5);
        m_controls->setSpacingBox(SpacingBox::Leading, 10);
        m_controls->setSpacingBox(SpacingBox::Words, 20);
        m_controls->setSpacingBox(SpacingBox::Characters, 30);
        QCOMPARE(m_controls->spacing().characters, 29);
        QVERIFY(m_controls->realSpeed() > 0.0);
    }

private:
    // The generator's seed of 3 fixes every engine built in init.
    kalventor::morse::MorseTable m_table = kalventor::morse::MorseTable::standardTable();
    kalventor::base::RandomGenerator m_random{3};
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<SoundControls> m_controls;
};

QTEST_GUILESS_MAIN(SoundControlsTest)
#include "soundcontrolstest.moc"
