// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace kalventor::base {

/// The messages and captions that the program's handlers show, in one language. Controllers
/// and wiring never spell a text a user reads: they take it from here, so that a language
/// switch only picks another table.
struct LocalizedTexts {
    QString replayText = QStringLiteral("Replay &Text");
    QString resumeText = QStringLiteral("Resume &Text");
    QString hide = QStringLiteral("Hide");
    QString show = QStringLiteral("Show");
    QString lessonSetHint = QStringLiteral(
        "Alternatively, to change the set of lessons, use menu Tools/Lesson settings");
    QString equalOccurrence = QStringLiteral("(Equal occurrence)");
    QString lesson = QStringLiteral("Lesson");
    QString local = QStringLiteral("local");
    QString realSpeed = QStringLiteral("Real speed (wpm) = ");
    QString wordLength = QStringLiteral("Word length= ");
    QString random = QStringLiteral("Random");
    QString leadingVs = QStringLiteral("Leading Vs");
    QString noLeadingVs = QStringLiteral("No leading Vs");
    QString mixedCharacters = QStringLiteral("Mixed Characters");
    QString nonMixedCharacters = QStringLiteral("Non-mixed characters");
    QString callsigns = QStringLiteral("Callsigns");
    QString characterSpacing = QStringLiteral("Spacing between characters");
    QString charactersRemaining = QStringLiteral("Characters remaining ");
    QString fontAtOtherSizes = QStringLiteral("To change the font, please set Enlarge to 100%");
    QString notEnoughMemory = QStringLiteral("Not enough memory !");
    QString cantOpenSoundCard = QStringLiteral("Can't open the sound card !");
    QString localPageFull = QStringLiteral("The local characters page is full !");
    QString noMorseCharacters = QStringLiteral("No morse characters to play !");
    QString stopRandomBeforeClearing = QStringLiteral("Stop random before clearing !");
    QString nothingToClear = QStringLiteral("Nothing to clear !");
    QString nothingToCopy = QStringLiteral("Nothing to copy! Please select a text.");
    QString tooManyLines = QStringLiteral("The Text file must have less than 10000 lines!");
    QString stopRandomBeforeRecording = QStringLiteral("Stop random before recording !");
    QString nothingToRecord = QStringLiteral("Nothing to record !");
    QString stopPlayingBeforeRecording = QStringLiteral("Stop playing before recording !");
    QString recordingWriteError = QStringLiteral("Write error");
    QString recordingFileError = QStringLiteral("File error");
    QString cantOpenFile = QStringLiteral("Can't open the file !");
    QString webOrFileError = QStringLiteral("WEB or file error");
    QString downloadingNews = QStringLiteral("Downloading the news...");
    QString writeError = QStringLiteral("Write error");
    QString fileError = QStringLiteral("File error");
    QString stopPlayingBeforeSoundCard =
        QStringLiteral("Stop playing before changing sound card !");
    QString maskDelimitersDiffer =
        QStringLiteral("Starting and ending characters must be different !");
    QString quitQuestion = QStringLiteral("You quit ! Are you sure ?");
    QString localHasBuiltInCode = QStringLiteral(
        "This character has already a built-in Morse code. Do you confirm its creation as local ?");
    QString shortcutHasBuiltInCode =
        QStringLiteral("This character has already a built-in Morse "
                       "code. Do you confirm the creation as shortcut ?");
    QString shortcutPageFull = QStringLiteral("Shortcut page is full !");
    /// %1 the longest code a character can be played with
    QString localCodeTooLong = QStringLiteral(
        "This code is too long: a character is played with at most %1 dots and dashes.");
    /// %1 the settings line, %2 one of the three reasons below
    QString localLineIgnored =
        QStringLiteral("This local character of kalventor.ini is ignored:\n%1\n%2");
    QString localLineDamaged = QStringLiteral(
        "The line is not \" c  code  comment\" for a character that is not a letter, a figure "
        "or a stop, or the character is already defined.");
    /// %1 the longest code a character can be played with
    QString localLineTooLong =
        QStringLiteral("Its code has more than %1 dots and dashes and could not be played.");
    QString localLineTooMany = QStringLiteral("There are already 26 local characters.");
    QString cantCreateSettings = QStringLiteral("Can't create kalventor.ini !");
    /// %1 the file, %2 the system's reason, %3 one of the two texts below
    QString cantReadSettings = QStringLiteral("Can't read kalventor.ini !\n%1: %2\n%3");
    QString defaultSettingsNotSaved =
        QStringLiteral("The default settings are used and will not be saved.");
    QString defaultSettingsSavedIn =
        QStringLiteral("The default settings are used and will be saved in %1.");
    QString settingsFromProgramFolder =
        QStringLiteral("The settings come from %1, whose folder is read-only.\n"
                       "They will be saved in %2.");
    QString soundCardWriteFailed = QStringLiteral("Ecriture Carte Son StartClick");
    QString soundCardResetFailed = QStringLiteral("WaveOutReset");
    QString ansiFileWarning = QStringLiteral(
        "WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the "
        "button [U>A] to convert into ANSI");
    QString playFile = QStringLiteral("Play F&ile");
    QString resumeFile = QStringLiteral("Resume F&ile");
    QString textFileFilter = QStringLiteral(
        "Text file / fichier Texte (.TXT,.KLV) (*.TXT *.txt *.KLV *.klv);;All / Tous (*)");
    // the quiz and its report window
    QString quizReportCaption = QStringLiteral("QUIZ - Report");
    QString reportCode = QStringLiteral("Code");
    QString reportPlayed = QStringLiteral("Played");
    QString reportErrors = QStringLiteral("Errors");
    QString reportSuccess = QStringLiteral("Success (%)");
    QString reportCharacters = QStringLiteral("Characters");
    QString reportSavedAs = QStringLiteral("Saved as ");
    QString cantCreateQuizFile = QStringLiteral("Can't create Quiz file");
    QString answerSpeedPrefix = QStringLiteral("You answer at a speed of about ");
    QString answerSpeedSuffix = QStringLiteral(" wpm");
    QString reviseLabel = QStringLiteral("These characters need more review:");
    // vocabulary lists and the exam simulation: these texts are French in every language
    QString cantOpenWordList = QStringLiteral("Ne peut ouvrir le fichier");
    QString chooseWordFile = QStringLiteral("Veuillez choisir un fichier de mots ou de phrases!");
    QString examThreePhases = QStringLiteral(" 3 Phases (groupes + textes)");
    QString examComplete = QStringLiteral("Trois Phases (groupes + textes)");
    QString examPhase1 = QStringLiteral("Phase 1: Echauffement 2 minutes");
    QString examPhase2 = QStringLiteral("Phase 2: Groupes (150 lettres + 30 chiffres)");
    QString examPhase3 = QStringLiteral("Phase 3: Texte de 3 minutes");
    QString examPhase2Only = QStringLiteral("Phase 2 seule : Groupes (150 car. + 30 chif.)");
    QString examPhase3Only = QStringLiteral("Phase 3 seule : Texte de 3 minutes");
    QString examPauseCaption = QStringLiteral("Pause examen");
    QString examPauseBeforeGroups = QStringLiteral("Pause 1 minute avant envoi des groupes");
    QString examPauseBeforeText = QStringLiteral("Pause 2 minutes avant envoi du texte");
    QString examContinue = QStringLiteral("&Poursuivre");
    // Monitoring: the names prosigns are shown by, and the key-port warnings.
    QString prosignWait = QStringLiteral("wait");
    QString prosignError = QStringLiteral("error");
    QString prosignTransmit = QStringLiteral("transmit");
    QString prosignEnd = QStringLiteral("end");
    QString prosignUnderstood = QStringLiteral("understood");
    QString noJoystick = QStringLiteral("No Joystick !");
    QString noComStraightKey = QStringLiteral("No COM ..");
    QString noComElectronicKey = QStringLiteral("No COM ...");
    QString noComKeyerPort = QStringLiteral("No COM .....");
    QString noComPower = QStringLiteral("No COM !");
    QString soundCardDecodingError =
        QStringLiteral("Sound card error. Audio decoding unavailable. Check connections or other "
                       "users then restart Kalventor");
    QString mouseKeyHint = QStringLiteral(
        "When using the mouse buttons to send Morse code, the mouse cursor must remains on "
        "the KEY image");
    // Transmitting: the port panel's warnings.
    QString errorCom = QStringLiteral("Error COM");
    QString lptAddressInvalid =
        QStringLiteral("Enter a VALID address as a 4 hexadecimal character string.\n"
                       "This address must be associated to an existing LPT port.\n"
                       "A non-valid address may generate a system error!\n");
    QString lptDetected = QStringLiteral("Detected LPT ports:\n");
    QString lptNone = QStringLiteral("NONE");
    QString lptAddressError = QStringLiteral("LPT port address error");
    QString lptCaution = QStringLiteral(
        "CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.");
    // the release check; the site's address or the version found follows each text
    QString newerRelease = QStringLiteral("A more recent release is available. See ");
    QString latestRelease = QStringLiteral("You are using the latest release!");
    QString releaseNumber = QStringLiteral("Version ");
    QString yes = QStringLiteral("Yes");
    QString no = QStringLiteral("No");

    /// "Real speed (wpm) = 12.3", the spacing panel's label and the speed box's hint.
    [[nodiscard]] QString realSpeedLabel(double wpm) const {
        return realSpeed + QLocale().toString(wpm, 'f', 1);
    }

    /// "You answer at a speed of about 8.4 wpm", the report window's answer speed.
    [[nodiscard]] QString answerSpeedLabel(double wpm) const {
        return answerSpeedPrefix + QLocale().toString(wpm, 'f', 1) + answerSpeedSuffix;
    }

    /// The table of a language letter (E, F, D, I, P, S, M). Only English is filled yet; the
    /// other languages fall back to it text by text.
    [[nodiscard]] static LocalizedTexts forLanguage(QChar language) {
        (void)language;
        return {};
    }
};

} // namespace kalventor::base
