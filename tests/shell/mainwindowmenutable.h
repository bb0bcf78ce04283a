// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>

namespace kalventor::shell::test {

/// One item of the main menu as the program presents it at start.
struct MenuRow {
    // Object name of the item and the key that other rows use in parent to refer to it. No two
    // rows in menuRows share a name, whereas captions repeat ("Up", "Down", "1 s", "Always hide
    // when playing"), so tests must look items up by name and never by caption. Names keep their
    // mixed spelling and case exactly as written, e.g. "MenuQUIZdelaiOK" whose items are
    // "menuQUIZdelaiOK00" to "menuQUIZdelaiOK20", so they must be compared exactly.
    const char* name;
    // Otherwise it is the name of another row, and that row always comes earlier in menuRows, so a
    // single pass in order can create each submenu before its items. Nesting reaches four rows
    // below the menu bar, e.g. MenuComm, Randomcaracters1, menuExamen, MenuExamComplet. No row
    // names MenuPort, MenuSoundCard or MenuQuadrillo as its parent. Four rows sit under TForm1,
    // and only MenuDebug among them has a shortcut.
    const char* parent; // "MainMenu" for the menu bar, "TForm1" for keys only the window holds
    const char* caption;
    // Key sequence in the text form QKeySequence reads ("Ctrl+Shift+F1", "F5", "Alt+U"), or "" for
    // none. Each non-empty sequence appears on one row only across the whole table, so a key maps
    // to a single item. Plain F1 to F12 are all taken except F4; the language items sit on Ctrl+F6
    // to Ctrl+F12 and the Tools items on Ctrl+Shift+F1 to Ctrl+Shift+F12. Speed, Volume and Delay
    // share the letters U and D, told apart by Ctrl, Alt and Ctrl+Alt.
    const char* shortcut;
    // True for every row of a radio group and for stand-alone toggles such as menuStayOnTop or
    // MenuZoom. Most rows that open a submenu are not checkable, but four are: menuExamen,
    // MenuContinuous, MenuQUIZdelaiOK and MenuQuizReprise, so a test must not infer from checkable
    // that a row has no items below it. MenuDelaiRandom and MenuCalElec, which also open submenus
    // of choices, are not checkable.
    bool checkable;
    // Starting state, true only on checkable rows. Each radio group has at most one row checked,
    // and every group but GroupExam starts with exactly one, e.g. MenuAll, MenuFixedWords5,
    // Poids31, English1, MenuAgrandir100; the checked row is not always the first, since
    // GroupCalElec starts on MenuCalElec1. GroupExam starts with none of its three rows checked.
    // MenuNoLimitTrait is the only stand-alone row checked at start.
    bool checked;
    // Every grouped row is checkable, and all rows of one group share a parent and stand in one
    // unbroken run of menuRows. A group need not take in all its siblings: MenuAddV,
    // MenuWordslength, MenuHide and menulowercase share Randomcaracters1 with
    // GroupRandomCharacters but stay outside it, as MenuWordContent and menuCallsigns stay outside
    // GroupWordLength. menuExamen belongs to GroupRandomCharacters while also parenting GroupExam.
    // The table names eleven groups, from GroupRandomCharacters to GroupAgrandir.
    const char* group; // radio group, "" when the item stands alone
};

// clang-format off
inline constexpr std::array menuRows{
    MenuRow{"MenuOutils", "MainMenu", "&Tools", "", false, false, ""},
    MenuRow{"MenuComm", "MainMenu", "&Options", "", false, false, ""},
    MenuRow{"Language1", "MainMenu", "&Language", "", false, false, ""},
    MenuRow{"MenuPort", "MainMenu", "&Port", "", false, false, ""},
    MenuRow{"MenuSoundCard", "MainMenu", "&Sound card", "", false, false, ""},
    MenuRow{"MenuAgrandir", "MainMenu", "Enlarge", "", false, false, ""},
    MenuRow{"MenuQuadrillo", "MainMenu", "Entertainment", "", false, false, ""},
    MenuRow{"MenuQuestionMark", "MainMenu", "&?", "", false, false, ""},
    MenuRow{"MenunewVersion", "MainMenu", "New release available!", "", false, false, ""},
    MenuRow{"MenuSpeed", "MainMenu", "Speed", "", false, false, ""},
    MenuRow{"MenuVolume", "MainMenu", "Volume", "", false, false, ""},
    MenuRow{"MenuDelai", "MainMenu", "Delay", "", false, false, ""},
    MenuRow{"MenuDebug", "TForm1", "Debug d\u00e9codeur", "Ctrl+Alt+M", false, false, ""},
    MenuRow{"MenuGetVersion", "TForm1", "Get Version", "", false, false, ""},
    MenuRow{"MenuPageLessonPlus", "TForm1", "Next lesson page", "", false, false, ""},
    MenuRow{"MenuPageLessonMoins", "TForm1", "Previous lesson page", "", false, false, ""},

    MenuRow{"ClearMemoRandom", "MenuOutils", "&Clear MemoRandom", "Ctrl+Shift+F1", false, false, ""},
    MenuRow{"SaveMemoRandom1", "MenuOutils", "&Save MemoRandom as text file", "Ctrl+Shift+F2", false, false, ""},
    MenuRow{"MenuRecordMemoRandom", "MenuOutils", "&Record MemoRandom as Wave File", "Ctrl+Shift+F10", false, false, ""},
    MenuRow{"MenuQuickRandom", "MenuOutils", "&Generate a quick random serial", "Ctrl+Shift+F11", false, false, ""},
    MenuRow{"MenuSaveTextWave", "MenuOutils", "Record Textbox as &Wave File", "Ctrl+Shift+F6", false, false, ""},
    MenuRow{"MenuSaveMonitoring", "MenuOutils", "Save Monitoring as &text file", "Ctrl+Shift+F12", false, false, ""},
    MenuRow{"MenuClearMonitoring", "MenuOutils", "Clear &Monitoring", "Ctrl+Shift+F5", false, false, ""},
    MenuRow{"menuCopier", "MenuOutils", "Copy (CTRL+C)", "", false, false, ""},
    MenuRow{"MenuColler", "MenuOutils", "Paste (CTRL+V)", "", false, false, ""},
    MenuRow{"menuStayOnTop", "MenuOutils", "Stay on Top", "", true, false, ""},
    MenuRow{"MenuLocalCharacters", "MenuOutils", "L&ocal characters", "Ctrl+Shift+F3", false, false, ""},
    MenuRow{"MenuLocalShortcuts", "MenuOutils", "S&hortcuts", "Ctrl+Shift+F7", false, false, ""},
    MenuRow{"MenuLocallesson", "MenuOutils", "&Lesson settings", "Ctrl+Shift+F4", false, false, ""},
    MenuRow{"MenuLocalMessages", "MenuOutils", "Local messages", "Ctrl+Shift+F8", false, false, ""},
    MenuRow{"MenuBalise", "MenuOutils", "Beacon", "Ctrl+Shift+F9", false, false, ""},
    MenuRow{"MenuOutilsQuit", "MenuOutils", "&Quit", "", false, false, ""},

    MenuRow{"Randomcaracters1", "MenuComm", "&Random characters", "", false, false, ""},
    MenuRow{"Spacing1", "MenuComm", "&Spacing between characters", "Ctrl+F1", false, false, ""},
    MenuRow{"MenuEspaceMot", "MenuComm", "Spacing between &words", "Ctrl+F2", false, false, ""},
    MenuRow{"Poids", "MenuComm", "W&eight dash/dot", "", false, false, ""},
    MenuRow{"MenuTextreplay", "MenuComm", "&Text", "", false, false, ""},
    MenuRow{"MenuNote", "MenuComm", "QR&I (Pitch)", "Ctrl+I", false, false, ""},
    MenuRow{"MenuNoisesettings", "MenuComm", "QR&N (noise) settings", "Ctrl+N", false, false, ""},
    MenuRow{"MenuQSBsetting", "MenuComm", "QS&B setting", "Ctrl+B", false, false, ""},
    MenuRow{"MenuDriftSetting", "MenuComm", "QR&H settings", "Ctrl+H", false, false, ""},
    MenuRow{"MenuAudioFilter", "MenuComm", "&Audio filter (Monitoring)", "Ctrl+F", false, false, ""},
    MenuRow{"MenuInstructor", "MenuComm", "Instructor limitations", "", false, false, ""},
    MenuRow{"menuDivers", "MenuComm", "Miscellaneous", "", false, false, ""},

    MenuRow{"MenuLetters", "Randomcaracters1", "&Letters", "F5", true, false, "GroupRandomCharacters"},
    MenuRow{"MenuFigures", "Randomcaracters1", "&Figures", "F6", true, false, "GroupRandomCharacters"},
    MenuRow{"MenuStops", "Randomcaracters1", "&Stops", "F7", true, false, "GroupRandomCharacters"},
    MenuRow{"MenuLocal", "Randomcaracters1", "L&ocal", "F8", true, false, "GroupRandomCharacters"},
    MenuRow{"MenuLettersFigures", "Randomcaracters1", "L&etters + Figures", "F9", true, false, "GroupRandomCharacters"},
    MenuRow{"MenuChoixCaracteres", "Randomcaracters1", "&Chosen characters", "F11", true, false, "GroupRandomCharacters"},
    MenuRow{"MenuAll", "Randomcaracters1", "&All", "F10", true, true, "GroupRandomCharacters"},
    MenuRow{"MenuListWords", "Randomcaracters1", "Vocabulary", "Ctrl+Alt+V", true, false, "GroupRandomCharacters"},
    MenuRow{"menuExamen", "Randomcaracters1", "Examen France", "Ctrl+Alt+E", true, false, "GroupRandomCharacters"},
    MenuRow{"MenuAddV", "Randomcaracters1", "Add &VVVVV", "F12", true, false, ""},
    MenuRow{"MenuWordslength", "Randomcaracters1", "&Word options", "F3", false, false, ""},
    MenuRow{"MenuHide", "Randomcaracters1", "Always hide when playing", "", true, false, ""},
    MenuRow{"menulowercase", "Randomcaracters1", "Lowercase", "", true, false, ""},

    MenuRow{"MenuExamComplet", "menuExamen", "Complet", "", true, false, "GroupExam"},
    MenuRow{"MenuExamPha2", "menuExamen", "Phase 2 seule (Groupes)", "", true, false, "GroupExam"},
    MenuRow{"MenuExamPha3", "menuExamen", "Phase 3 seule (Texte)", "", true, false, "GroupExam"},

    MenuRow{"MenuFixedWords2", "MenuWordslength", "&2-character length", "", true, false, "GroupWordLength"},
    MenuRow{"MenuFixedWords3", "MenuWordslength", "&3-character length", "", true, false, "GroupWordLength"},
    MenuRow{"MenuFixedWords4", "MenuWordslength", "&4-character length", "", true, false, "GroupWordLength"},
    MenuRow{"MenuFixedWords5", "MenuWordslength", "&5-character length", "", true, true, "GroupWordLength"},
    MenuRow{"MenuFixedWords6", "MenuWordslength", "&6-character length", "", true, false, "GroupWordLength"},
    MenuRow{"MenuFixedWords7", "MenuWordslength", "&7-character length", "", true, false, "GroupWordLength"},
    MenuRow{"MenuFixedWords8", "MenuWordslength", "&8-character length", "", true, false, "GroupWordLength"},
    MenuRow{"MenuRandomWords", "MenuWordslength", "&Random length (2 to 8)", "", true, false, "GroupWordLength"},
    MenuRow{"MenuWordContent", "MenuWordslength", "&Non-mixed characters", "", true, false, ""},
    MenuRow{"menuCallsigns", "MenuWordslength", "C&allsigns", "", true, false, ""},

    MenuRow{"Poids31", "Poids", "&3/1 normal", "", true, true, "GroupWeight"},
    MenuRow{"Poids41", "Poids", "&4/1", "", true, false, "GroupWeight"},
    MenuRow{"Poids51", "Poids", "&5/1", "", true, false, "GroupWeight"},

    MenuRow{"MenuDelayedPlay", "MenuTextreplay", "&Delayed Play", "", true, false, ""},
    MenuRow{"MenuContinuous", "MenuTextreplay", "Continuous &Replay", "", true, false, ""},
    MenuRow{"MenuMaskedtext", "MenuTextreplay", "&Masked text", "", true, false, ""},
    MenuRow{"MenuCacherText", "MenuTextreplay", "Always hide when playing", "", true, false, ""},

    MenuRow{"MenuNoBoucle", "MenuContinuous", "No", "", true, true, "GroupContinuous"},
    MenuRow{"MenuStanby1s", "MenuContinuous", "Standby 1 s", "", true, false, "GroupContinuous"},
    MenuRow{"MenuStandby10s", "MenuContinuous", "Standby 10 s", "", true, false, "GroupContinuous"},
    MenuRow{"MenuStandby60s", "MenuContinuous", "Standby 1 min", "", true, false, "GroupContinuous"},
    MenuRow{"menuStandby300s", "MenuContinuous", "Standby 5 min", "", true, false, "GroupContinuous"},

    MenuRow{"MenuDiversEnter", "menuDivers", "The Enter key stops Random and Quiz", "", true, false, ""},
    MenuRow{"MenuSonFermeture", "menuDivers", "Play system sound when Random or Quiz stop", "", true, false, ""},
    MenuRow{"MenuHideHints", "menuDivers", "&Hide hints", "", true, false, ""},
    MenuRow{"MenuSaisie", "menuDivers", "Always show the entry &sheet", "", true, false, ""},
    MenuRow{"MenuPolice", "menuDivers", "Font", "", false, false, ""},
    MenuRow{"MenuZoom", "menuDivers", "Zoom", "", true, false, ""},
    MenuRow{"MenuDelaiRandom", "menuDivers", "RANDOM: Delay before playing :", "", false, false, ""},
    MenuRow{"MenuReplayRandom", "menuDivers", "RANDOM: Enable Replay with right-click on Play", "", true, false, ""},
    MenuRow{"menuspacefile", "menuDivers", "FILE: Add a space at the end of each line", "", true, false, ""},
    MenuRow{"MenuPosFile", "menuDivers", "FILE: On opening, change starting position by click", "", true, false, ""},
    MenuRow{"MenuOptionsFileNews", "menuDivers", "FILE: Download AFP news when choosing the \"AFP_News_XX\" file", "", true, false, ""},
    MenuRow{"MenuQuizPseudorandom", "menuDivers", "QUIZ: Equal occurrence of each character", "", true, false, ""},
    MenuRow{"MenuQUIZdelaiOK", "menuDivers", "QUIZ: Delay to play the first character", "", true, false, ""},
    MenuRow{"MenuQuizReprise", "menuDivers", "QUIZ: Show errors and wait before resuming", "", true, false, ""},
    MenuRow{"MenuQuizErreur", "menuDivers", "QUIZ: Replay last erroneous character", "", true, false, ""},
    MenuRow{"MenuMaskReport", "menuDivers", "QUIZ: Hide the Kalventor report when playing", "", true, false, ""},
    MenuRow{"MenuMonitorTexte", "menuDivers", "MONITORING: Text control for kids", "", true, false, ""},
    MenuRow{"MenuMonitorErreur", "menuDivers", "MONITORING: The Error code (HH) is active", "", true, false, ""},
    MenuRow{"MenuCalElec", "menuDivers", "MONITORING: Calibration factor if using a double key", "", false, false, ""},
    MenuRow{"MenuNoLimitTrait", "menuDivers", "MONITORING: Unlimited dash duration if CTRL or single key", "", true, true, ""},
    MenuRow{"MenuCarSpeAnsi", "menuDivers", "MONITORING: Special characters displayed as ANSI characters", "", true, false, ""},
    MenuRow{"MenuTextCarSpe", "menuDivers", "MONITORING: Special characters displayed as text", "", true, false, ""},
    MenuRow{"MenuTextCarloc", "menuDivers", "MONITORING: Local characters displayed as text", "", true, false, ""},
    MenuRow{"MenudeleteClick", "menuDivers", "MONITORING: Click filtering (wrt sound card)", "", true, false, ""},

    MenuRow{"MenuDelaiRandom0", "MenuDelaiRandom", "0 s", "", true, true, "GroupDelaiRandom"},
    MenuRow{"MenuDelaiRandom1", "MenuDelaiRandom", "1 s", "", true, false, "GroupDelaiRandom"},
    MenuRow{"MenuDelaiRandom2", "MenuDelaiRandom", "2 s", "", true, false, "GroupDelaiRandom"},
    MenuRow{"MenuDelaiRandom3", "MenuDelaiRandom", "3 s", "", true, false, "GroupDelaiRandom"},
    MenuRow{"MenuDelaiRandom4", "MenuDelaiRandom", "4 s", "", true, false, "GroupDelaiRandom"},
    MenuRow{"MenuDelaiRandom5", "MenuDelaiRandom", "5 s", "", true, false, "GroupDelaiRandom"},

    MenuRow{"menuQUIZdelaiOK00", "MenuQUIZdelaiOK", "0 s", "", true, true, "GroupQuizDelaiOK"},
    MenuRow{"menuQUIZdelaiOK10", "MenuQUIZdelaiOK", "1 s", "", true, false, "GroupQuizDelaiOK"},
    MenuRow{"menuQUIZdelaiOK20", "MenuQUIZdelaiOK", "2 s", "", true, false, "GroupQuizDelaiOK"},

    MenuRow{"MenuReprise0s", "MenuQuizReprise", "OFF", "", true, true, "GroupQuizReprise"},
    MenuRow{"MenuReprise1s", "MenuQuizReprise", "1 s", "", true, false, "GroupQuizReprise"},
    MenuRow{"MenuReprise2s", "MenuQuizReprise", "2 s", "", true, false, "GroupQuizReprise"},
    MenuRow{"MenuReprise3s", "MenuQuizReprise", "3 s", "", true, false, "GroupQuizReprise"},

    MenuRow{"MenuCalElec0", "MenuCalElec", "0", "", true, false, "GroupCalElec"},
    MenuRow{"MenuCalElec1", "MenuCalElec", "1", "", true, true, "GroupCalElec"},
    MenuRow{"MenuCalElec2", "MenuCalElec", "2", "", true, false, "GroupCalElec"},
    MenuRow{"MenuCalElec3", "MenuCalElec", "3", "", true, false, "GroupCalElec"},
    MenuRow{"MenuCalElec4", "MenuCalElec", "4", "", true, false, "GroupCalElec"},
    MenuRow{"MenuCalElec5", "MenuCalElec", "5", "", true, false, "GroupCalElec"},

    MenuRow{"Deutsch1", "Language1", "&Deutsch", "Ctrl+F10", true, false, "GroupLanguage"},
    MenuRow{"English1", "Language1", "&English", "Ctrl+F11", true, true, "GroupLanguage"},
    MenuRow{"Espagnol1", "Language1", "E&spa\u00f1ol", "Ctrl+F7", true, false, "GroupLanguage"},
    MenuRow{"Francais1", "Language1", "&Fran\u00e7ais", "Ctrl+F12", true, false, "GroupLanguage"},
    MenuRow{"Italiano1", "Language1", "&Italiano", "Ctrl+F9", true, false, "GroupLanguage"},
    MenuRow{"Magyar1", "Language1", "&Magyar", "Ctrl+F6", true, false, "GroupLanguage"},
    MenuRow{"Portugues1", "Language1", "&Portugu\u00eas", "Ctrl+F8", true, false, "GroupLanguage"},

    MenuRow{"MenuAgrandir100", "MenuAgrandir", "100%", "", true, true, "GroupAgrandir"},
    MenuRow{"MenuAgrandir125", "MenuAgrandir", "125%", "", true, false, "GroupAgrandir"},
    MenuRow{"MenuAgrandir150", "MenuAgrandir", "150%", "", true, false, "GroupAgrandir"},
    MenuRow{"MenuAgrandir175", "MenuAgrandir", "175%", "", true, false, "GroupAgrandir"},
    MenuRow{"MenuAgrandir200", "MenuAgrandir", "200%", "", true, false, "GroupAgrandir"},

    MenuRow{"MenuHelp", "MenuQuestionMark", "&Help", "F1", false, false, ""},
    MenuRow{"MenuSchematics", "MenuQuestionMark", "Schematics", "", false, false, ""},
    MenuRow{"About1", "MenuQuestionMark", "&Info", "F2", false, false, ""},
    MenuRow{"MenuInfoVersion", "MenuQuestionMark", "Check for a new release when opening KALVENTOR", "", true, false, ""},

    MenuRow{"MenuNumVersion", "MenunewVersion", "Version", "", false, false, ""},

    MenuRow{"MenuSpeedUp", "MenuSpeed", "Up", "Ctrl+U", false, false, ""},
    MenuRow{"MenuSpeedDown", "MenuSpeed", "Down", "Ctrl+D", false, false, ""},
    MenuRow{"MenuVolumeUp", "MenuVolume", "Up", "Alt+U", false, false, ""},
    MenuRow{"MenuVolumeDown", "MenuVolume", "Down", "Alt+D", false, false, ""},
    MenuRow{"MenuDelaiUp", "MenuDelai", "Up", "Ctrl+Alt+U", false, false, ""},
    MenuRow{"MenuDelaiDown", "MenuDelai", "Down", "Ctrl+Alt+D", false, false, ""},
};
// clang-format on

} // namespace kalventor::shell::test
