// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}
namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::sources {
class TextEntry;
}

namespace kalventor::shell {

/// The main window: the text box whose keystrokes are played, and Stop.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(audio::PlaybackEngine& engine, sources::TextEntry& textEntry,
               QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::MainWindow> m_ui;
    audio::PlaybackEngine& m_engine;
    sources::TextEntry& m_textEntry;
};

} // namespace kalventor::shell
