// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/modechoice.h"
#include "shell/windowparts.h"

#include <functional>
#include <map>
#include <vector>

class QAction;
class QRadioButton;

namespace kalventor::shell {

/// The controls several features share, and a way to show Stop or Quit: what the playback
/// arbiter enables and disables.
struct PlaybackControls {
    SharedControls controls;
    std::map<ModeChoice, QRadioButton*> modeButtons;
    std::function<void(bool playing)> showPlaying;
    std::vector<QAction*> seriesItems;
    std::vector<QAction*> setItems;
};

} // namespace kalventor::shell
