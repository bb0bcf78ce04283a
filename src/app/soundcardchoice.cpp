// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/soundcardchoice.h"

#include <algorithm>

namespace kalventor::app {

namespace {
// An output device is listed only when it has at least two channels.
constexpr int stereo = 2;

// For example, with indices {3, 5, 8}, number 5 gives row 1. A saved device that is no longer
// listed gives -1, so nothing is preselected.
int rowOf(const std::vector<int>& indices, int number) {
    const auto found = std::find(indices.begin(), indices.end(), number);
    return found == indices.end() ? -1 : static_cast<int>(found - indices.begin());
}

// Rows out of range, including -1 for no selection, map to the device number -1.
int numberAt(const std::vector<int>& indices, int row) {
    return row >= 0 && row < static_cast<int>(indices.size())
               ? indices.at(static_cast<std::size_t>(row))
               : -1;
}
} // namespace

SoundCardChoice::SoundCardChoice(DeviceLister lister, Reopener reopener)
    : m_lister(std::move(lister)), m_reopener(std::move(reopener)) {}

void SoundCardChoice::setDeviceNumbers(int output, int input) {
    m_output = output;
    m_input = input;
}

// The index lists are rebuilt on each call, and accept() reads its rows against them, so
// panelState must be called before accept. A device can be in both lists.
SoundCardPanelState SoundCardChoice::panelState() {
    SoundCardPanelState state;
    m_inputIndices.clear();
    m_outputIndices.clear();
    for (const auto& device : m_lister()) {
        const QString name = QString::fromStdString(device.name);
        if (device.maxInputChannels > 0) {
            m_inputIndices.push_back(device.index);
            state.inputs << name;
        }
        if (device.maxOutputChannels >= stereo) {
            m_outputIndices.push_back(device.index);
            state.outputs << name;
        }
    }
    state.chooseMyself = m_output != -1 || m_input != -1;
    if (state.chooseMyself) {
        state.inputRow = rowOf(m_inputIndices, m_input);
        state.outputRow = rowOf(m_outputIndices, m_output);
    }
    return state;
}

SoundCardAnswer SoundCardChoice::accept(bool chooseMyself, int inputRow, int outputRow) {
    if (!chooseMyself) {
        if (m_output == -1 && m_input == -1) {
            return SoundCardAnswer::Unchanged;
        }
        return reopen(-1, -1);
    }
    const int input = numberAt(m_inputIndices, inputRow);
    const int output = numberAt(m_outputIndices, outputRow);
    // A missing selection in either list beeps and leaves the stored numbers untouched.
    if (input == -1 || output == -1) {
        return SoundCardAnswer::Beep;
    }
    if (input == m_input && output == m_output) {
        return SoundCardAnswer::Unchanged;
    }
    return reopen(output, input);
}

// The numbers are stored before the reopener runs, so they are kept even when opening fails. A
// successful reopen sets m_lastError to empty.
SoundCardAnswer SoundCardChoice::reopen(int output, int input) {
    m_output = output;
    m_input = input;
    m_lastError = m_reopener(output, input);
    return m_lastError ? SoundCardAnswer::ReopenFailed : SoundCardAnswer::Reopened;
}

} // namespace kalventor::app
