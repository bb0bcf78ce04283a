// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/mainwindow.h"

#include "shell/appeventfilter.h"
#include "shell/helpdispatcher.h"
#include "shell/mainmenu.h"
#include "shell/messagedialog.h"
#include "shell/pictures.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <utility>

namespace kalventor::shell {

namespace {

// light blue-grey of the window background
const QColor windowColour(207, 223, 223);
// the controls are placed in 96-dpi design units around a font of this height
constexpr int designFontPixels = 11;

constexpr int speedHelpTopic = 5;
constexpr int levelHelpTopic = 6;
constexpr int fileHelpTopic = 9;

// the keyboard command stops at 50 wpm although the speed arrows reach 70

} // namespace

// The steps run in a fixed order: setupUi creates every control that the later steps reach through
// m_ui, and WindowParts is gathered before any showMode call, which reads
// m_parts.randomMenus.exam.
MainWindow::MainWindow(HelpDispatcher& help, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::MainWindow>()), m_help(help) {
    m_ui->setupUi(this);
    setupWindow();
    finishMainMenu(*this);
    // Gathered only after setupUi and finishMainMenu have run on the window.
    m_parts = WindowParts::gather(*this);
    setupPictures();
    m_ui->UpDownVitesse->setBuddy(m_ui->EditVitesse);
    m_ui->UpDownAmplitude->setBuddy(m_ui->EditAmplitude);
    connectModeSelector();
    connectHelp();
    connectStopKey();
    connectDisplayOptions();
    connectLanguageItems();
    // Set here once, and again from changeEvent after each retranslateUi.
    setCaption();
    // a member, not a child: it must stop before the window is half destroyed
    m_appFilter = std::make_unique<AppEventFilter>([this](QObject* watched, QEvent* event) {
        // The three checks are joined with ||, so the first one that returns true consumes the
        // event and the later ones never see it: a key the preview swallows never reaches
        // overrideTextBindings, and only ToolTip events can make hideHint return true.
        return previewKey(watched, event) || overrideTextBindings(watched, event) ||
               hideHint(watched, event);
    });
}

// Reset explicitly in the body, ahead of implicit member destruction: m_translator is declared
// after m_appFilter, so reverse-order destruction would destroy it first while the filter's lambda
// could still run.
MainWindow::~MainWindow() {
    m_appFilter.reset();
}

QRadioButton* MainWindow::modeButton(ModeChoice mode) const {
    return modeControls(mode).button;
}

QWidget* MainWindow::modePanel(ModeChoice mode) const {
    return modeControls(mode).panel;
}

// Scans allModes in order and returns the first panel not explicitly hidden; isHidden reads the
// hidden flag, so this also works before the window is first shown. If every panel is hidden,
// Alphabet is returned.
ModeChoice MainWindow::currentMode() const {
    for (const ModeChoice mode : allModes) {
        if (!modePanel(mode)->isHidden()) {
            return mode;
        }
    }
    return ModeChoice::Alphabet;
}

// Every panel except that of `mode` is hidden. For example, showMode(Quiz) shows QuizGroupBox and
// disables MenuQuickRandom, while showMode(Random) enables it.
void MainWindow::showMode(ModeChoice mode, bool focusTextEntry) {
    for (const ModeChoice other : allModes) {
        modePanel(other)->setHidden(other != mode);
    }
    modeButton(mode)->setChecked(true);
    m_ui->MenuQuickRandom->setEnabled(mode == ModeChoice::Random);
    m_ui->MenuListWords->setEnabled(true);
    // the French examination is offered only while French is the language
    m_parts.randomMenus.exam->setEnabled(m_ui->Francais1->isChecked());
    if (focusTextEntry) {
        m_ui->Editcaractere->setFocus();
    }
}

// Toggling ButtonStop's visibility also sends ShowToParent or HideToParent, which eventFilter uses
// to enable or disable the Esc shortcut.
void MainWindow::showPlaying(bool playing) {
    m_ui->ButtonStop->setVisible(playing);
    m_ui->ButtonQuitter->setVisible(!playing);
}

void MainWindow::showContinueFile(bool continueFile) {
    m_ui->ButtonContinueFile->setVisible(continueFile);
    m_ui->ButtonPlayFile->setVisible(!continueFile);
}

// Each lamp is a pair of labels, and exactly one of the two is visible.
void MainWindow::setPttLamp(bool on) {
    m_ui->LedOn->setVisible(on);
    m_ui->LedOff->setVisible(!on);
}

void MainWindow::setCwLamp(bool on) {
    m_ui->LedCWon->setVisible(on);
    m_ui->LedCWoff->setVisible(!on);
}

// m_dialog is a QPointer, so a dialog deleted elsewhere reads as null in changeEvent; passing null
// clears it without anchoring anything.
void MainWindow::setDialog(MessageDialog* dialog) {
    m_dialog = dialog;
    if (m_dialog) {
        m_dialog->setAnchorWindow(this);
    }
}

void MainWindow::setKeyPreview(KeyPreview preview) {
    m_keyPreview = std::move(preview);
}

// Maps a language letter to its menu item. Any letter outside the table gives nullptr; of the
// callers, only setLanguageChecked can pass such a letter, and it falls back to English.
QAction* MainWindow::languageItem(QChar language) const {
    const std::array<std::pair<char16_t, QAction*>, 7> items{{
        {u'E', m_ui->English1},
        {u'F', m_ui->Francais1},
        {u'D', m_ui->Deutsch1},
        {u'I', m_ui->Italiano1},
        {u'P', m_ui->Portugues1},
        {u'S', m_ui->Espagnol1},
        {u'M', m_ui->Magyar1},
    }};
    for (const auto& [letter, item] : items) {
        if (language == QChar(letter)) {
            return item;
        }
    }
    return nullptr;
}

// The first checked item in E, F, D, I, P, S, M order wins; for example, with Deutsch1 checked
// this returns 'D'. With none checked, it returns 'E'.
QChar MainWindow::checkedLanguage() const {
    for (const char16_t letter : {u'E', u'F', u'D', u'I', u'P', u'S', u'M'}) {
        if (languageItem(QChar(letter))->isChecked()) {
            return QChar(letter);
        }
    }
    return QChar(u'E');
}

void MainWindow::setLanguageChecked(QChar language) {
    QAction* item = languageItem(language);
    (item != nullptr ? item : m_ui->English1)->setChecked(true);
    // Called directly because QAction::setChecked emits toggled, not triggered, so the triggered
    // connections made in connectLanguageItems do not fire here.
    applyCheckedLanguage();
}

void MainWindow::connectLanguageItems() {
    for (const char16_t letter : {u'E', u'F', u'D', u'I', u'P', u'S', u'M'}) {
        // Only user activations emit triggered; programmatic checks go through setLanguageChecked
        // instead.
        connect(languageItem(QChar(letter)), &QAction::triggered, this,
                &MainWindow::applyCheckedLanguage);
    }
}

// The one path of every language switch: the menu, the settings and the command line.
void MainWindow::applyCheckedLanguage() {
    const QChar language = checkedLanguage();
    // Re-choosing the language already installed, for example clicking the checked item again,
    // neither reinstalls the translator nor emits languageChanged.
    if (language == m_translator.installed()) {
        return;
    }
    m_translator.install(language);
    Q_EMIT languageChanged(language);
}

void MainWindow::setCaption() {
    setWindowTitle(tr("%1 - THE  MORSE  CODE  TEACHER  &  TRAINER",
                      "the window caption; %1 is the program's name and release")
                       .arg(QStringLiteral("KALVENTOR 5.0.9[DX]")));
}

bool MainWindow::stayOnTop() const {
    return m_ui->menuStayOnTop->isChecked();
}

// setFixedSize sets both the minimum and maximum size, so only the program changes the size.
void MainWindow::setWindowSize(QSize size) {
    setFixedSize(size);
}

void MainWindow::setStayOnTop(bool on) {
    m_ui->menuStayOnTop->setChecked(on);
}

bool MainWindow::hintsShown() const {
    // The menu item means "hide", so the shown state is its negation.
    return !m_ui->MenuHideHints->isChecked();
}

void MainWindow::setHintsShown(bool shown) {
    m_ui->MenuHideHints->setChecked(!shown);
}

void MainWindow::connectDisplayOptions() {
    connect(m_ui->menuStayOnTop, &QAction::toggled, this, [this](bool on) {
        // Read before setWindowFlag, which hides the window. A window not yet shown, for example
        // when the option comes from the settings before the first show, stays hidden instead of
        // being shown early.
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (wasVisible) {
            show(); // changing a window flag hides the window
        }
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closes from the window system, such as the title bar, are spontaneous; close() called by the
    // program is not.
    if (!event->spontaneous()) {
        // the program closing itself, for instance while the application quits
        event->accept();
        return;
    }
    event->ignore();
    // The window stays open and the Quit item's handlers decide what happens. If they close the
    // window with close(), that event is not spontaneous and is accepted above.
    m_ui->MenuOutilsQuit->trigger();
}

void MainWindow::changeEvent(QEvent* event) {
    // The base class handles the event first; the language switch then runs retranslateUi before
    // setCaption, so the caption set at run time is the one that stays.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setCaption();
    }
    // When this window has just become active while the non-modal dialog waits, the dialog is
    // brought back in front and given the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_dialog &&
        m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees events from ButtonStop, the central widget and Image1. ShowToParent and
    // HideToParent follow setVisible even while the window itself is hidden, so the shortcut
    // tracks showPlaying.
    if (watched == m_ui->ButtonStop &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        m_stopKey->setEnabled(event->type() == QEvent::ShowToParent);
    }
    watchKeyPicture(watched, event);
    // Nothing is consumed here; every event goes on to its target.
    return QMainWindow::eventFilter(watched, event);
}

// The single table per mode: radio button, panel and the help topic opened by a right click.
// Random's panel is GroupBoxRandom.
MainWindow::ModeControls MainWindow::modeControls(ModeChoice mode) const {
    switch (mode) {
    case ModeChoice::Alphabet:
        return {m_ui->RadioButtonAlphabet, m_ui->ListAlphabet, 12};
    case ModeChoice::CodeQ:
        return {m_ui->RadioButtonCodeQ, m_ui->ListCodeQ, 13};
    case ModeChoice::Abbreviations:
        return {m_ui->RadioButtonAbrev, m_ui->ListAbreviations, 14};
    case ModeChoice::Random:
        return {m_ui->RadioButtonRandom, m_ui->GroupBoxRandom, 15};
    case ModeChoice::File:
        return {m_ui->RadioButtonFile, m_ui->PanelFile, 16};
    case ModeChoice::Quiz:
        return {m_ui->RadioButtonQuiz, m_ui->QuizGroupBox, 22};
    case ModeChoice::Monitoring:
        return {m_ui->RadioButtonMonitor, m_ui->GroupBoxMonitor, 30};
    }
    Q_UNREACHABLE();
}

void MainWindow::setupWindow() {
    // CustomizeWindowHint limits the frame to the listed hints, so no maximize box appears.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // a fixed size: the window has no maximize box and the user does not resize it
    setFixedSize(size());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, windowColour);
    setPalette(colours);
    QFont designFont = centralWidget()->font();
    // Pixel size rather than point size, so the text height does not vary with the screen's dpi.
    designFont.setPixelSize(designFontPixels);
    centralWidget()->setFont(designFont);
    // moves over the bare window must arrive even with no button held
    centralWidget()->setMouseTracking(true);
    // These two filters feed watchKeyPicture through eventFilter.
    centralWidget()->installEventFilter(this);
    m_ui->Image1->installEventFilter(this);
}

void MainWindow::setupPictures() {
    // All four lamps are drawn at LedOff's size.
    const QSize lampSize = m_ui->LedOff->size();
    m_ui->LedOff->setPixmap(pictures::lamp(lampSize, Qt::red, false));
    m_ui->LedOn->setPixmap(pictures::lamp(lampSize, Qt::red, true));
    m_ui->LedCWoff->setPixmap(pictures::lamp(lampSize, Qt::green, false));
    m_ui->LedCWon->setPixmap(pictures::lamp(lampSize, Qt::green, true));
    m_ui->Image1->setPixmap(pictures::morseKey(m_ui->Image1->size()));
    m_ui->SpeedButtonHP->setIcon(pictures::loudspeaker(QSize(24, 24)));
    m_ui->SpeedButtonHP->setIconSize(QSize(24, 24));
    m_ui->SpeedButtonRAZtext->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
}

void MainWindow::connectModeSelector() {
    for (const ModeChoice mode : allModes) {
        // Connected to clicked, which setChecked does not emit, so showMode never re-emits
        // modeClicked.
        connect(modeButton(mode), &QRadioButton::clicked, this,
                [this, mode] { Q_EMIT modeClicked(mode); });
    }
    // A second button also emits the Random choice.
    connect(m_ui->ButtonChoixRandom, &QPushButton::clicked, this,
            [this] { Q_EMIT modeClicked(ModeChoice::Random); });
}

void MainWindow::connectHelp() {
    for (const ModeChoice mode : allModes) {
        const ModeControls controls = modeControls(mode);
        // Each mode button opens its own topic from modeControls on a right click.
        m_help.addRightClick(controls.button, controls.helpTopic);
    }
    m_help.addButton(m_ui->SpeedButtonHelpVitesse, speedHelpTopic);
    m_help.addButton(m_ui->SpeedButtonHelpAmplitude, levelHelpTopic);
    connect(m_ui->MenuHelp, &QAction::triggered, this, &MainWindow::openHelpForShownPanel);
    connect(m_ui->MenuSchematics, &QAction::triggered, this, &MainWindow::schematicsRequested);
    connect(m_ui->SpeedButtonHP, &QAbstractButton::clicked, this,
            &MainWindow::volumeControlRequested);
}

// Esc is the window's cancel key: it clicks Stop while Stop is shown and is left to the
// controls otherwise.
void MainWindow::connectStopKey() {
    // Parented to the window, which owns and deletes it; the shortcut's default context is the
    // window.
    m_stopKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Starts from the current hidden flag, since the filter installed below reacts only to later
    // visibility changes.
    m_stopKey->setEnabled(!m_ui->ButtonStop->isHidden());
    // Esc does exactly what a click on Stop does.
    connect(m_stopKey, &QShortcut::activated, m_ui->ButtonStop, &QPushButton::click);
    m_ui->ButtonStop->installEventFilter(this);
}

void MainWindow::openHelpForShownPanel() {
    // the first shown of these panels decides, in this order
    for (const ModeChoice mode : {ModeChoice::Random, ModeChoice::Monitoring, ModeChoice::Quiz}) {
        if (!modePanel(mode)->isHidden()) {
            m_help.openTopic(modeControls(mode).helpTopic);
            return;
        }
    }
    if (!m_ui->PanelFile->isHidden()) {
        // The file panel opens fileHelpTopic here, not the topic its mode button opens on a right
        // click.
        m_help.openTopic(fileHelpTopic);
        return;
    }
    m_help.openContents();
}

bool MainWindow::previewKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_keyPreview || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // a key travels up from the focused control; only its first stop is previewed
    if (widget != QApplication::focusWidget() || widget->window() != this) {
        return false;
    }
    // True consumes the key, so the control never receives it.
    return m_keyPreview(*static_cast<QKeyEvent*>(event));
}

// A line edit claims the keys of its own bindings (Ctrl+U deletes the line under X11) before
// any shortcut sees them; keys that one of this window's commands owns are refused to it.
bool MainWindow::overrideTextBindings(QObject* watched, QEvent* event) const {
    // ShortcutOverride is sent to the focused widget before the key press, and lets the widget
    // claim the key instead of a shortcut.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this) {
        return false;
    }
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    // Every QAction under the window, menu items included, is searched on each event.
    const auto actions = findChildren<QAction*>();
    const bool owned = std::any_of(actions.begin(), actions.end(), [&pressed](const QAction* a) {
        // Disabled actions and widget-context actions do not claim the key. For example, Ctrl+U
        // counts only if an enabled action in a wider context has it.
        return a->isEnabled() && a->shortcutContext() != Qt::WidgetShortcut &&
               a->shortcuts().contains(pressed);
    });
    if (owned) {
        event->ignore(); // not claimed by the control: the shortcut runs
    }
    // True stops delivery of the override event, so the line edit cannot accept it; false leaves
    // the decision to the control.
    return owned;
}

bool MainWindow::hideHint(QObject* watched, QEvent* event) const {
    // Consuming a ToolTip event keeps the tip from appearing, and only for widgets of this window.
    return event->type() == QEvent::ToolTip && !hintsShown() && watched->isWidgetType() &&
           static_cast<QWidget*>(watched)->window() == this;
}

void MainWindow::watchKeyPicture(QObject* watched, QEvent* event) {
    QLabel* key = m_ui->Image1;
    // A press or release on the key picture is reported with its button and direction. It is not
    // treated as a move.
    if (watched == key && (event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonRelease)) {
        Q_EMIT keyPictureMouse(static_cast<QMouseEvent*>(event)->button(),
                               event->type() == QEvent::MouseButtonPress);
        return;
    }
    if (event->type() != QEvent::MouseMove) {
        return;
    }
    // moves over the key picture that it does not use reach the window area too, so the
    // window area alone decides
    const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
    // key->geometry() is relative to Image1's parent, so the test matches the central widget's
    // coordinates while Image1 sits directly in it.
    if (watched == centralWidget() && !key->geometry().contains(position)) {
        Q_EMIT mouseLeftKeyPicture();
    }
}

} // namespace kalventor::shell
