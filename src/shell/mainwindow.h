// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/languagetranslator.h"
#include "shell/modechoice.h"
#include "shell/windowparts.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QRadioButton;
class QShortcut;

namespace Ui {
class MainWindow;
} // namespace Ui

namespace kalventor::shell {

class AppEventFilter;
class HelpDispatcher;
class MessageDialog;

/// The main window: the text entry, the playback controls, the mode selector, the right region
/// where one mode panel at a time is shown and settings panels open, and the main menu. It
/// shows state and forwards the user's actions; the rules live with the controllers that the
/// application wires to it. Every control and menu item carries its program name as object
/// name, and the panels that later features fill are empty frames with a layout to hold them.
/// A close from the title bar is refused and runs "&Quit" of the Tools menu instead; the
/// program's own closes (a quitting application) go through.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    /// Sees every key pressed in the window before the control that has the focus; returning
    /// true swallows the key.
    using KeyPreview = std::function<bool(const QKeyEvent&)>;

    explicit MainWindow(HelpDispatcher& help, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The controls, frames and menu items the features use, gathered at construction.
    [[nodiscard]] const WindowParts& parts() const { return m_parts; }

    [[nodiscard]] QRadioButton* modeButton(ModeChoice mode) const;
    [[nodiscard]] QWidget* modePanel(ModeChoice mode) const;
    /// The mode whose panel is shown.
    [[nodiscard]] ModeChoice currentMode() const;
    /// The visible part of a mode switch: the mode's panel alone in the right region, its
    /// button checked, the quick random serial offered only in Random, the vocabulary and
    /// (in French) exam commands enabled again, and the focus back in the text entry.
    void showMode(ModeChoice mode, bool focusTextEntry = true);

    /// Stop in place of Quit while something plays.
    void showPlaying(bool playing);
    /// "Continue File" in place of "Play F&ile" while a stopped file can be resumed.
    void showContinueFile(bool continueFile);
    void setPttLamp(bool on);
    void setCwLamp(bool on);

    /// The warning dialog: it opens beside this window, and activating this window while the
    /// dialog is shown passes the focus to the dialog.
    void setDialog(MessageDialog* dialog);
    void setKeyPreview(KeyPreview preview);

    /// The language item checked in the Language menu: E, F, D, I, P, S or M.
    [[nodiscard]] QChar checkedLanguage() const;
    /// The language the program's texts are in: the checked item's once it is applied.
    [[nodiscard]] QChar appliedLanguage() const { return m_translator.installed(); }
    /// Checks the item of `language` (an unknown letter checks English) and switches the
    /// program to it, as a click on the item does.
    void setLanguageChecked(QChar language);
    /// The window's size is set by the program only (remembered size, enlargement).
    void setWindowSize(QSize size);
    /// "Stay on Top": the window keeps above the others.
    [[nodiscard]] bool stayOnTop() const;
    void setStayOnTop(bool on);
    /// Hints are the controls' tool tips; "&Hide hints" turns them off.
    [[nodiscard]] bool hintsShown() const;
    void setHintsShown(bool shown);

Q_SIGNALS:
    /// A left click on a mode button (or the hidden random button); right clicks open help.
    void modeClicked(kalventor::shell::ModeChoice mode);
    void keyPictureMouse(Qt::MouseButton button, bool pressed);
    /// The mouse moved over the window outside the key picture.
    void mouseLeftKeyPicture();
    /// The program's texts switched to `language`: the windows built from designer forms are
    /// already retranslated; the owners of texts set at run time set them again.
    void languageChanged(QChar language);
    /// "Schematics" of the "&?" menu.
    void schematicsRequested();
    /// The loudspeaker button of the Controls box.
    void volumeControlRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ModeControls {
        QRadioButton* button;
        QWidget* panel;
        int helpTopic;
    };

    [[nodiscard]] ModeControls modeControls(ModeChoice mode) const;
    void setupWindow();
    void setupPictures();
    void connectModeSelector();
    void connectHelp();
    void connectStopKey();
    void connectDisplayOptions();
    [[nodiscard]] QAction* languageItem(QChar language) const;
    void connectLanguageItems();
    void applyCheckedLanguage();
    void setCaption();
    void openHelpForShownPanel();
    bool previewKey(QObject* watched, QEvent* event);
    bool overrideTextBindings(QObject* watched, QEvent* event) const;
    bool hideHint(QObject* watched, QEvent* event) const;
    void watchKeyPicture(QObject* watched, QEvent* event);

    std::unique_ptr<Ui::MainWindow> m_ui;
    WindowParts m_parts;
    HelpDispatcher& m_help;
    QShortcut* m_stopKey = nullptr;
    QPointer<MessageDialog> m_dialog;
    KeyPreview m_keyPreview;
    std::unique_ptr<AppEventFilter> m_appFilter;
    LanguageTranslator m_translator;
};

} // namespace kalventor::shell
