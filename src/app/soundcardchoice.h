// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/backends/portaudiosession.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace kalventor::app {

/// What the sound-card panel shows when it opens.
struct SoundCardPanelState {
    bool chooseMyself = false;
    QStringList inputs;  ///< "Record inputs", in device order
    QStringList outputs; ///< "Playback outputs", in device order
    int inputRow = -1;   ///< preselected rows when the current devices are valid
    int outputRow = -1;
};

/// The outcome of the panel's OK button.
enum class SoundCardAnswer {
    Beep,         ///< "I choose" without both selections: the panel stays
    Unchanged,    ///< the same devices: nothing to reopen
    Reopened,     ///< the devices were reopened
    ReopenFailed, ///< the output could not be opened: the program carries on without sound
};

/// The sound-card panel's rules: which devices are listed, what OK changes, and when the
/// output and input device numbers (-1: the system's choice) are reopened.
class SoundCardChoice {
public:
    using DeviceLister = std::function<std::vector<audio::AudioDeviceInfo>()>;
    /// Reopens the devices; returns the error number when the output could not be opened.
    using Reopener = std::function<std::optional<int>(int output, int input)>;

    SoundCardChoice(DeviceLister lister, Reopener reopener);

    void setDeviceNumbers(int output, int input);
    [[nodiscard]] int outputNumber() const { return m_output; }
    [[nodiscard]] int inputNumber() const { return m_input; }

    /// The panel's contents; "I choose" is preselected when a device number is not -1.
    [[nodiscard]] SoundCardPanelState panelState();
    /// OK with the panel's radio choice and list rows (-1: nothing selected).
    SoundCardAnswer accept(bool chooseMyself, int inputRow, int outputRow);
    [[nodiscard]] std::optional<int> lastError() const { return m_lastError; }

private:
    SoundCardAnswer reopen(int output, int input);

    DeviceLister m_lister;
    Reopener m_reopener;
    std::vector<int> m_inputIndices;
    std::vector<int> m_outputIndices;
    int m_output = -1;
    int m_input = -1;
    std::optional<int> m_lastError;
};

} // namespace kalventor::app
