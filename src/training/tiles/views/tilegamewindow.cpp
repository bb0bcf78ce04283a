// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/views/tilegamewindow.h"

#include "training/tiles/tilegame.h"
#include "training/tiles/views/tileboardwidget.h"
#include "training/tiles/views/tilepainter.h"
#include "ui_tilegamewindow.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QEvent>
#include <QKeyEvent>

namespace kalventor::training::tiles {

namespace {

// The side in pixels of the square picture that tilepainter::endFace draws for the end box.
constexpr int endFaceSize = 72;
// Read through colourOf, with red in the low byte; it stays the background until the user picks
// another colour.
constexpr int defaultColour = 1113856; // green

std::optional<QColor> askColour(QColor current, QWidget* parent) {
    // the dialog's first custom colour is the window's own
    QColorDialog::setCustomColor(0, current);
    // A cancelled dialog gives an invalid QColor, which becomes nullopt, so the caller keeps the
    // old colour.
    const QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace

TileGameWindow::TileGameWindow(TileGame& game, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_game(game), m_ui(std::make_unique<Ui::TileGameWindow>()),
      m_chooseColour(askColour) {
    // setupUi has to come first, because every later step uses the widgets it creates.
    m_ui->setupUi(this);
    // the hidden commands have no menu item: only their keys reach them
    addAction(m_ui->MenuShowResolve);
    addAction(m_ui->MenuMute);
    m_ui->PanelBoard->setGame(&m_game);
    m_ui->GroupBoxFin->hide();
    m_ui->LabelResolve->hide();
    setBackground(defaultColour);
    connectMenu();
    connect(&m_game, &TileGame::changed, this, &TileGameWindow::refresh);
    connect(&m_game, &TileGame::statisticsChanged, this, &TileGameWindow::showStatistics);
    // Clicks from both the mouse and the keyboard go straight to the game; the window only shows
    // the outcome.
    connect(m_ui->PanelBoard, &TileBoardWidget::tileClicked, &m_game, &TileGame::ImageTile1Click);
    connect(m_ui->PanelBoard, &TileBoardWidget::escapePressed, &m_game, &TileGame::stopSolution);
    // After the end box is answered, the focus goes back to the board so keyboard play goes on.
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, [this] {
        m_game.hideEnding();
        m_ui->PanelBoard->setFocus();
    });
    // The signals only report later changes, so the menu state and statistics are filled once here
    // for the game as it stands.
    refresh();
    showStatistics();
}

TileGameWindow::~TileGameWindow() = default;

TileBoardWidget& TileGameWindow::board() {
    return *m_ui->PanelBoard;
}

void TileGameWindow::connectMenu() {
    connect(m_ui->MenuDeal, &QAction::triggered, &m_game, &TileGame::MenuDealClick);
    connect(m_ui->MenuRejouerPartie, &QAction::triggered, &m_game,
            &TileGame::MenuRejouerPartieClick);
    connect(m_ui->MenuResoudrePartie, &QAction::triggered, &m_game,
            &TileGame::MenuResoudrePartieClick);
    connect(m_ui->MenuConseil, &QAction::triggered, &m_game, &TileGame::MenuConseilClick);
    connect(m_ui->MenuRemettreazero, &QAction::triggered, &m_game,
            &TileGame::MenuRemettreazeroClick);
    connect(m_ui->MenuCouleurFond, &QAction::triggered, this, &TileGameWindow::chooseBackground);
    connect(m_ui->MenuQuitter, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->menuhelp, &QAction::triggered, this, &TileGameWindow::helpRequested);
    connect(m_ui->MenuMute, &QAction::toggled, &m_game, &TileGame::setMuted);
    // The placement text is laid over the board until the next refresh hides it.
    connect(m_ui->MenuShowResolve, &QAction::triggered, this, [this] {
        m_ui->LabelResolve->setText(QString::fromStdString(m_game.currentDeal().placementText()));
        m_ui->LabelResolve->show();
        m_ui->LabelResolve->raise();
    });
}

void TileGameWindow::showGame() {
    show();
    raise();
    activateWindow();
    m_ui->PanelBoard->setFocus();
}

// The texts come from tr() with %1 filled in; the success rate gets a literal % after the number.
void TileGameWindow::showStatistics() {
    const TileStatistics& statistics = m_game.statistics();
    m_ui->MenuPartiesjouees->setText(tr("Number of games played = %1").arg(statistics.played));
    m_ui->MenuPartiesgagnees->setText(tr("Number of games won = %1").arg(statistics.won));
    m_ui->Menutauxdereussite->setText(tr("Success rate = %1%").arg(statistics.successRate()));
}

// retranslateUi puts back the designer texts, so the texts set at run time are written again after
// it; the end box is only redone while it is showing.
void TileGameWindow::retranslate() {
    showStatistics();
    if (!m_ui->GroupBoxFin->isHidden()) {
        showEnding();
    }
}

// Every game change passes through here: menu items are enabled by the game's answers, the error
// label shows only for a non-empty failure text, and the placement label is hidden.
void TileGameWindow::refresh() {
    m_ui->MenuDeal->setEnabled(m_game.newGameEnabled());
    m_ui->MenuRejouerPartie->setEnabled(m_game.restartEnabled());
    m_ui->MenuResoudrePartie->setEnabled(m_game.solveEnabled());
    m_ui->MenuConseil->setEnabled(m_game.suggestionEnabled());
    const std::string& failure = m_game.currentDeal().failure;
    m_ui->LabelErreur->setText(QString::fromStdString(failure));
    m_ui->LabelErreur->setVisible(!failure.empty());
    m_ui->LabelResolve->hide();
    showEnding();
    m_ui->PanelBoard->update();
}

void TileGameWindow::showEnding() {
    const TileGameEnding ending = m_game.ending();
    if (ending == TileGameEnding::None) {
        m_ui->GroupBoxFin->hide();
        return;
    }
    const bool won = ending == TileGameEnding::Won;
    m_ui->ImageFin->setPixmap(tilepainter::endFace(won, endFaceSize));
    m_ui->LabelFin->setText(won ? tr("Bravo!") : tr("No more tiles to clear!"));
    placeOverlays();
    // The box is raised and the focus moved only when it first appears, so later refreshes don't
    // take the focus again.
    if (m_ui->GroupBoxFin->isHidden()) {
        m_ui->GroupBoxFin->show();
        m_ui->GroupBoxFin->raise();
        // a keyboard player answers the box with Enter
        if (focusWidget() == m_ui->PanelBoard) {
            m_ui->ButtonOK->setFocus();
        }
    }
}

void TileGameWindow::setBackground(int colourValue) {
    m_colourValue = colourValue;
    m_ui->PanelBoard->setBackground(colourOf(colourValue));
}

void TileGameWindow::chooseBackground() {
    // The chooser can be swapped through setColourChooser; backgroundChosen is only sent when a
    // colour was picked.
    if (const auto colour = m_chooseColour(colourOf(m_colourValue), this)) {
        setBackground(valueOf(*colour));
        Q_EMIT backgroundChosen(m_colourValue);
    }
}

// Example: 0x203040 gives red 0x40, green 0x30 and blue 0x20. valueOf turns it back and drops the
// alpha.
QColor TileGameWindow::colourOf(int colourValue) {
    return {colourValue & 0xff, (colourValue >> 8) & 0xff, (colourValue >> 16) & 0xff};
}

int TileGameWindow::valueOf(QColor colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// A running solution is stopped whenever the window closes, and the board's pointer shape is
// reset.
void TileGameWindow::closeEvent(QCloseEvent* event) {
    m_game.stopSolution();
    m_ui->PanelBoard->unsetCursor();
    QMainWindow::closeEvent(event);
}

void TileGameWindow::keyPressEvent(QKeyEvent* event) {
    // Escape also stops a solution when the focus is not on the board, whose own Escape goes
    // through escapePressed.
    if (event->key() == Qt::Key_Escape) {
        m_game.stopSolution();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TileGameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The overlays follow the board's new rect after each resize.
    placeOverlays();
}

void TileGameWindow::placeOverlays() {
    const QRect area = m_ui->PanelBoard->rect();
    QWidget* box = m_ui->GroupBoxFin;
    // adjustSize first, so the centring uses the box's size for its current text. Example: a 800 x
    // 500 board and a 200 x 100 box put the box at 300, 200.
    box->adjustSize();
    box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
    // The error label sits 4 pixels in from the left and 2 above the bottom; the placement label
    // is 8 narrower than the board.
    m_ui->LabelErreur->move(4, area.height() - m_ui->LabelErreur->height() - 2);
    m_ui->LabelResolve->resize(area.width() - 8, m_ui->LabelResolve->height());
}

void TileGameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
}

} // namespace kalventor::training::tiles
