// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/windowparts.h"

#include "shell/requirechild.h"
#include "shell/updown.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace kalventor::shell {

namespace {

// Looks up each name in turn, so element i is the control named names[i]; the first missing name
// throws MissingControl and nothing is returned.
template <typename T, std::size_t N>
std::array<T*, N> children(const QObject& root, const std::array<const char*, N>& names) {
    std::array<T*, N> found{};
    for (std::size_t i = 0; i < N; ++i) {
        found.at(i) = requireChild<T>(root, names.at(i));
    }
    return found;
}

// Shorthand for children of QAction, letting callers give only the count.
template <std::size_t N>
std::array<QAction*, N> actions(const QObject& root, const std::array<const char*, N>& names) {
    return children<QAction, N>(root, names);
}

// findChild matches both type and name, so a control of the right name but another type is
// reported missing too.
SharedControls sharedControls(const QObject& w) {
    SharedControls c;
    c.textBox = requireChild<QLineEdit>(w, "Editcaractere");
    c.clearText = requireChild<QAbstractButton>(w, "SpeedButtonRAZtext");
    c.replayText = requireChild<QAbstractButton>(w, "ButtonReplayText");
    c.stop = requireChild<QPushButton>(w, "ButtonStop");
    c.quit = requireChild<QPushButton>(w, "ButtonQuitter");
    c.playFile = requireChild<QAbstractButton>(w, "ButtonPlayFile");
    c.continueFile = requireChild<QAbstractButton>(w, "ButtonContinueFile");
    // Index 0 is ButtonMsg1 and index 5 ButtonMsg6, following the order of the names.
    c.messageButtons = children<QAbstractButton, 6>(
        w, {"ButtonMsg1", "ButtonMsg2", "ButtonMsg3", "ButtonMsg4", "ButtonMsg5", "ButtonMsg6"});
    // Fetched here only as QWidget; referenceLists asks for the same three names as QListWidget.
    c.referenceLists = children<QWidget, 3>(w, {"ListAlphabet", "ListCodeQ", "ListAbreviations"});
    return c;
}

SoundControlParts soundControls(const QObject& w) {
    // A braced list fills the fields in their declared order, so these three lookups must follow
    // the order of SoundControlParts' members.
    return {requireChild<UpDown>(w, "UpDownVitesse"), requireChild<UpDown>(w, "UpDownAmplitude"),
            requireChild<QLineEdit>(w, "EditVitesse")};
}

// Most panels are fetched twice, once on their own and once among settingsPanels; both lookups of
// one name give the same widget.
PanelFrames panelFrames(const QObject& w) {
    PanelFrames f;
    f.random = requireChild<QWidget>(w, "GroupBoxRandom");
    f.choice = requireChild<QWidget>(w, "PanelChoixRandom");
    f.lessons = requireChild<QWidget>(w, "PanelLocalLesson");
    f.spacing = requireChild<QWidget>(w, "PanelEspace");
    f.soundCard = requireChild<QWidget>(w, "PanelCarteSon");
    f.file = requireChild<QWidget>(w, "PanelFile");
    f.maskedText = requireChild<QWidget>(w, "PanelMaskedText");
    f.quiz = requireChild<QWidget>(w, "QuizGroupBox");
    f.monitor = requireChild<QWidget>(w, "GroupBoxMonitor");
    f.messages = requireChild<QWidget>(w, "PanelMsg");
    f.port = requireChild<QWidget>(w, "PanelPort");
    f.localCharacters = requireChild<QWidget>(w, "PanelLocalCharacters");
    f.shortcuts = requireChild<QWidget>(w, "PanelLocalShortcut");
    // Ten panels in this fixed order; PanelTextRecord is fetched on its own only by
    // recordingParts.
    f.settingsPanels =
        children<QWidget, 10>(w, {"PanelPort", "PanelChoixRandom", "PanelTextRecord",
                                  "PanelLocalCharacters", "PanelLocalLesson", "PanelLocalShortcut",
                                  "PanelMsg", "PanelCarteSon", "PanelEspace", "PanelMaskedText"});
    return f;
}

GeneralMenuItems generalMenus(const QObject& w) {
    GeneralMenuItems m;
    m.speedUp = requireChild<QAction>(w, "MenuSpeedUp");
    m.speedDown = requireChild<QAction>(w, "MenuSpeedDown");
    m.levelUp = requireChild<QAction>(w, "MenuVolumeUp");
    m.levelDown = requireChild<QAction>(w, "MenuVolumeDown");
    // Each group of choices is an array in the order of its names; here index 0 is Poids31.
    m.weights = actions<3>(w, {"Poids31", "Poids41", "Poids51"});
    m.spacing = actions<2>(w, {"Spacing1", "MenuEspaceMot"});
    m.soundCard = requireChild<QAction>(w, "MenuSoundCard");
    m.delayedPlay = requireChild<QAction>(w, "MenuDelayedPlay");
    // Five actions; the last name starts in lower case and must be written so, as names are
    // matched exactly.
    m.standby = actions<5>(
        w, {"MenuNoBoucle", "MenuStanby1s", "MenuStandby10s", "MenuStandby60s", "menuStandby300s"});
    m.zoom = requireChild<QAction>(w, "MenuZoom");
    m.localCharacters = requireChild<QAction>(w, "MenuLocalCharacters");
    m.shortcuts = requireChild<QAction>(w, "MenuLocalShortcuts");
    m.localMessages = requireChild<QAction>(w, "MenuLocalMessages");
    m.beacon = requireChild<QAction>(w, "MenuBalise");
    m.french = requireChild<QAction>(w, "Francais1");
    m.port = requireChild<QAction>(w, "MenuPort");
    m.tileGame = requireChild<QAction>(w, "MenuQuadrillo");
    // An action named MenuOutilsQuit, distinct from the quit button found in sharedControls.
    m.quit = requireChild<QAction>(w, "MenuOutilsQuit");
    return m;
}

RandomMenuItems randomMenuItems(const QObject& w) {
    RandomMenuItems m;
    // Seven actions, index 6 being MenuChoixCaracteres.
    m.sets = actions<7>(w, {"MenuLetters", "MenuFigures", "MenuStops", "MenuLocal",
                            "MenuLettersFigures", "MenuAll", "MenuChoixCaracteres"});
    m.vocabulary = requireChild<QAction>(w, "MenuListWords");
    m.exam = requireChild<QAction>(w, "menuExamen");
    m.examParts = actions<3>(w, {"MenuExamComplet", "MenuExamPha2", "MenuExamPha3"});
    m.wordOptions = requireChild<QAction>(w, "MenuWordslength");
    // Seven actions, MenuFixedWords2 at index 0 up to MenuFixedWords8 at index 6.
    m.fixedLengths =
        actions<7>(w, {"MenuFixedWords2", "MenuFixedWords3", "MenuFixedWords4", "MenuFixedWords5",
                       "MenuFixedWords6", "MenuFixedWords7", "MenuFixedWords8"});
    m.randomLength = requireChild<QAction>(w, "MenuRandomWords");
    m.nonMixed = requireChild<QAction>(w, "MenuWordContent");
    m.callsigns = requireChild<QAction>(w, "menuCallsigns");
    m.leadingV = requireChild<QAction>(w, "MenuAddV");
    // Six actions, MenuDelaiRandom0 at index 0.
    m.delays = actions<6>(w, {"MenuDelaiRandom0", "MenuDelaiRandom1", "MenuDelaiRandom2",
                              "MenuDelaiRandom3", "MenuDelaiRandom4", "MenuDelaiRandom5"});
    m.replayOnRightClick = requireChild<QAction>(w, "MenuReplayRandom");
    m.enterStops = requireChild<QAction>(w, "MenuDiversEnter");
    m.closingSound = requireChild<QAction>(w, "MenuSonFermeture");
    m.hideWhenPlaying = requireChild<QAction>(w, "MenuHide");
    m.entrySheet = requireChild<QAction>(w, "MenuSaisie");
    m.lowercase = requireChild<QAction>(w, "menulowercase");
    m.clearMemo = requireChild<QAction>(w, "ClearMemoRandom");
    m.saveMemo = requireChild<QAction>(w, "SaveMemoRandom1");
    m.quickSeries = requireChild<QAction>(w, "MenuQuickRandom");
    m.lessonSettings = requireChild<QAction>(w, "MenuLocallesson");
    return m;
}

// Positional like soundControls: the four actions fill FileMenuItems' fields in declared order.
FileMenuItems fileMenuItems(const QObject& w) {
    return {requireChild<QAction>(w, "menuspacefile"), requireChild<QAction>(w, "MenuPosFile"),
            requireChild<QAction>(w, "MenuOptionsFileNews"),
            requireChild<QAction>(w, "MenuMaskedtext")};
}

QuizMenuItems quizMenuItems(const QObject& w) {
    QuizMenuItems m;
    m.equalOccurrence = requireChild<QAction>(w, "MenuQuizPseudorandom");
    m.replayWrong = requireChild<QAction>(w, "MenuQuizErreur");
    // Two arrays, of three and four actions, each in the order of its names.
    m.firstDelays = actions<3>(w, {"menuQUIZdelaiOK00", "menuQUIZdelaiOK10", "menuQUIZdelaiOK20"});
    m.resumeDelays =
        actions<4>(w, {"MenuReprise0s", "MenuReprise1s", "MenuReprise2s", "MenuReprise3s"});
    m.maskReport = requireChild<QAction>(w, "MenuMaskReport");
    m.delayUp = requireChild<QAction>(w, "MenuDelaiUp");
    m.delayDown = requireChild<QAction>(w, "MenuDelaiDown");
    return m;
}

MonitorMenuItems monitorMenuItems(const QObject& w) {
    MonitorMenuItems m;
    m.save = requireChild<QAction>(w, "MenuSaveMonitoring");
    m.clear = requireChild<QAction>(w, "MenuClearMonitoring");
    m.kids = requireChild<QAction>(w, "MenuMonitorTexte");
    m.errorCode = requireChild<QAction>(w, "MenuMonitorErreur");
    // Six actions, MenuCalElec0 first.
    m.calibration = actions<6>(w, {"MenuCalElec0", "MenuCalElec1", "MenuCalElec2", "MenuCalElec3",
                                   "MenuCalElec4", "MenuCalElec5"});
    m.unlimitedDash = requireChild<QAction>(w, "MenuNoLimitTrait");
    m.specialAnsi = requireChild<QAction>(w, "MenuCarSpeAnsi");
    m.specialText = requireChild<QAction>(w, "MenuTextCarSpe");
    m.localText = requireChild<QAction>(w, "MenuTextCarloc");
    m.debug = requireChild<QAction>(w, "MenuDebug");
    m.audioFilter = requireChild<QAction>(w, "MenuAudioFilter");
    return m;
}

KidsParts kidsParts(const QObject& w) {
    // Two single labels, an array of four labels, one of two and a scroll bar, in the order of
    // KidsParts' fields.
    return {requireChild<QLabel>(w, "ImageManipOFF"), requireChild<QLabel>(w, "ImageManipON"),
            children<QLabel, 4>(w, {"ImageLapin0", "ImageLapin1", "ImageLapin2", "ImageLapin3"}),
            children<QLabel, 2>(w, {"Imagealphabet", "ImageAlphabet2"}),
            requireChild<QScrollBar>(w, "ScrollBarImageAlpha")};
}

// Same names as sharedControls' referenceLists, here typed as QListWidget, so a list replaced by
// another widget type fails here.
ReferenceListParts referenceLists(const QObject& w) {
    return {requireChild<QListWidget>(w, "ListAlphabet"), requireChild<QListWidget>(w, "ListCodeQ"),
            requireChild<QListWidget>(w, "ListAbreviations")};
}

RecordingParts recordingParts(const QObject& w) {
    // A widget followed by two actions, in the order of RecordingParts' fields.
    return {requireChild<QWidget>(w, "PanelTextRecord"),
            requireChild<QAction>(w, "MenuSaveTextWave"),
            requireChild<QAction>(w, "MenuRecordMemoRandom")};
}

ImpairmentMenuItems impairmentMenuItems(const QObject& w) {
    return {requireChild<QAction>(w, "MenuNote"), requireChild<QAction>(w, "MenuNoisesettings"),
            requireChild<QAction>(w, "MenuQSBsetting"),
            requireChild<QAction>(w, "MenuDriftSetting")};
}

ShellMenuItems shellMenuItems(const QObject& w) {
    // The third part is a QMenu, not an action: a QAction of that name would not match.
    return {requireChild<QAction>(w, "About1"),         requireChild<QAction>(w, "MenuInfoVersion"),
            requireChild<QMenu>(w, "MenunewVersion"),   requireChild<QAction>(w, "MenuNumVersion"),
            requireChild<QAction>(w, "MenuGetVersion"), requireChild<QAction>(w, "MenuInstructor")};
}

DisplayMenuItems displayMenuItems(const QObject& w) {
    DisplayMenuItems d;
    d.enlarge = requireChild<QMenu>(w, "MenuAgrandir");
    // Five actions in the order of their names, MenuAgrandir100 first.
    d.enlargeTo = actions<5>(w, {"MenuAgrandir100", "MenuAgrandir125", "MenuAgrandir150",
                                 "MenuAgrandir175", "MenuAgrandir200"});
    d.font = requireChild<QAction>(w, "MenuPolice");
    d.copy = requireChild<QAction>(w, "menuCopier");
    d.paste = requireChild<QAction>(w, "MenuColler");
    return d;
}

} // namespace

WindowParts WindowParts::gather(const QMainWindow& window) {
    // Elements of a braced list are evaluated left to right, so the groups are gathered in this
    // order and the first missing control stops the gathering with MissingControl; each lookup
    // searches all descendants of the window.
    return {sharedControls(window), soundControls(window),       panelFrames(window),
            generalMenus(window),   randomMenuItems(window),     fileMenuItems(window),
            quizMenuItems(window),  monitorMenuItems(window),    referenceLists(window),
            recordingParts(window), impairmentMenuItems(window), shellMenuItems(window),
            kidsParts(window),      displayMenuItems(window)};
}

} // namespace kalventor::shell
