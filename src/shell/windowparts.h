// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace kalventor::shell {

class UpDown;

/// The controls that several features use: the playback arbiter alone switches them.
struct SharedControls {
    QLineEdit* textBox = nullptr;                     ///< Editcaractere
    QAbstractButton* clearText = nullptr;             ///< SpeedButtonRAZtext
    QAbstractButton* replayText = nullptr;            ///< ButtonReplayText
    QPushButton* stop = nullptr;                      ///< ButtonStop
    QPushButton* quit = nullptr;                      ///< ButtonQuitter
    QAbstractButton* playFile = nullptr;              ///< ButtonPlayFile
    QAbstractButton* continueFile = nullptr;          ///< ButtonContinueFile
    std::array<QAbstractButton*, 6> messageButtons{}; ///< ButtonMsg1..ButtonMsg6
    std::array<QWidget*, 3> referenceLists{};         ///< ListAlphabet, ListCodeQ, ListAbreviations
};

/// The three reference lists, the mode panels of Alphabet, Q codes and Abbreviations.
struct ReferenceListParts {
    QListWidget* alphabet = nullptr;      ///< ListAlphabet
    QListWidget* codeQ = nullptr;         ///< ListCodeQ
    QListWidget* abbreviations = nullptr; ///< ListAbreviations
};

/// The speed and level controls of the main window.
struct SoundControlParts {
    UpDown* speed = nullptr;       ///< UpDownVitesse
    UpDown* level = nullptr;       ///< UpDownAmplitude
    QLineEdit* speedBox = nullptr; ///< EditVitesse
};

/// The frames that mode panels and settings panels are placed in.
struct PanelFrames {
    QWidget* random = nullptr;          ///< GroupBoxRandom
    QWidget* choice = nullptr;          ///< PanelChoixRandom
    QWidget* lessons = nullptr;         ///< PanelLocalLesson
    QWidget* spacing = nullptr;         ///< PanelEspace
    QWidget* soundCard = nullptr;       ///< PanelCarteSon
    QWidget* localCharacters = nullptr; ///< PanelLocalCharacters
    QWidget* shortcuts = nullptr;       ///< PanelLocalShortcut
    QWidget* file = nullptr;            ///< PanelFile
    QWidget* maskedText = nullptr;      ///< PanelMaskedText
    QWidget* quiz = nullptr;            ///< QuizGroupBox
    QWidget* monitor = nullptr;         ///< GroupBoxMonitor
    QWidget* messages = nullptr;        ///< PanelMsg
    QWidget* port = nullptr;            ///< PanelPort
    /// Every settings panel, in the order Stop looks for an open one.
    std::array<QWidget*, 10> settingsPanels{};
};

/// Menu items of the sound, text and tool commands.
struct GeneralMenuItems {
    QAction* speedUp = nullptr;        ///< MenuSpeedUp (Ctrl+U)
    QAction* speedDown = nullptr;      ///< MenuSpeedDown (Ctrl+D)
    QAction* levelUp = nullptr;        ///< MenuVolumeUp (Alt+U)
    QAction* levelDown = nullptr;      ///< MenuVolumeDown (Alt+D)
    std::array<QAction*, 3> weights{}; ///< Poids31, Poids41, Poids51
    std::array<QAction*, 2> spacing{}; ///< Spacing1, MenuEspaceMot
    QAction* soundCard = nullptr;      ///< MenuSoundCard
    QAction* delayedPlay = nullptr;    ///< MenuDelayedPlay
    /// MenuNoBoucle, MenuStanby1s, MenuStandby10s, MenuStandby60s, menuStandby300s
    std::array<QAction*, 5> standby{};
    QAction* zoom = nullptr;            ///< MenuZoom
    QAction* localCharacters = nullptr; ///< MenuLocalCharacters
    QAction* shortcuts = nullptr;       ///< MenuLocalShortcuts
    QAction* localMessages = nullptr;   ///< MenuLocalMessages
    QAction* beacon = nullptr;          ///< MenuBalise
    QAction* french = nullptr;          ///< Francais1: the exam is offered only with it
    QAction* port = nullptr;            ///< MenuPort
    QAction* tileGame = nullptr;        ///< MenuQuadrillo
    QAction* quit = nullptr;            ///< MenuOutilsQuit
};

/// Menu items of the Random mode.
struct RandomMenuItems {
    /// MenuLetters, MenuFigures, MenuStops, MenuLocal, MenuLettersFigures, MenuAll,
    /// MenuChoixCaracteres
    std::array<QAction*, 7> sets{};
    QAction* vocabulary = nullptr;          ///< MenuListWords
    QAction* exam = nullptr;                ///< menuExamen
    std::array<QAction*, 3> examParts{};    ///< MenuExamComplet, MenuExamPha2, MenuExamPha3
    QAction* wordOptions = nullptr;         ///< MenuWordslength
    std::array<QAction*, 7> fixedLengths{}; ///< MenuFixedWords2..MenuFixedWords8
    QAction* randomLength = nullptr;        ///< MenuRandomWords
    QAction* nonMixed = nullptr;            ///< MenuWordContent
    QAction* callsigns = nullptr;           ///< menuCallsigns
    QAction* leadingV = nullptr;            ///< MenuAddV
    std::array<QAction*, 6> delays{};       ///< MenuDelaiRandom0..MenuDelaiRandom5
    QAction* replayOnRightClick = nullptr;  ///< MenuReplayRandom
    QAction* enterStops = nullptr;          ///< MenuDiversEnter
    QAction* closingSound = nullptr;        ///< MenuSonFermeture
    QAction* hideWhenPlaying = nullptr;     ///< MenuHide
    QAction* entrySheet = nullptr;          ///< MenuSaisie
    QAction* lowercase = nullptr;           ///< menulowercase
    QAction* clearMemo = nullptr;           ///< ClearMemoRandom
    QAction* saveMemo = nullptr;            ///< SaveMemoRandom1
    QAction* quickSeries = nullptr;         ///< MenuQuickRandom
    QAction* lessonSettings = nullptr;      ///< MenuLocallesson
};

/// Menu items of the File mode.
struct FileMenuItems {
    QAction* spaceAtLineEnd = nullptr;  ///< menuspacefile
    QAction* clickToPosition = nullptr; ///< MenuPosFile
    QAction* news = nullptr;            ///< MenuOptionsFileNews
    QAction* maskedText = nullptr;      ///< MenuMaskedtext
};

/// Menu items of the Quiz mode.
struct QuizMenuItems {
    QAction* equalOccurrence = nullptr;     ///< MenuQuizPseudorandom
    QAction* replayWrong = nullptr;         ///< MenuQuizErreur
    std::array<QAction*, 3> firstDelays{};  ///< menuQUIZdelaiOK00, ..10, ..20
    std::array<QAction*, 4> resumeDelays{}; ///< MenuReprise0s..MenuReprise3s
    QAction* maskReport = nullptr;          ///< MenuMaskReport
    QAction* delayUp = nullptr;             ///< MenuDelaiUp
    QAction* delayDown = nullptr;           ///< MenuDelaiDown
};

/// Menu items of the Monitoring mode.
struct MonitorMenuItems {
    QAction* save = nullptr;               ///< MenuSaveMonitoring
    QAction* clear = nullptr;              ///< MenuClearMonitoring
    QAction* kids = nullptr;               ///< MenuMonitorTexte
    QAction* errorCode = nullptr;          ///< MenuMonitorErreur
    std::array<QAction*, 6> calibration{}; ///< MenuCalElec0..MenuCalElec5
    QAction* unlimitedDash = nullptr;      ///< MenuNoLimitTrait
    QAction* specialAnsi = nullptr;        ///< MenuCarSpeAnsi
    QAction* specialText = nullptr;        ///< MenuTextCarSpe
    QAction* localText = nullptr;          ///< MenuTextCarloc
    QAction* debug = nullptr;              ///< MenuDebug
    QAction* audioFilter = nullptr;        ///< MenuAudioFilter
};

/// The kids display of the Monitoring mode, in the room the window grows by in kids mode.
struct KidsParts {
    QLabel* keyUp = nullptr;         ///< ImageManipOFF
    QLabel* keyDown = nullptr;       ///< ImageManipON
    std::array<QLabel*, 4> rabbit{}; ///< ImageLapin0..ImageLapin3
    std::array<QLabel*, 2> charts{}; ///< Imagealphabet, ImageAlphabet2
    QScrollBar* chartBar = nullptr;  ///< ScrollBarImageAlpha
};

/// The recording panel's frame and the commands that open it.
struct RecordingParts {
    QWidget* panel = nullptr;         ///< PanelTextRecord
    QAction* recordTextBox = nullptr; ///< MenuSaveTextWave (Ctrl+Shift+F6)
    QAction* recordMemo = nullptr;    ///< MenuRecordMemoRandom (Ctrl+Shift+F10)
};

/// The menu items of the pitch window and the noise, fading and drift settings.
struct ImpairmentMenuItems {
    QAction* pitch = nullptr; ///< MenuNote
    QAction* noise = nullptr; ///< MenuNoisesettings
    QAction* qsb = nullptr;   ///< MenuQSBsetting
    QAction* drift = nullptr; ///< MenuDriftSetting
};

/// The release check's and instructor mode's menu items.
struct ShellMenuItems {
    QAction* info = nullptr;          ///< About1 (F2)
    QAction* checkAtStart = nullptr;  ///< MenuInfoVersion
    QMenu* newRelease = nullptr;      ///< MenunewVersion, hidden until a newer release
    QAction* releaseNumber = nullptr; ///< MenuNumVersion
    QAction* getVersion = nullptr;    ///< MenuGetVersion (hidden)
    QAction* instructor = nullptr;    ///< MenuInstructor
};

/// The display options of the Options menu: enlargement, the text font, copy and paste.
struct DisplayMenuItems {
    QMenu* enlarge = nullptr;            ///< MenuAgrandir
    std::array<QAction*, 5> enlargeTo{}; ///< MenuAgrandir100 .. MenuAgrandir200
    QAction* font = nullptr;             ///< MenuPolice
    QAction* copy = nullptr;             ///< menuCopier
    QAction* paste = nullptr;            ///< MenuColler
};

/// Typed pointers to the parts of the main window that the features use, gathered once when
/// the window is built; a part missing from the form throws MissingControl there.
struct WindowParts {
    SharedControls shared;
    SoundControlParts sound;
    PanelFrames frames;
    GeneralMenuItems menus;
    RandomMenuItems randomMenus;
    FileMenuItems fileMenus;
    QuizMenuItems quizMenus;
    MonitorMenuItems monitorMenus;
    ReferenceListParts lists;
    RecordingParts recording;
    ImpairmentMenuItems impairmentMenus;
    ShellMenuItems shellMenus;
    KidsParts kids;
    DisplayMenuItems displayMenus;

    [[nodiscard]] static WindowParts gather(const QMainWindow& window);
};

} // namespace kalventor::shell
