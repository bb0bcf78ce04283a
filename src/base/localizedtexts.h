// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace kalventor::base {

/// The messages and captions that the program's handlers show, in one language. Controllers
/// and wiring never spell a text a user reads: they take it from here, so that a language
/// switch only picks another table.
struct LocalizedTexts {
    Q_DECLARE_TR_FUNCTIONS(LocalizedTexts)

public:
    QString replayText = tr("Replay &Text");
    QString resumeText = tr("Resume &Text");
    QString hide = tr("Hide");
    QString show = tr("Show");
    QString lessonSetHint =
        tr("Alternatively, to change the set of lessons, use menu Tools/Lesson settings");
    QString equalOccurrence = tr("(Equal occurrence)");
    QString lesson = tr("Lesson");
    QString local = tr("local");
    QString wordLength = tr("Word length= ");
    QString random = tr("Random");
    QString leadingVs = tr("Leading Vs");
    QString noLeadingVs = tr("No leading Vs");
    QString mixedCharacters = tr("Mixed Characters");
    QString nonMixedCharacters = tr("Non-mixed characters");
    QString callsigns = tr("Callsigns");
    QString characterSpacing = tr("Spacing between characters");
    QString charactersRemaining = tr("Characters remaining ");
    QString fontAtOtherSizes = tr("To change the font, please set Enlarge to 100%");
    QString notEnoughMemory = tr("Not enough memory !");
    QString cantOpenSoundCard = tr("Can't open the sound card !");
    QString localPageFull = tr("The local characters page is full !");
    QString noMorseCharacters = tr("No morse characters to play !");
    QString stopRandomBeforeClearing = tr("Stop random before clearing !");
    QString nothingToClear = tr("Nothing to clear !");
    QString nothingToCopy = tr("Nothing to copy! Please select a text.");
    QString tooManyLines = tr("The Text file must have less than 10000 lines!");
    QString stopRandomBeforeRecording = tr("Stop random before recording !");
    QString nothingToRecord = tr("Nothing to record !");
    QString stopPlayingBeforeRecording = tr("Stop playing before recording !");
    QString recordingWriteError = tr("Write error");
    QString recordingFileError = tr("File error");
    QString cantOpenFile = tr("Can't open the file !");
    QString webOrFileError = tr("WEB or file error");
    QString downloadingNews = tr("Downloading the news...");
    QString writeError = tr("Write error");
    QString fileError = tr("File error");
    QString stopPlayingBeforeSoundCard = tr("Stop playing before changing sound card !");
    QString maskDelimitersDiffer = tr("Starting and ending characters must be different !");
    QString quitQuestion = tr("You quit ! Are you sure ?");
    QString localHasBuiltInCode = tr(
        "This character has already a built-in Morse code. Do you confirm its creation as local ?");
    QString shortcutHasBuiltInCode = tr("This character has already a built-in Morse "
                                        "code. Do you confirm the creation as shortcut ?");
    QString shortcutPageFull = tr("Shortcut page is full !");
    /// %1 the longest code a character can be played with
    QString localCodeTooLong =
        tr("This code is too long: a character is played with at most %1 dots and dashes.");
    /// %1 the settings line, %2 one of the three reasons below
    QString localLineIgnored = tr("This local character of kalventor.ini is ignored:\n%1\n%2");
    QString localLineDamaged =
        tr("The line is not \" c  code  comment\" for a character that is not a letter, a figure "
           "or a stop, or the character is already defined.");
    /// %1 the longest code a character can be played with
    QString localLineTooLong =
        tr("Its code has more than %1 dots and dashes and could not be played.");
    QString localLineTooMany = tr("There are already 26 local characters.");
    QString cantCreateSettings = tr("Can't create kalventor.ini !");
    /// %1 the file, %2 the system's reason, %3 one of the two texts below
    QString cantReadSettings = tr("Can't read kalventor.ini !\n%1: %2\n%3");
    QString defaultSettingsNotSaved = tr("The default settings are used and will not be saved.");
    QString defaultSettingsSavedIn = tr("The default settings are used and will be saved in %1.");
    /// %1 the file and the system's reason, "path: reason"
    QString settingsNotSavedLastTime =
        tr("The settings were not saved when the program last ended.\n%1");
    QString settingsFromProgramFolder = tr("The settings come from %1, whose folder is read-only.\n"
                                           "They will be saved in %2.");
    QString soundCardWriteFailed = QStringLiteral("Ecriture Carte Son StartClick");
    QString soundCardResetFailed = QStringLiteral("WaveOutReset");
    QString ansiFileWarning =
        tr("WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the "
           "button [U>A] to convert into ANSI");
    QString playFile = tr("Play F&ile");
    QString resumeFile = tr("Resume F&ile");
    QString textFileFilter = QStringLiteral(
        "Text file / fichier Texte (.TXT,.KLV) (*.TXT *.txt *.KLV *.klv);;All / Tous (*)");
    // the quiz and its report window
    QString quizReportCaption = tr("QUIZ - Report");
    QString reportCode = tr("Code");
    QString reportPlayed = tr("Played");
    QString reportErrors = tr("Errors");
    QString reportSuccess = tr("Success (%)");
    QString reportCharacters = tr("Characters");
    QString cantCreateQuizFile = tr("Can't create Quiz file");
    QString reviseLabel = tr("These characters need more review:");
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
    QString prosignWait = tr("wait");
    QString prosignError = tr("error");
    QString prosignTransmit = tr("transmit");
    QString prosignEnd = tr("end");
    QString prosignUnderstood = tr("understood");
    QString noJoystick = tr("No Joystick !");
    QString noComStraightKey = tr("No COM ..");
    QString noComElectronicKey = tr("No COM ...");
    QString noComKeyerPort = tr("No COM .....");
    QString noComPower = tr("No COM !");
    QString soundCardDecodingError =
        tr("Sound card error. Audio decoding unavailable. Check connections or other "
           "users then restart Kalventor");
    QString mouseKeyHint =
        tr("When using the mouse buttons to send Morse code, the mouse cursor must remains on "
           "the KEY image");
    // Transmitting: the port panel's warnings.
    QString errorCom = tr("Error COM");
    QString otherComQuestion = tr("Path of the serial port:");
    QString lptAddressInvalid = tr("Enter a VALID address as a 4 hexadecimal character string.\n"
                                   "This address must be associated to an existing LPT port.\n"
                                   "A non-valid address may generate a system error!\n");
    QString lptDetected = tr("Detected LPT ports:\n");
    QString lptNone = tr("NONE");
    QString lptAddressError = tr("LPT port address error");
    QString lptCaution = tr(
        "CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.");
    // the release check; the site's address or the version found follows each text
    QString latestRelease = tr("You are using the latest release!");
    QString yes = tr("Yes");
    QString no = tr("No");

    /// "Real speed (wpm) = 12.3", the spacing panel's label and the speed box's hint.
    [[nodiscard]] QString realSpeedLabel(double wpm) const {
        return tr("Real speed (wpm) = %1").arg(QLocale().toString(wpm, 'f', 1));
    }

    /// "A more recent release is available. See " and the maker's site.
    [[nodiscard]] static QString newerReleaseAt(const QString& site) {
        return tr("A more recent release is available. See %1").arg(site);
    }
    /// "Version 5.1.0", the menu item of a newer release.
    [[nodiscard]] static QString releaseNumber(const QString& version) {
        return tr("Version %1").arg(version);
    }
    /// "Saved as " and the file the quiz report was written to.
    [[nodiscard]] static QString reportSavedAs(const QString& path) {
        return tr("Saved as %1").arg(path);
    }

    /// "Spacing between characters=1 / Real speed (wpm) = 12.0", the File panel's status.
    [[nodiscard]] static QString spacingStatus(int spacing, const QString& realSpeedLabel) {
        return tr("Spacing between characters=%1 / %2").arg(spacing).arg(realSpeedLabel);
    }

    /// A character typed for a local character that the settings file cannot hold.
    [[nodiscard]] static QString characterNotStorable(const QString& character) {
        return tr("The character \"%1\" cannot be stored: only the characters of the "
                  "Windows-1252 code page can be stored.")
            .arg(character);
    }

    /// "You answer at a speed of about 8.4 wpm", the report window's answer speed.
    [[nodiscard]] QString answerSpeedLabel(double wpm) const {
        return tr("You answer at a speed of about %1 wpm").arg(QLocale().toString(wpm, 'f', 1));
    }

    /// "From your answer times you copy at about 13.5 wpm": the speed, in words of 50 dots,
    /// that the user's copying keeps up with (the report window, its file, the command line).
    [[nodiscard]] QString copyingSpeedLabel(double wpm) const {
        return tr("From your answer times you copy at about %1 wpm")
            .arg(QLocale().toString(wpm, 'f', 1));
    }

    /// The texts in the language whose translation is installed in the application: a table
    /// built before a language switch keeps the language it was built in.
    [[nodiscard]] static LocalizedTexts current() { return {}; }
};

} // namespace kalventor::base
