// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/mainwindow.h"

#include "audio/playbackengine.h"
#include "sources/textentry.h"
#include "ui_mainwindow.h"

#include <QKeyEvent>

namespace kalventor::shell {

MainWindow::MainWindow(audio::PlaybackEngine& engine, sources::TextEntry& textEntry,
                       QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::MainWindow>()), m_engine(engine),
      m_textEntry(textEntry) {
    m_ui->setupUi(this);
    m_ui->Editcaractere->installEventFilter(this);
    connect(m_ui->ButtonStop, &QPushButton::clicked, &m_engine,
            &audio::PlaybackEngine::ButtonStopClick);
}

MainWindow::~MainWindow() = default;

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Editcaractere && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace) {
            m_textEntry.backspace();
        } else if (key->key() == Qt::Key_Escape) {
            m_engine.ButtonStopClick();
        } else {
            for (const char32_t c : key->text().toUcs4()) {
                if (c >= 0x20) {
                    m_textEntry.keyTyped(c);
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kalventor::shell
