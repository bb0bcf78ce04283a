// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/soundcardchoice.h"

#include <QTest>

using kalventor::app::SoundCardAnswer;
using kalventor::app::SoundCardChoice;
using kalventor::audio::AudioDeviceInfo;

class SoundCardChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_reopens.clear();
        m_failWith.reset();
        m_choice = std::make_unique<SoundCardChoice>(
            [] {
                return std::vector<AudioDeviceInfo>{
                    {0, "hw mic", 0, 2}, {1, "pulse", 2, 2}, {2, "hdmi", 8, 0}};
            },
            [this](int output, int input) {
                m_reopens.emplace_back(output, input);
                return m_failWith;
            });
    }

    void listsInputsAndOutputsApart() {
        const auto state = m_choice->panelState();
        QCOMPARE(state.inputs, QStringList({"hw mic", "pulse"}));
        QCOMPARE(state.outputs, QStringList({"pulse", "hdmi"}));
        QVERIFY(!state.chooseMyself);
        QCOMPARE(state.outputRow, -1);
    }

    void choosingDevicesReopensOnlyOnChange() {
        (void)m_choice->panelState();
        QCOMPARE(m_choice->accept(true, 0, -1), SoundCardAnswer::Beep);
        QCOMPARE(m_choice->accept(true, 0, 1), SoundCardAnswer::Reopened);
        QCOMPARE(m_choice->outputNumber(), 2);
        QCOMPARE(m_choice->inputNumber(), 0);
        const auto state = m_choice->panelState();
        QVERIFY(state.chooseMyself);
        QCOMPARE(state.inputRow, 0);
        QCOMPARE(state.outputRow, 1);
        QCOMPARE(m_choice->accept(true, 0, 1), SoundCardAnswer::Unchanged);
        QCOMPARE(m_choice->accept(false, -1, -1), SoundCardAnswer::Reopened);
        QCOMPARE(m_choice->accept(false, -1, -1), SoundCardAnswer::Unchanged);
        const std::vector<std::pair<int, int>> expected = {{2, 0}, {-1, -1}};
        QCOMPARE(m_reopens, expected);
    }

    void aFailedReopenIsReported() {
        m_failWith = -9996;
        (void)m_choice->panelState();
        QCOMPARE(m_choice->accept(true, 1, 0), SoundCardAnswer::ReopenFailed);
        QCOMPARE(m_choice->lastError().value_or(0), -9996);
    }

private:
    std::unique_ptr<SoundCardChoice> m_choice;
    std::vector<std::pair<int, int>> m_reopens;
    std::optional<int> m_failWith;
};

QTEST_GUILESS_MAIN(SoundCardChoiceTest)
#include "soundcardchoicetest.moc"
