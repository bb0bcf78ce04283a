// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/filewiring.h"

#include "app/impairedplayback.h"
#include "app/newsfetch.h"
#include "app/playbackarbiter.h"
#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "morse/ansicodec.h"
#include "shell/windowparts.h"
#include "sources/fileplayer.h"
#include "sources/newspage.h"
#include "sources/textfile.h"
#include "sources/views/demowindow.h"
#include "sources/views/filepanel.h"
#include "sources/views/maskedtextpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <chrono>

namespace kalventor::app {

using sources::FilePlayer;
using sources::TextFileRead;

namespace {

/// Releasing any other button than the left one on Resume plays the file from the start.
class ResumeClicks : public QObject {
public:
    // The filter is parented to the button, so it is deleted with the button and needs no owner of
    // its own.
    ResumeClicks(QAbstractButton& button, FilePlayer& player) : QObject(&button), m_player(player) {
        button.installEventFilter(this);
    }

protected:
    // Only a release of a button other than the left one, inside the button while it is enabled,
    // is taken over. The event is then consumed, so the button emits no click. A left click passes
    // through and reaches resumeClicked(true) through the clicked signal.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            auto* button = static_cast<QAbstractButton*>(watched);
            if (mouse->button() != Qt::LeftButton && button->isEnabled() &&
                button->rect().contains(mouse->position().toPoint())) {
                m_player.resumeClicked(false);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FilePlayer& m_player;
};

} // namespace

// The file and masked-text panels are created with their frames as parents and then added to those
// frames' layouts. The news fetch and the demonstration window are made before the connect calls,
// because those calls connect to them. The default chooser is a plain open-file dialog over the
// main window, and setFileChooser can replace it. The final showButtons call sets Play and Resume
// from the player's state before any file is loaded.
FileWiring::FileWiring(const FeatureContext& context, std::function<void()> leaveMode,
                       std::function<bool()> hideWhenPlaying, QObject* parent)
    : QObject(parent), m_frame(context.frame), m_shell(context.shell), m_parts(context.parts),
      m_arbiter(context.arbiter), m_leaveMode(std::move(leaveMode)),
      m_hideWhenPlaying(std::move(hideWhenPlaying)),
      m_player(std::make_unique<FilePlayer>(context.engine, context.clock)),
      m_panel(new sources::FilePanel(m_parts.frames.file)),
      m_maskPanel(new sources::MaskedTextPanel(m_parts.frames.maskedText)) {
    m_parts.frames.file->layout()->addWidget(m_panel);
    m_parts.frames.maskedText->layout()->addWidget(m_maskPanel);
    m_news = std::make_unique<NewsFetch>(m_frame.widget(), m_shell.texts().downloadingNews);
    m_demo = std::make_unique<sources::DemoWindow>(&m_frame.widget());
    m_panel->setHideCaptions(m_shell.texts().hide, m_shell.texts().show);
    m_chooseFile = [this](const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(&m_frame.widget(), QString(), folder, filter);
    };
    connectButtons();
    connectPlayer();
    connectPanel();
    connectMenus();
    connectMaskedText();
    connectDemo();
    connectImpairments();
    showButtons();
}

void FileWiring::connectImpairments() {
    // The two callbacks let the impairments read the panel's noise, fading and drift switches and
    // hand their source to the file player.
    m_impaired = new ImpairedPlayback({[this] { return m_panel->impairments(); },
                                       [this](ImpairedPlayback::Source source) {
                                           m_player->setImpairmentSource(std::move(source));
                                       }},
                                      this);
    // This is a second connection to playingChanged, made after the one in connectPlayer. For
    // same-thread direct connections Qt calls slots in the order they were connected, so the
    // arbiter already holds the playback when started is emitted.
    connect(m_player.get(), &FilePlayer::playingChanged, m_impaired, [this](bool playing) {
        if (playing) {
            Q_EMIT m_impaired->started(false);
        } else {
            Q_EMIT m_impaired->basePitchRequested();
        }
    });
    connect(
        m_panel, &sources::FilePanel::impairmentSettingsRequested, m_impaired,
        [this](auto window) { Q_EMIT m_impaired->settingsRequested(static_cast<int>(window)); });
    connect(m_panel, &sources::FilePanel::driftToggled, m_impaired,
            &ImpairedPlayback::driftToggled);
}

void FileWiring::connectDemo() {
    connect(m_panel, &sources::FilePanel::demoClicked, this, &FileWiring::showDemo);
    connect(m_player.get(), &FilePlayer::selectionChanged, m_demo.get(),
            &sources::DemoWindow::select);
    // Which button counts is decided by visibility, as in showButtons: Resume when it is shown,
    // otherwise Play. A disabled button makes the window's Play do nothing.
    connect(m_demo.get(), &sources::DemoWindow::playClicked, this, [this] {
        // the same as a left click on whichever of the two buttons is shown, while usable
        const bool resume = m_parts.shared.continueFile->isVisible();
        const QAbstractButton* play =
            resume ? m_parts.shared.continueFile : m_parts.shared.playFile;
        if (!play->isEnabled()) {
            return;
        }
        if (resume) {
            m_player->resumeClicked(true);
        } else {
            m_player->playClicked();
        }
    });
    connect(m_demo.get(), &sources::DemoWindow::stopClicked, this,
            [this] { m_arbiter.requestStop(); });
    // With continuous replay set, the window stays open for the next round; otherwise it closes
    // when the file ends.
    connect(m_player.get(), &FilePlayer::finished, this, [this] {
        if (!m_player->continuousReplay()) {
            m_demo->hide();
        }
    });
}

// The text is laid out with the file box's font and width, and the current highlight is copied
// across. Without a loaded file there is nothing to show.
void FileWiring::showDemo() {
    if (!m_player->hasFile()) {
        return;
    }
    QPlainTextEdit& box = m_panel->box();
    m_demo->showText(m_player->boxText(), box.font(), box.width());
    m_demo->select(m_player->fileStart(), m_player->highlightLength());
}

FileWiring::~FileWiring() = default;

void FileWiring::connectButtons() {
    connect(m_parts.shared.playFile, &QAbstractButton::clicked, m_player.get(),
            &FilePlayer::playClicked);
    connect(m_parts.shared.continueFile, &QAbstractButton::clicked, m_player.get(),
            [this] { m_player->resumeClicked(true); });
    // The left button reaches the player through clicked above; other mouse buttons go through
    // this filter.
    new ResumeClicks(*m_parts.shared.continueFile, *m_player);
}

void FileWiring::connectPlayer() {
    // Hiding the text is optional and happens before the arbiter takes the playback. When playback
    // stops, focus returns to the box only while some of the file is still left to play.
    connect(m_player.get(), &FilePlayer::playingChanged, this, [this](bool playing) {
        if (playing) {
            if (m_hideWhenPlaying()) {
                m_panel->setTextHidden(true);
            }
            m_arbiter.take(PlaybackHolder::FilePlay, m_player.get());
            m_panel->focusBox();
        } else {
            m_arbiter.release(PlaybackHolder::FilePlay);
            if (!m_player->fileRest().isEmpty()) {
                m_panel->focusBox();
            }
        }
    });
    connect(m_player.get(), &FilePlayer::selectionChanged, m_panel, &sources::FilePanel::select);
    connect(m_player.get(), &FilePlayer::caretToEnd, m_panel, &sources::FilePanel::moveCaretToEnd);
    connect(m_player.get(), &FilePlayer::readOnlyChanged, m_panel,
            &sources::FilePanel::setReadOnly);
    connect(m_player.get(), &FilePlayer::buttonsChanged, this, [this] { showButtons(); });
}

void FileWiring::connectPanel() {
    // Edits and clicks in the box go straight to the player. The player's answers come back
    // through the signals wired in connectPlayer.
    connect(m_panel, &sources::FilePanel::boxEdited, m_player.get(), &FilePlayer::boxEdited);
    connect(m_panel, &sources::FilePanel::boxReleased, m_player.get(), &FilePlayer::boxClicked);
    // The hidden state has already changed when this runs. When the text has just been shown
    // again, the player's current highlight is selected anew.
    connect(m_panel, &sources::FilePanel::hideClicked, this, [this] {
        if (!m_panel->textHidden()) {
            m_panel->select(m_player->fileStart(), m_player->highlightLength());
            m_panel->focusBox();
        }
    });
    connect(m_panel, &sources::FilePanel::convertClicked, this, &FileWiring::convertToUtf8);
    connect(m_panel, &sources::FilePanel::convertRightClicked, this,
            [this] { m_shell.openHelp(16); });
    // Escape stops a running file; with nothing playing it asks to quit.
    connect(m_panel, &sources::FilePanel::escapePressed, this, [this] {
        if (m_player->playing()) {
            m_arbiter.requestStop();
        } else {
            m_arbiter.requestQuit();
        }
    });
    // Setting `used` tells the panel that the space key was taken. When the file neither plays nor
    // can be resumed, `used` is left as it was and the panel treats the key as usual.
    connect(m_panel, &sources::FilePanel::spacePressed, this, [this](bool& used) {
        if (m_player->playing()) {
            m_player->playClicked();
            used = true;
        } else if (m_player->buttons().resume) {
            m_player->resumeClicked(true);
            used = true;
        }
    });
}

void FileWiring::connectMenus() {
    const shell::FileMenuItems& menus = m_parts.fileMenus;
    connect(menus.spaceAtLineEnd, &QAction::toggled, m_player.get(),
            &FilePlayer::setSpaceAtLineEnd);
    connect(menus.clickToPosition, &QAction::toggled, m_player.get(),
            &FilePlayer::setClickToPosition);
    using std::chrono::milliseconds;
    // The five standby items map by position to these intervals. The first passes no interval; the
    // others pass 1 s, 10 s, 60 s and 5 min.
    const std::array<std::optional<milliseconds>, 5> standby = {
        std::nullopt, milliseconds(1000), milliseconds(10000), milliseconds(60000),
        milliseconds(300000)};
    for (std::size_t i = 0; i < standby.size(); ++i) {
        // Each lambda captures its own interval by value, so every item sets its own interval
        // whatever the loop variable holds later.
        connect(m_parts.menus.standby.at(i), &QAction::triggered, m_player.get(),
                [this, interval = standby.at(i)] { m_player->setContinuousReplay(interval); });
    }
}

void FileWiring::setMaskedByInstructor(bool masked) {
    m_panel->setMaskedByInstructor(masked);
}

void FileWiring::connectMaskedText() {
    // The panel opens with the delimiters in force and is raised above the other frames.
    connect(m_parts.fileMenus.maskedText, &QAction::triggered, this, [this] {
        m_maskPanel->showDelimiters({m_player->masked().start(), m_player->masked().end()});
        m_parts.frames.maskedText->show();
        m_parts.frames.maskedText->raise();
        m_maskPanel->focusStart();
    });
    connect(m_maskPanel, &sources::MaskedTextPanel::okClicked, this,
            &FileWiring::confirmMaskedText);
    connect(m_maskPanel, &sources::MaskedTextPanel::cancelClicked, this,
            &FileWiring::closeMaskedText);
    connect(m_maskPanel, &sources::MaskedTextPanel::helpClicked, this,
            [this] { m_shell.openHelp(33); });
}

void FileWiring::confirmMaskedText() {
    const sources::MaskDelimiters entered = m_maskPanel->entered();
    // A start equal to the end is refused and the panel stays open. Either delimiter alone is
    // accepted: start '[' with no end is stored, and the menu item is checked because a start is
    // set.
    if (entered.start && entered.end && *entered.start == *entered.end) {
        m_shell.beep();
        m_shell.warn(m_shell.texts().maskDelimitersDiffer);
        m_maskPanel->focusStart();
        return;
    }
    m_player->masked().setDelimiters(entered.start, entered.end);
    m_parts.fileMenus.maskedText->setChecked(entered.start.has_value());
    closeMaskedText();
}

// While the file plays, focus goes back to the file box; otherwise it goes to the shared text box.
void FileWiring::closeMaskedText() {
    m_parts.frames.maskedText->hide();
    if (m_player->playing()) {
        m_panel->focusBox();
    } else {
        m_parts.shared.textBox->setFocus();
    }
}

bool FileWiring::closeOpenPanel() {
    if (m_parts.frames.maskedText->isHidden()) {
        return false;
    }
    closeMaskedText();
    return true;
}

// The player is set directly as well as through the menu checks, because setChecked emits toggled
// only when the state changes. Without these calls, an unchanged check would leave the player
// unset.
void FileWiring::applySettings(const Settings& settings) {
    m_parts.fileMenus.spaceAtLineEnd->setChecked(settings.filePlayer.spaceAtLineEnd);
    m_parts.fileMenus.clickToPosition->setChecked(settings.filePlayer.startPositionByClick);
    m_parts.fileMenus.news->setChecked(settings.news.download);
    m_newsHost = settings.news.host;
    m_panel->setImpairments({settings.impairments.fileNoise, settings.impairments.fileQsb,
                             settings.impairments.fileDrift});
    m_player->setSpaceAtLineEnd(settings.filePlayer.spaceAtLineEnd);
    m_player->setClickToPosition(settings.filePlayer.startPositionByClick);
    m_lastFolder = settings.window.lastFileFolder;
    m_noEncodingWarning = settings.window.noEncodingWarning;
    // The settings store a delimiter that is not set as Settings::noMaskDelimiter; here that
    // character becomes "no delimiter".
    const auto delimiter = [](QChar c) {
        return c == QChar(Settings::noMaskDelimiter) ? std::nullopt : std::optional<QChar>(c);
    };
    m_player->masked().setDelimiters(delimiter(settings.textEntry.maskStart),
                                     delimiter(settings.textEntry.maskEnd));
    m_parts.fileMenus.maskedText->setChecked(settings.textEntry.maskedText());
}

// This mirrors applySettings: menu checks, panel switches, remembered folder and opt-out. A
// delimiter that is not set is written back as Settings::noMaskDelimiter.
void FileWiring::storeSettings(Settings& settings) const {
    settings.filePlayer.spaceAtLineEnd = m_parts.fileMenus.spaceAtLineEnd->isChecked();
    settings.filePlayer.startPositionByClick = m_parts.fileMenus.clickToPosition->isChecked();
    settings.news.download = m_parts.fileMenus.news->isChecked();
    settings.news.host = m_newsHost;
    const audio::ImpairmentSwitches down = m_panel->impairments();
    settings.impairments.fileNoise = down.noise;
    settings.impairments.fileQsb = down.fading;
    settings.impairments.fileDrift = down.drift;
    settings.window.lastFileFolder = m_lastFolder;
    settings.window.noEncodingWarning = m_noEncodingWarning;
    const QChar none(Settings::noMaskDelimiter);
    settings.textEntry.maskStart = m_player->masked().start().value_or(none);
    settings.textEntry.maskEnd = m_player->masked().end().value_or(none);
}

bool FileWiring::busy() const {
    return m_player->playing();
}

// Cancelling leaves the mode only when no file was loaded before. An empty path counts as cancel.
void FileWiring::entered() {
    // a loaded file is on screen while the dialog asks for another, and stays on Cancel
    const bool loaded = m_player->hasFile();
    if (loaded) {
        m_panel->select(m_player->fileStart(), m_player->highlightLength());
        m_panel->focusBox();
    }
    const QString path =
        m_chooseFile(m_shell.userFiles().folder(m_lastFolder), m_shell.texts().textFileFilter);
    if (path.isEmpty()) {
        if (!loaded) {
            m_leaveMode();
        }
        return;
    }
    m_shell.userFiles().used(path);
    // a news file name answers later, through its download
    if (!fetchNews(path) && !openFile(path)) {
        m_leaveMode();
    }
}

bool FileWiring::fetchNews(const QString& path) {
    const auto language = sources::NewsPages::languageOfFile(QFileInfo(path).fileName());
    // A download happens only with the news menu item checked and a file name that
    // NewsPages::languageOfFile recognises. Otherwise the path is an ordinary file.
    if (!m_parts.fileMenus.news->isChecked() || !language) {
        return false;
    }
    const QString host =
        m_newsHost.isEmpty() ? QString::fromLatin1(sources::NewsPages::defaultHost) : m_newsHost;
    m_news->start(sources::NewsPages::address(host, *language),
                  [this, path](const sources::NewsDownload::Outcome& outcome) {
                      // On failure the user is warned and the local file of the same name is
                      // opened. If that is refused too, the mode is left from inside the callback.
                      if (outcome.ok) {
                          newsArrived(path, outcome.extraction.lines);
                          return;
                      }
                      // the local file of that name is the fallback
                      m_shell.warn(m_shell.texts().webOrFileError);
                      if (!openFile(path)) {
                          m_leaveMode();
                      }
                  });
    return true;
}

void FileWiring::newsArrived(const QString& path, const QStringList& lines) {
    show(lines, path);
    m_lastFolder = QFileInfo(path).absolutePath();
}

// A refused read shows its warning and returns false, leaving the earlier file, if any, in place.
// The Windows-1252 warning is skipped once m_noEncodingWarning is true, and that flag takes
// whatever warnWithOptOut returns.
bool FileWiring::openFile(const QString& path) {
    const TextFileRead read = sources::readTextFile(path);
    if (!read.ok()) {
        refuse(read);
        return false;
    }
    show(read.lines, path);
    m_lastFolder = QFileInfo(path).absolutePath();
    if (read.encoding == TextFileRead::Encoding::Windows1252 && !m_noEncodingWarning) {
        m_noEncodingWarning = m_shell.warnWithOptOut(m_shell.texts().ansiFileWarning);
    }
    return true;
}

void FileWiring::refuse(const TextFileRead& read) {
    // Only TooManyLines has its own message; every other failed outcome shows the generic
    // cannot-open text.
    const bool tooLong = read.outcome == TextFileRead::Outcome::TooManyLines;
    m_shell.warn(tooLong ? m_shell.texts().tooManyLines : m_shell.texts().cantOpenFile);
}

// The shared step for files and news: the player is loaded first, so boxText is the new text. The
// selection then goes back to the start, and the buttons are refreshed for the new file.
void FileWiring::show(const QStringList& lines, const QString& path) {
    m_path = path;
    m_player->load(lines);
    m_panel->showFile(path, m_player->boxText());
    m_panel->select(0, 0);
    m_panel->focusBox();
    showButtons();
}

void FileWiring::convertToUtf8() {
    // Nothing happens without a file, with an empty box, or during playback.
    if (!m_player->hasFile() || m_panel->boxText().isEmpty() || m_player->playing()) {
        return;
    }
    // The box text goes through morse::ansi::fromUtf8, and the bytes that come back are read again
    // as UTF-8.
    const std::string bytes = morse::ansi::fromUtf8(m_panel->boxText().toStdString());
    const QString repaired = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    m_panel->box().setPlainText(repaired); // the player follows through the box-edit rule
}

void FileWiring::showSpacing(int characterSpacing, const QString& realSpeed) {
    m_panel->showStatus(m_shell.texts().spacingStatus(characterSpacing, realSpeed));
}

// These are the texts set at run time, so the designer retranslation does not cover them.
void FileWiring::languageChanged() {
    m_news->setLabel(m_shell.texts().downloadingNews);
    m_panel->setHideCaptions(m_shell.texts().hide, m_shell.texts().show);
    showButtons();
}

// Exactly one of Play and Resume is visible. Both receive the same wanted-enabled state through
// the arbiter, which decides what is actually enabled. Both are checkable so that `down` can show
// the button as pressed while the file plays.
void FileWiring::showButtons() {
    const sources::FileButtons buttons = m_player->buttons();
    m_parts.shared.playFile->setVisible(!buttons.resume);
    m_parts.shared.continueFile->setVisible(buttons.resume);
    m_parts.shared.playFile->setText(m_shell.texts().playFile);
    m_parts.shared.continueFile->setText(m_shell.texts().resumeFile);
    m_arbiter.setWanted(SharedControl::PlayFile, buttons.enabled);
    m_arbiter.setWanted(SharedControl::ContinueFile, buttons.enabled);
    m_parts.shared.playFile->setCheckable(true);
    m_parts.shared.continueFile->setCheckable(true);
    m_parts.shared.playFile->setChecked(buttons.down);
    m_parts.shared.continueFile->setChecked(buttons.down);
}

// Copy and Paste reach the file box.
QWidget* FileWiring::clipboardArea() const {
    return &m_panel->box();
}

void FileWiring::textFontChosen(const shell::FontChoice& font, bool byUser) {
    // the demonstration window takes the file box's font each time it shows
    (void)byUser;
    font.applyTo(m_panel->box());
}

void FileWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    // Only the fading buttons' font follows the enlargement here; atStart makes no difference.
    m_panel->setFadingButtonsFont(step.fadingButtonFont);
}

} // namespace kalventor::app
